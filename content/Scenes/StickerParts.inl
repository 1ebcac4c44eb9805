#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/widgets/Button.h"

namespace content::StickerParts {

template <typename T>
void OnClick(engine::Button* button, T* owner, void (T::*then)()) {
    button->onClick.Subscribe([ref = engine::Ref<T>(owner), then] {
        if (T* target = ref.Get()) (target->*then)();
    });
}

}  // namespace content::StickerParts

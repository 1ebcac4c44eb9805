/*
 * Compares the list's page count with the dots it holds once per frame, in LateUpdate, and
 * rebuilds the whole row when the two differ. It then tells each living dot whether its index is
 * the current page. Rebuild destroys the old dots before making new ones, so the index in the dots
 * vector is also the page number, and both methods rely on that order.
 */
#include "content/Templates/ListPageDots.h"

#include "content/Templates/BoardStyle.h"
#include "content/Templates/ThemedColor.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/canvas/FadeGroup.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/Scripts/Runtime/UI/Board/Indicator.h"
#include "game/Scripts/Runtime/UI/UnlockedElementList/UnlockedElementHandle.h"

namespace content {

using namespace engine;
using Tolvarin::Runtime::UI::Indicator;

void ListPageDots::LateUpdate() {
    auto* handle = list.Get();
    if (!handle) return;
    int count = static_cast<int>(handle->Pages().size());
    if (count != static_cast<int>(dots.size())) Rebuild(count);
    // States are pushed every frame, so dots made by Rebuild just above are set correctly in the
    // same frame.
    for (size_t i = 0; i < dots.size(); ++i)
        if (Indicator* dot = dots[i].Get())
            dot->SetCurrentState(static_cast<int>(i) == handle->CurrentPage());
}

void ListPageDots::Rebuild(int count) {
    for (auto& ref : dots)
        if (Indicator* dot = ref.Get()) SceneObject::Destroy(dot->sceneObject());
    dots.clear();
    // A single page needs no dots.
    if (count < 2) return;
    // The row is centred on this object. With the default size 18 and gap 16, three dots give a
    // width of 54 + 32 = 86, and their centres fall at -43 + 9 = -34, then 0, then 34.
    float width = count * dotSize + (count - 1) * gap;
    for (int i = 0; i < count; ++i) {
        float x = -width / 2 + dotSize / 2 + i * (dotSize + gap);
        auto* rt = RectTransform::Create(
            "Dot", transform(), RectDef{.anchoredPosition = {x, 0}, .sizeDelta = {dotSize, dotSize}});
        // The group keeps the idle dot faint whatever colour the theme gives it.
        auto* idle = RectTransform::Create("Idle", rt, RectDef::Stretch());
        idle->sceneObject()->AddComponent<FadeGroup>(FadeGroupDef{.alpha = 0.3f});
        ThemeImage(
            idle->sceneObject()->AddComponent<Image>(ImageDef{.sprite = "UI/Dot", .raycastTarget = false}),
            BoardStyle::kSecondaryTextRole);
        auto* current = RectTransform::Create("Current", rt, RectDef::Stretch());
        ThemeImage(
            current->sceneObject()->AddComponent<Image>(ImageDef{.sprite = "UI/Dot", .raycastTarget = false}),
            BoardStyle::kAccentRole);
        auto* indicator = rt->sceneObject()->AddComponent<Indicator>();
        indicator->currentState = current->sceneObject();
        dots.emplace_back(indicator);
    }
}

}  // namespace content

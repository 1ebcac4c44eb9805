#include "game/Scripts/Runtime/UI/Board/ElementArtView.h"

#include "engine/ui/canvas/Image.h"
#include "game/Scripts/Runtime/DataAssets/ElementsSO.h"

namespace Tolvarin::Runtime::UI {

using DataAssets::ElementImage;
using DataAssets::ElementsSO;

namespace {

void Show(engine::Image* image, const std::shared_ptr<ElementImage>& art) {
    if (image) image->SetSprite(art ? art->sprite : nullptr);
}

}  // namespace

void ElementArtView::ShowIcon(engine::Image* image, int id) {
    if (image) Show(image, ElementsSO::Instance().GetIconById(id));
}

void ElementArtView::ShowBackground(engine::Image* image, int id) {
    if (image) Show(image, ElementsSO::Instance().GetBackgroundById(id));
}

}  // namespace Tolvarin::Runtime::UI

/*
 * Fetches an element's sprite from the ElementsSO catalogue and puts it on an image. Icons are
 * requested at the pixel size the image is drawn, so a prefetch and a later ShowIcon on an equally
 * sized image ask for the same size; backgrounds are requested by id alone.
 */
#include "game/Scripts/Runtime/UI/Board/ElementArtView.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/Scripts/Runtime/DataAssets/ElementsSO.h"

namespace Tolvarin::Runtime::UI {

using DataAssets::ElementImage;
using DataAssets::ElementsSO;

namespace {

void Show(engine::Image* image, const std::shared_ptr<ElementImage>& art) {
    if (image) image->SetSprite(art ? art->sprite : nullptr);
}

// The image's longer side in screen pixels as laid out, leaving out scales, which animations change
// for a moment; 0 when it cannot tell yet.
int DrawnPixels(const engine::Image& image) {
    // A 100 by 80 rectangle under a root scale factor of 1.5 gives 150. Fractions round up, so
    // 100.5 pixels ask for 101.
    const engine::Canvas* canvas = image.canvas();
    if (!canvas) return 0;
    const engine::Canvas* root = canvas->rootCanvas() ? canvas->rootCanvas() : canvas;
    const engine::Vec2 size = image.rectTransform()->rect().size();
    return static_cast<int>(std::ceil(std::max(size.x, size.y) * root->scaleFactor()));
}

}  // namespace

void ElementArtView::ShowIcon(engine::Image* image, int id) {
    if (image) Show(image, ElementsSO::Instance().GetIconById(id, DrawnPixels(*image)));
}

void ElementArtView::PrefetchIcon(const engine::Image* like, int id) {
    ElementsSO::Instance().PrefetchIconById(id, like ? DrawnPixels(*like) : 0);
}

void ElementArtView::ShowBackground(engine::Image* image, int id) {
    if (image) Show(image, ElementsSO::Instance().GetBackgroundById(id));
}

}  // namespace Tolvarin::Runtime::UI

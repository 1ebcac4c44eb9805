/*
 * Builds the form's object tree once, in the constructor, and ties its lifetime to this object. A
 * click travels from a button's event through a subscription to the onAnswer callback; nothing
 * here closes the form, so its owner must destroy the dialog.
 */
#include "platform/consent/ConsentDialog.h"

#include "engine/ui/canvas/Image.h"
#include "platform/adsim/OverlayCanvas.h"

namespace platform::consent {

using namespace engine;
using adsim::OverlayCanvas;

ConsentDialog::ConsentDialog(std::function<void(ConsentAnswer)> onAnswer) {
    auto* backdrop = OverlayCanvas::Create(kRootName, OverlayCanvas::kSortingOrder, Color{0, 0, 0, 0.6f});
    // The backdrop's parent is kept because it is the top of the tree, so destroying it takes the
    // backdrop and card along.
    root_ = backdrop->parent()->sceneObject();
    auto* card = RectTransform::Create("Card", backdrop, RectDef::At({0.5f, 0.5f}, {920, 820}));
    card->sceneObject()->AddComponent<Image>(ImageDef{.color = Color::Hex(0x2b3445)});
    OverlayCanvas::Label(card, "Title", RectDef::At({0.5f, 1}, {840, 140}, {0, -100}), "<b>Your privacy</b>",
                         64, TextAnchor::MiddleCenter);
    OverlayCanvas::Label(card, "Text", RectDef::At({0.5f, 0.6f}, {820, 320}),
                         "This game is paid for by adverts. May we and our advertising partners use data "
                         "from this device to choose the adverts you see and to measure them?",
                         40, TextAnchor::MiddleCenter);
    // The buttons are 400 wide with centres 430 apart (-215 and 215), which leaves a gap of 30.
    auto* yes = OverlayCanvas::TextButton(card, "Consent", RectDef::At({0.5f, 0}, {400, 144}, {-215, 124}),
                                          "Consent", Color::Hex(0x2f80ed));
    auto* no = OverlayCanvas::TextButton(card, "DoNotConsent", RectDef::At({0.5f, 0}, {400, 144}, {215, 124}),
                                         "Do not consent", Color::Hex(0x4c5a70));
    consent_ = yes->onClick.Subscribe([onAnswer] { onAnswer(ConsentAnswer::Consent); });
    noConsent_ = no->onClick.Subscribe([onAnswer] { onAnswer(ConsentAnswer::NoConsent); });
}

ConsentDialog::~ConsentDialog() {
    // The reference may already be empty if the object was destroyed elsewhere.
    if (auto* root = root_.Get()) SceneObject::Destroy(root);
}

}  // namespace platform::consent

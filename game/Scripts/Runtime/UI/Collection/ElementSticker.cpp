/*
 * Keeps a sticker's state and its picture in step. Initialize binds an id and state to the two
 * images, and PlayEnableAnim moves a disabled sticker to enabled through a routine that lends the
 * icon's sprite to the Peel component. EndPeel is the common finish, whether the routine runs out
 * or the object is disabled midway. Clicks on enabled stickers go out through one event kept in
 * the engine's slots.
 */
#include "game/Scripts/Runtime/UI/Collection/ElementSticker.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/widgets/Button.h"
#include "game/Scripts/Managers/Fx/ISoundHandler.h"
#include "game/Scripts/Runtime/UI/Board/ElementArtView.h"
#include "game/Scripts/Runtime/UI/Collection/Peel.h"
#include "game/Scripts/Utils/ServiceContainer/ServiceContainer.h"

namespace Tolvarin::Runtime::UI::Collection {

namespace {

// Handed to PeelAnimation_IE, which counts down from it to 1, so it also sets how finely the fold
// moves.
constexpr int kPeelStartStep = 70;

struct Statics {
    engine::Event<int> onClickSticker;
};

// Switches the image's whole scene object; a missing image is ignored.
void ShowObject(const engine::Ref<engine::Image>& image, bool show) {
    if (engine::Image* i = image.Get()) i->sceneObject()->SetActive(show);
}

}  // namespace

engine::Event<int>& ElementSticker::OnClickSticker() {
    return engine::Engine::Current().slots().Get<Statics>().onClickSticker;
}

void ElementSticker::Awake() {
    peel = GetComponent<Peel>();
    if (auto* button = GetComponent<engine::Button>())
        clickListener = button->onClick.Subscribe([this] { OnClick(); });
    // Last: a missing sound service throws here (a set-up fault the engine logs).
    soundHandler = ServiceContainer::Global().Get<Core::Interfaces::ISoundHandler>();
}

void ElementSticker::OnEnable() {
    if (peelCor) StopRoutine(peelCor);
}

void ElementSticker::OnDisable() {
    // Switched off mid-peel, the routine is gone: the sticker rests as peeled in, so nothing waits
    // for a peel that will never end.
    if (peelAniming) EndPeel();
}

void ElementSticker::Initialize(int value, State state) {
    id = value;
    currentState = state;
    ElementArtView::ShowIcon(iconBack.Get(), id);
    ElementArtView::ShowIcon(icon.Get(), id);
    // A disabled sticker still receives its icon sprite above, so a later peel can pick it up;
    // only the icon's object is off.
    ShowObject(icon, state == State::Enable);
    if (Peel* p = peel.Get()) p->Show(false);
}

void ElementSticker::SetState(State state) {
    currentState = state;
    ShowObject(icon, state == State::Enable);
}

void ElementSticker::PlayEnableAnim() {
    if (currentState == State::Enable) return;
    // Set before the routine starts, so a second call during the peel returns early and clicks
    // already count as on an enabled sticker.
    currentState = State::Enable;
    peelCor = StartRoutine(EnableAnim_IE());
}

engine::Routine ElementSticker::EnableAnim_IE() {
    peelAniming = true;
    Peel* p = peel.Get();
    if (p) {
        engine::Image* picture = icon.Get();
        p->UpdateIcon(picture ? picture->sprite() : nullptr);
        p->Show(true);
        // Resumes after the fold and, if the Peel has one, its shine, so PeelAniming stays true
        // through both. Without a Peel the icon simply appears at once.
        co_await p->PeelAnimation_IE(kPeelStartStep);
    }
    EndPeel();
}

// The icon takes over from the peel's own picture here. Clearing peelAniming keeps a later
// OnDisable from finishing the same peel again.
void ElementSticker::EndPeel() {
    if (Peel* p = peel.Get()) p->Show(false);
    ShowObject(icon, true);
    peelAniming = false;
}

void ElementSticker::OnClick() {
    // Stops before the sound, so an undiscovered sticker is silent as well as inert.
    if (currentState == State::Disable) return;
    if (soundHandler) soundHandler->PlaySFXByPublicSource("CLICK_BUTTON", 1.0f);
    OnClickSticker().Invoke(id);
}

}  // namespace Tolvarin::Runtime::UI::Collection

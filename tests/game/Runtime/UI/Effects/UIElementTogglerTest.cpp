/*
 * Steps UIElementToggler through whole show and hide slides frame by frame and checks the bar's
 * place, its active flag and the order of the completion events. TogglerWorld keeps the authored
 * place in `home`, and its two subscribers log the active flag as it stood when each event fired.
 * The tests then compare that log. A hide here follows a show, because the bar starts inactive.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/Ease.h"
#include "engine/ui/UiTestScene.h"
#include "game/Scripts/Core/Interfaces/IHideable.h"
#include "game/Scripts/Core/Interfaces/IShowable.h"
#include "game/Scripts/Runtime/UI/Effects/UIElementToggler.h"

using namespace engine;
using Tolvarin::Runtime::UI::UIElementToggler;

namespace {

// A bar authored at (0, 300) that slides to an anchor above the screen; it starts hidden.
struct TogglerWorld {
    TogglerWorld() {
        anchor = RectTransform::Create("Anchor", scene.canvasRect, RectDef{.anchoredPosition = {0, 900}});
        auto* bar = RectTransform::Create("Bar", scene.canvasRect, RectDef{.anchoredPosition = {0, 300}});
        home = bar->position();
        // Switched off before the toggler is added, so its first activation comes from a test's
        // own show.
        bar->sceneObject()->SetActive(false);
        toggler = bar->sceneObject()->AddComponent<UIElementToggler>();
        toggler->target = anchor;
        toggler->onShowComplete.Subscribe(
            [this] { events.push_back(Active() ? "shown" : "shown inactive"); });
        toggler->onHideComplete.Subscribe(
            [this] { events.push_back(Active() ? "hidden while active" : "hidden"); });
    }
    bool Active() const { return toggler->sceneObject()->activeSelf(); }
    Vec3 Position() const { return toggler->transform()->position(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Frame();
    }

    uitest::UiTestScene scene;
    RectTransform* anchor;
    UIElementToggler* toggler;
    Vec3 home;
    std::vector<std::string> events;
};

TEST(UIElementToggler, ShowSlidesInFromTheAnchorAndEndsAtTheAuthoredPlace) {
    TogglerWorld w;
    w.toggler->Show();
    EXPECT_TRUE(w.Active());
    EXPECT_EQ(w.toggler->InitPosition(), w.home) << "recorded at its first activation, before the slide";
    EXPECT_NEAR(Vec3::Distance(w.Position(), w.anchor->position()), 0, 1e-3f);
    // The slide takes 30 frames: after 29 nothing has been raised, and the 30th both lands the bar
    // on `home` and fires the event.
    w.Frames(29);
    EXPECT_TRUE(w.events.empty());
    w.Frames(1);
    EXPECT_EQ(w.Position(), w.home);
    EXPECT_EQ(w.events, std::vector<std::string>{"shown"});
}

TEST(UIElementToggler, HideRaisesItsEventBeforeDeactivating) {
    TogglerWorld w;
    w.toggler->Show();
    w.Frames(30);
    w.toggler->Hide();
    w.Frames(15);
    // 15 of the hide's 30 frames give a progress of 0.5, where OutQuad has already covered 0.75 of
    // the way to the anchor.
    float halfway = w.home.y + (w.anchor->position().y - w.home.y) * EaseValue(Ease::OutQuad, 0.5f);
    EXPECT_NEAR(w.Position().y, halfway, 1e-2f);
    w.Frames(15);
    EXPECT_EQ(w.events, (std::vector<std::string>{"shown", "hidden while active"}));
    EXPECT_FALSE(w.Active());
}

TEST(UIElementToggler, AShowDuringAHideWinsAndStaysShown) {
    TogglerWorld w;
    w.toggler->Show();
    w.Frames(30);
    w.toggler->Hide();
    w.Frames(10);
    w.toggler->Show();
    // 40 frames outlast both the 20 left of the hide and a full show, so a hide still running
    // would deactivate the bar or log its own event.
    w.Frames(40);
    EXPECT_TRUE(w.Active());
    EXPECT_EQ(w.Position(), w.home);
    EXPECT_EQ(w.events, (std::vector<std::string>{"shown", "shown"}));
}

TEST(UIElementToggler, ShowAnimPicksTheAnimationAndTheInterfacesReachIt) {
    TogglerWorld w;
    w.toggler->ShowAnim(UIElementToggler::AnimationType::Show);
    w.Frames(30);
    auto* hideable = w.toggler->sceneObject()->GetComponent<Tolvarin::Core::Interfaces::IHideable>();
    ASSERT_NE(hideable, nullptr);
    hideable->Hide();
    w.Frames(30);
    EXPECT_FALSE(w.Active());
    // The hide has just left the object inactive, so only this call can have activated it.
    w.toggler->ShowAnim(static_cast<UIElementToggler::AnimationType>(7));
    EXPECT_TRUE(w.Active()) << "an unknown type only activates";
    EXPECT_NE(w.toggler->sceneObject()->GetComponent<Tolvarin::Core::Interfaces::IShowable>(), nullptr);
}

}  // namespace

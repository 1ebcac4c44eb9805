/*
 * Assembles popups in code from small parts and keeps pointers to the ones that tests read. The
 * free helpers each make one child and hand back its object or component; MakeGiftbox and the
 * fixture's builders combine them into whole popups that start switched off. Order matters: the
 * hint popup and the gift box take the flyer pointer as they are built, so BuildFlyer has to run
 * first or they get null. The fixture's constructor registers the hint service before any builder
 * runs. Tests then step time with Seconds and read the recorded sounds and events through Played
 * and Sent.
 */
#pragma once
// The board world (MainSceneTestWorld) with what the hint popup, the gift box, the tea break and the
// tutorial reach: the hint service, a bare advert manager (never initialised, so it keeps its MREC
// stack but shows no advert), the received-hints flyer, and builders of those popups with the parts
// the game's builders give them, without the looks.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/tween/Timeline.h"
#include "engine/ui/canvas/FadeGroup.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/effects/UIParticles.h"
#include "engine/ui/widgets/Button.h"
#include "game/Runtime/UI/Board/MainSceneTestWorld.h"
#include "game/Scripts/Managers/HintManager.h"
#include "game/Scripts/Runtime/AsyncProcessor.h"
#include "game/Scripts/Runtime/UI/Buttons/HintButton.h"
#include "game/Scripts/Runtime/UI/Effects/ReceiveHintFX.h"
#include "game/Scripts/Runtime/UI/Popups/ChildPopup.h"
#include "game/Scripts/Runtime/UI/Tutorial/GiftboxAnimListener.h"
#include "game/Scripts/Runtime/UI/UIHandlers/HintUIHandler.h"
#include "game/Scripts/Runtime/UI/UIHandlers/OpenGiftboxUIHandler.h"
#include "game/VeskoSDK/Ads/Runtime/AdManager.h"

namespace hinttest {

inline constexpr float kUnboxSeconds = 0.5f;

using namespace boardtest;
using Tolvarin::Manager::HintManager;
using Tolvarin::Runtime::UI::ReceiveHintFX;
using Tolvarin::Runtime::UI::Buttons::HintButton;
using Tolvarin::Runtime::UI::UIHandlers::HintUIHandler;
using Tolvarin::Runtime::UI::UIHandlers::OpenGiftboxUIHandler;
using VeskoSDK::Ads::Runtime::AdManager;

// Sets the active flag either way and returns the object, so the caller can add components to it.
// A part made with active false stays hidden until something switches it on.
inline engine::SceneObject* Part(const char* name, engine::Transform* parent, bool active = true) {
    auto* rt = engine::RectTransform::Create(name, parent, engine::RectDef{.sizeDelta = {64, 64}});
    rt->sceneObject()->SetActive(active);
    return rt->sceneObject();
}
// Not a raycast target, so the text does not take clicks meant for what lies beneath it.
inline engine::Text* Label(const char* name, engine::Transform* parent) {
    return Part(name, parent)->AddComponent<engine::Text>(engine::TextDef{.raycastTarget = false});
}
// The image goes on before the button, so the object already has its graphic when the button is
// added.
inline engine::Button* ButtonOn(const char* name, engine::Transform* parent, bool active = true) {
    engine::SceneObject* object = Part(name, parent, active);
    object->AddComponent<engine::Image>();
    return object->AddComponent<engine::Button>();
}

// The box's two states (the unbox clip raising its closing event), the buttons, the dim, the
// reward burst and one hand; hidden, counted as a modal popup.
inline OpenGiftboxUIHandler* MakeGiftbox(engine::Transform* parent, ReceiveHintFX* flyer) {
    // Held to the end of the function, so all the fields are assigned and the root is switched off
    // before the scope closes.
    engine::ConstructionScope scope;
    auto* root = engine::RectTransform::Create("OpenGiftboxUIHandler", parent, engine::RectDef::Stretch());
    root->sceneObject()->AddComponent<engine::FadeGroup>();
    root->sceneObject()->AddComponent<Tolvarin::Runtime::UI::ChildPopup>();
    auto* box = root->sceneObject()->AddComponent<OpenGiftboxUIHandler>();
    box->dimed = Part("Dim", root)->AddComponent<engine::FadeGroup>();
    engine::SceneObject* boxObject = Part("Giftbox", root);
    auto* timeline = boxObject->AddComponent<engine::Timeline>(engine::TimelineDef{
        .clips = {engine::TimelineClip{.name = "Idle", .length = 1, .loop = true},
                  engine::TimelineClip{
                      .name = "Unbox",
                      .length = kUnboxSeconds,
                      .events = {{kUnboxSeconds,
                                  Tolvarin::Runtime::UI::Tutorial::GiftboxAnimListener::kUnboxEvent}}}},
        .defaultClip = "Idle"});
    // The integer State selects the clip: 0 loops Idle, 1 plays Unbox. Tests read the same integer
    // to tell which one the handler asked for.
    timeline->AddState("State", 0, "Idle");
    timeline->AddState("State", 1, "Unbox");
    // Sits on the timeline's own object and turns the clip's event into onUnboxGiftboxSuccess.
    // Without it the box would never learn that the unboxing had ended.
    auto* listener = boxObject->AddComponent<Tolvarin::Runtime::UI::Tutorial::GiftboxAnimListener>();
    // Captures a checked reference instead of the raw pointer, so an event that arrives after the
    // box is destroyed does nothing.
    listener->onUnboxGiftboxSuccess.Subscribe([ref = engine::Ref<OpenGiftboxUIHandler>(box)] {
        if (OpenGiftboxUIHandler* b = ref.Get()) b->OnOpenGiftboxSuccess();
    });
    box->giftbox = timeline;
    box->rewardDes = Label("Reward", root);
    box->openGiftboxBtn = ButtonOn("Open", root);
    // Starts hidden, because the player may only end the ceremony once the unbox clip has
    // finished.
    box->endBtn = ButtonOn("End", root, false);
    engine::SceneObject* fx = Part("RewardFx", root, false);
    // Four particles over 0.1 s, each living exactly 0.2 s since minimum and maximum agree, so the
    // burst is over in about 0.3 s. Tests that wait a second are well past it. The fixed seed
    // repeats the same burst on each run.
    box->rewardFx = fx->AddComponent<engine::UIParticles>(engine::UIParticlesDef{
        .duration = 0.1f, .burst = 4, .lifetimeMin = 0.2f, .lifetimeMax = 0.2f, .seed = 1});
    box->hands.push_back(Part("Hand", root));
    box->receiveHintFX = flyer;
    root->sceneObject()->SetActive(false);
    return box;
}

// The constructor supplies only the services, and each popup has its own builder, so a test builds
// just what it uses. The gift box tests, for instance, build neither the board nor the hint popup.
class HintTestWorld : public MainSceneTestWorld {
  protected:
    HintTestWorld() {
        auto* processor =
            engine::SceneObject::Create("AsyncProcessor")->AddComponent<Tolvarin::Runtime::AsyncProcessor>();
        // The manager takes the processor in its constructor, so the processor has to exist first.
        hints = std::make_shared<HintManager>(processor);
        ServiceContainer::Global().Register<HintManager>(hints);
        ads = engine::SceneObject::Create("VeskoSDK")->AddComponent<AdManager>();
    }

    // The flyer with its anchors, outside every popup.
    ReceiveHintFX* BuildFlyer() {
        engine::ConstructionScope scope;
        auto* root = engine::RectTransform::Create("ReceiveHintFX", scene.canvasRect);
        auto* fx = root->sceneObject()->AddComponent<ReceiveHintFX>();
        // Starts fully transparent, so an alpha of 1 later shows that the flyer was really
        // launched.
        fx->canvasGroup =
            root->sceneObject()->AddComponent<engine::FadeGroup>(engine::FadeGroupDef{.alpha = 0});
        fx->content = Label("Content", root);
        fx->hintIcon = Part("HintIcon", root);
        // The anchors hang from the canvas and not from the flyer, so they stay put when the flyer
        // moves.
        fx->startPos = Part("Start", scene.canvasRect)->transform();
        fx->defaultEndPos = Part("End", scene.canvasRect)->transform();
        flyer = fx;
        return fx;
    }

    // Under the board's UI root, hidden, counted as a modal popup.
    HintUIHandler* BuildHintPopup() {
        engine::ConstructionScope scope;
        auto* root =
            engine::RectTransform::Create("HintUIHandler", scene.canvasRect, engine::RectDef::Stretch());
        root->sceneObject()->AddComponent<engine::FadeGroup>();
        // The mark by which the canvas's ChildPopupHandler counts this popup among the open ones.
        root->sceneObject()->AddComponent<Tolvarin::Runtime::UI::ChildPopup>();
        auto* popup = root->sceneObject()->AddComponent<HintUIHandler>();
        auto* panel = Part("Panel", root);
        popup->popupScale = panel->AddComponent<PopupScale>();
        popup->ownedTxt = Label("Owned", panel->transform());
        popup->timerTxt = Label("Timer", panel->transform());
        popup->timerMask = Part("TimerMask", panel->transform());
        popup->getFreeBtn = Part("GetFree", panel->transform());
        popup->hintGrayBtn = Part("Gray", panel->transform());
        popup->adsRewardTxt = Label("AdsReward", panel->transform());
        popup->freeRewardTxt = Label("FreeReward", panel->transform());
        popup->freeDesTxt = Label("FreeDes", panel->transform());
        popup->receiveFxStartPos = Part("FlyFrom", panel->transform())->transform();
        // Lies on the canvas, unlike the start point in the panel, so the panel's scaling does not
        // move the target.
        popup->receiveFxEndPos = Part("FlyTo", scene.canvasRect)->transform();
        popup->closeBtn = Part("Close", panel->transform());
        // Kept by the fixture and not assigned to any field of the popup.
        useButton = ButtonOn("Use", panel->transform())->transform();
        popup->receiveHintFX = flyer;
        root->sceneObject()->SetActive(false);
        hintPopup = popup;
        return popup;
    }

    OpenGiftboxUIHandler* BuildGiftbox() {
        giftbox = MakeGiftbox(scene.canvasRect, flyer);
        return giftbox;
    }

    // Game seconds at the engine's frame length.
    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
    // Matches the sound's name only; the scale it was played at is ignored.
    int Played(const std::string& key) const {
        int n = 0;
        for (const auto& [name, scale] : sound->played) n += name == key;
        return n;
    }
    int Sent(const std::string& eventName) const {
        int n = 0;
        for (const std::string& e : analytics.events) n += e == eventName;
        return n;
    }
    // False for an empty reference as well as for a switched-off object. It reads the object's own
    // flag, so a part can count as active while its popup is hidden.
    static bool Active(const engine::Ref<engine::SceneObject>& object) {
        return object.Get() && object->activeSelf();
    }

    // Shared with the service container, so a test and the popups work on the same stock.
    std::shared_ptr<HintManager> hints;
    AdManager* ads = nullptr;
    ReceiveHintFX* flyer = nullptr;
    HintUIHandler* hintPopup = nullptr;
    engine::Transform* useButton = nullptr;
    OpenGiftboxUIHandler* giftbox = nullptr;
};

}  // namespace hinttest

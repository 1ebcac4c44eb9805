/*
 * Delivers the player's typed text to a web form without blocking the game. Enabling the object
 * makes the popup visible; Send then takes the text and starts the Post routine, which hides the
 * popup, sends the request and waits until RequestDone reports the end. Only after that does Post
 * deactivate the object, so visibility (alpha) and activity are two separate states here.
 */
#include "game/Scripts/Runtime/UI/Rate/RateFeedback.h"

#include <chrono>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/Scripts/Managers/Fx/ISoundHandler.h"
#include "game/Scripts/Runtime/UI/Rate/LinkSettings.h"
#include "game/Scripts/Runtime/WaitForMember.h"
#include "game/Scripts/Utils/ServiceContainer/ServiceContainer.h"
#include "platform/http/HttpClient.h"

namespace Tolvarin::Runtime::UI::Rate {

// Defined here and not in the header, because the unique_ptr to HttpClient needs the complete type
// to destroy it.
RateFeedback::RateFeedback() = default;
RateFeedback::~RateFeedback() = default;

void RateFeedback::Awake() {
    canvasGroup = GetComponent<engine::FadeGroup>();
}

void RateFeedback::OnEnable() {
    ShowPopup();
}

// Undoes HidePopup, whose alpha 0 from the previous post would otherwise persist when the form is
// enabled again.
void RateFeedback::ShowPopup() {
    if (engine::FadeGroup* group = canvasGroup.Get()) {
        group->SetAlpha(1);
        group->SetBlocksRaycasts(true);
    }
}

void RateFeedback::HidePopup() {
    if (engine::FadeGroup* group = canvasGroup.Get()) {
        group->SetAlpha(0);
        group->SetBlocksRaycasts(false);
    }
}

void RateFeedback::RateBtnClick() {
    Core::Interfaces::ISoundHandler* sound = nullptr;
    if (ServiceContainer::Global().TryGet(sound) && sound) sound->PlaySFXByPublicSource("CLICK_BUTTON", 1.0f);
    Send();
}

void RateFeedback::LasterBtnClick() {
    Core::Interfaces::ISoundHandler* sound = nullptr;
    if (ServiceContainer::Global().TryGet(sound) && sound) sound->PlaySFXByPublicSource("CLICK_BUTTON", 1.0f);
    sceneObject()->SetActive(false);
}

// Cuts before the first byte of character kMaxCharacters + 1, so no sequence is split: 2001
// two-byte characters come back as the first 4000 bytes.
std::string RateFeedback::Capped(const std::string& text) {
    size_t characters = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // A character starts at every byte that is not a continuation byte (10xxxxxx).
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && ++characters > kMaxCharacters)
            return text.substr(0, i);
    }
    return text;
}

void RateFeedback::Send() {
    engine::InputField* field = inputField.Get();
    std::string text = field ? field->text() : std::string();
    // The routine owns its copy of the text, so clearing the field next cannot change what is
    // posted.
    StartRoutine(Post(Capped(text)));
    if (field) field->SetText("");
}

// A missing request counts as done, so the wait in Post cannot hang on it.
bool RateFeedback::RequestDone() const {
    return !request || request->Done();
}

engine::Routine RateFeedback::Post(std::string text) {
    HidePopup();
    const std::string url =
        formResponseURL.empty() ? LinkSettings::Current().formResponseURL : formResponseURL;
    // A NaN, infinite, zero or negative setting becomes 15 seconds; the cap of 600 below keeps the
    // conversion to milliseconds in range.
    const float seconds =
        std::isfinite(postTimeoutSeconds) && postTimeoutSeconds > 0 ? postTimeoutSeconds : 15;
    // One client per timeout: a form reopened later reuses it.
    if (!client)
        client = std::make_unique<platform::http::HttpClient>(platform::http::HttpClientDef{
            .timeout = std::chrono::milliseconds(static_cast<long long>(std::min(seconds, 600.0f) * 1000))});
    request = client->PostForm(url, {{feedbackEntryID, std::move(text)}});
    ++postsSent;
    const Runtime::WaitForMember<RateFeedback> done{this, &RateFeedback::RequestDone};
    co_await done;
    if (request && !request->Succeeded()) engine::Log::Warning("{}", kPostFailedLine);
    request.reset();
    sceneObject()->SetActive(false);
}

}  // namespace Tolvarin::Runtime::UI::Rate

#pragma once
// The feedback form a low rating opens: a text field and a send button. Send hides the form at
// once (its object stays active, so the popup queue keeps waiting), posts the text as typed (also
// when empty, at most kMaxCharacters characters) in the one form field "entry.41838416" to the
// form's response endpoint, and switches the form off when the request has finished, whatever its
// outcome; the answer is not read. The request times out after postTimeoutSeconds, so a stalled
// post cannot hold the queue for good. The text is never logged; a failed post logs a fixed line.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/canvas/FadeGroup.h"
#include "engine/ui/widgets/InputField.h"

namespace platform::http {
class HttpClient;
class HttpRequest;
}  // namespace platform::http

namespace Tolvarin::Runtime::UI::Rate {

class RateFeedback : public engine::Component {
  public:
    static constexpr const char* feedbackEntryID = "entry.41838416";
    static constexpr size_t kMaxCharacters = 2000;
    static constexpr const char* kPostFailedLine = "Rate feedback: the form could not be sent";

    // Set by the builder.
    engine::Ref<engine::InputField> inputField;
    float postTimeoutSeconds = 15;
    // Empty: the address of LinkSettings.
    std::string formResponseURL;

    RateFeedback();
    ~RateFeedback() override;

    // Bound to the send button.
    void RateBtnClick();
    // Bound to the form's close button.
    void LasterBtnClick();
    void Send();
    void ShowPopup();
    void HidePopup();
    // The form's text, cut to kMaxCharacters characters (whole UTF-8 sequences).
    static std::string Capped(const std::string& text);

    int PostsSent() const { return postsSent; }

  protected:
    void Awake() override;
    void OnEnable() override;

  private:
    engine::Routine Post(std::string text);
    bool RequestDone() const;

    engine::Ref<engine::FadeGroup> canvasGroup;
    std::unique_ptr<platform::http::HttpClient> client;
    std::shared_ptr<const platform::http::HttpRequest> request;
    int postsSent = 0;
};

}  // namespace Tolvarin::Runtime::UI::Rate

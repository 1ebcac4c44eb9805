#pragma once
// The records the mediation SDK stand-in hands to its callbacks: what an advert is (AdInfo), why a
// load or display failed (ErrorInfo), a rewarded advert's reward, and the configuration reported at
// the end of initialisation (opaque to the game).

#include <string>

namespace platform::mediation {

struct AdInfo {
    std::string adUnitId;
    std::string networkName;  // the network that served the advert
    double revenue = 0;       // USD, of one impression
    std::string placement;    // as passed to show; the game passes none
    bool operator==(const AdInfo&) const = default;
};

// The stand-in's error codes.
enum class ErrorCode : int {
    NoFill = 204,
    NetworkError = -1000,
    Timeout = -1001,
    NoNetwork = -1009,
    AdAlreadyShowing = -23,
    AdNotReady = -24,
    DisplayFailed = -4205,
    NotInitialized = -5001,
};

struct ErrorInfo {
    ErrorCode code = ErrorCode::NoFill;
    std::string message;
    // "<code> <message>", the SDK error's own text form.
    std::string ToString() const;
    static ErrorInfo Of(ErrorCode code);
};

struct Reward {
    std::string label;
    int amount = 0;
};

// Where a banner or MREC view sits on the screen.
enum class ViewPosition { TopCenter, BottomCenter, Custom };

// What a banner or MREC view is now: created, shown, holding a loaded advert, and where (`dp` is the
// top-left corner in dp from the screen's top left, for a view placed at a custom position).
struct ViewState {
    bool created = false;
    bool visible = false;
    bool loaded = false;
    ViewPosition position = ViewPosition::BottomCenter;
    float x = 0, y = 0;
    float width = 0;  // pixels, as set by the game; 0 for the SDK's own width
};

struct SdkConfiguration {
    bool consentFlowUsed = false;
};

}  // namespace platform::mediation

#pragma once
// The records the second advert network's SDK stand-in (AdmobSdk) takes and hands back: requests,
// errors, paid values in micros, adapter statuses, banner sizes and positions, and the request
// configuration. Plain values, free of the game's types.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace platform::admob {

// An advert request; `extras` go to the network ("collapsible" = "bottom").
struct AdRequest {
    std::map<std::string, std::string> extras;
};

// The revenue of one paid impression, in micros of `currencyCode`.
struct AdValue {
    int64_t valueMicros = 0;
    std::string currencyCode = "USD";
};

// The stand-in's error codes: loads, then full-screen shows.
enum class ErrorCode : int {
    Internal = 0,
    NetworkError = 2,
    NoFill = 3,
    Timeout = 5,
    NoNetwork = 7,
    AdReused = 101,
    AdNotReady = 102,
    AdAlreadyShowing = 103,
    DisplayFailed = 104,
};

struct AdError {
    ErrorCode code = ErrorCode::Internal;
    std::string message;
    // "Code: <code>, Message: <message>".
    std::string ToString() const;
    static AdError Of(ErrorCode code);
};

enum class AdapterState { NotReady = 0, Ready = 1 };

struct AdapterStatus {
    AdapterState initializationState = AdapterState::Ready;
    std::string description;
};

// Adapter name to status, reported when initialisation completes.
using InitializationStatus = std::map<std::string, AdapterStatus>;

// Where a banner view sits; Top and Bottom are centred horizontally.
enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

enum class Orientation { Portrait, Landscape };

// A banner view's size in dp.
struct AdSize {
    int width = 320;
    int height = 50;
    bool operator==(const AdSize&) const = default;

    static constexpr int kFullWidth = -1;  // as wide as the screen
    static AdSize Banner() { return {320, 50}; }
    static AdSize MediumRectangle() { return {300, 250}; }
    // An anchored adaptive banner `widthDp` wide (kFullWidth: the screen's width) for `orientation`:
    // 15 % of the width high in portrait, 10 % in landscape, from 50 to 90 dp.
    static AdSize AnchoredAdaptive(int widthDp, Orientation orientation);
};

struct RequestConfiguration {
    int tagForChildDirectedTreatment = -1;  // unspecified
    std::vector<std::string> testDeviceIds;
};

// What answered a load: the stand-in's response id and the network that served the advert.
struct ResponseInfo {
    std::string responseId;
    std::string adapterName;
    std::string ToString() const;
};

// A rewarded advert's reward.
struct Reward {
    std::string type;
    double amount = 0;
};

}  // namespace platform::admob

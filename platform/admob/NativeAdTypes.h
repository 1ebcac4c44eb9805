#pragma once
// What the native advert stand-in takes and hands back: a load's request (NativeAdRequest), why a
// load failed (NativeAdError) and the revenue of one impression (NativeAdValue, in micros of the
// currency, as the network reports it).

#include <cstdint>
#include <map>
#include <string>

namespace platform::admob {

struct NativeAdRequest {
    std::map<std::string, std::string> extras;
};

struct NativeAdError {
    // The network's load error codes.
    enum Code : int { InternalError = 0, InvalidRequest = 1, NetworkError = 2, NoFill = 3 };
    int code = NoFill;
    std::string message;
    // "<code> <message>", the error's own text form.
    std::string ToString() const;
};

struct NativeAdValue {
    enum class Precision { Unknown = 0, Estimated = 1, PublisherProvided = 2, Precise = 3 };
    int64_t valueMicros = 0;
    std::string currencyCode = "USD";
    Precision precision = Precision::Estimated;
};

}  // namespace platform::admob

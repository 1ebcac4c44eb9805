#pragma once
// The attribution services the layer knows by name. Nothing reads it.

#include <cstdint>

namespace VeskoSDK::Ads::Runtime::AnalyticServices {

enum class MmpType : int32_t { Dummy = 0, Appsflyer = 1, Adjust = 2 };

}  // namespace VeskoSDK::Ads::Runtime::AnalyticServices

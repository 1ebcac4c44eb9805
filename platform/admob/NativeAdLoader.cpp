/*
 * Passes each load to the current engine's network along with a shared pointer to the loader,
 * which ForNativeAd makes possible by creating it shared-owned.
 */
#include "platform/admob/NativeAdLoader.h"

#include "platform/admob/NativeAdNetwork.h"

namespace platform::admob {

std::shared_ptr<NativeAdLoader> NativeAdLoader::ForNativeAd(std::string unit) {
    return std::shared_ptr<NativeAdLoader>(new NativeAdLoader(std::move(unit)));
}

void NativeAdLoader::LoadAd(const NativeAdRequest& request) {
    NativeAdNetwork::Current().Load(shared_from_this(), request);
}

}  // namespace platform::admob

/*
 * Brings the boxes in line with the wanted views in two passes, first dropping the boxes whose key
 * is gone, then making or moving the rest.
 */
#include "platform/adsim/PlaceholderSet.h"

namespace platform::adsim {

void PlaceholderSet::Sync(const std::map<std::string, Wanted>& wanted) {
    for (auto it = boxes_.begin(); it != boxes_.end();)
        it = wanted.count(it->first) ? std::next(it) : boxes_.erase(it);
    for (const auto& [key, want] : wanted) {
        auto& box = boxes_[key];
        if (!box) {
            box = std::make_unique<ViewPlaceholder>(want.format, want.network, want.placement, want.onClick);
            continue;
        }
        // An existing box keeps the format, network and click handler it was made with; only its
        // placement is compared.
        const auto& now = box->placement();
        if (now.anchor != want.placement.anchor || !(now.dp == want.placement.dp) ||
            !(now.size == want.placement.size))
            box->Place(want.placement);
    }
}

}  // namespace platform::adsim

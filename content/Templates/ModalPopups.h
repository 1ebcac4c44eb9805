#pragma once
// The one table of popups that pause the board while they are open: each carries a ChildPopup
// marker, so the board stops taking input, mission popups wait and the tea-break countdown stands
// still. Popup builders call MarkModalPopup on every popup root they build (named after its class);
// the table alone decides. The tutorial overlay and the debug panel are deliberately not in it: the
// tutorial needs the board, and the debug panel must not freeze what it inspects.

#include <array>
#include <string_view>

namespace engine {
class SceneObject;
}

namespace content {

inline constexpr std::array<std::string_view, 14> kModalPopups{
    "UnlockedElementUIHandler",  // new-element reveal
    "NewFinalElementUIHandler",  // final element
    "CollectionUIHandler",       // sticker book
    "MissionUIHandler",          // new, complete and failed mission
    "HintUIHandler",
    "OpenGiftboxUIHandler",
    "TeaBreakUIHandler",
    "RatePopupController",
    "RateFeedback",
    "ElementInforUIHandler",  // element info
    "SettingUIHandler",
    "CategoryUIHandler",  // category picker
    "HiddenElementUIHandler",
    "NoInternetNotice",  // the no-internet panel's notice, while it shows
};

bool IsModalPopup(std::string_view popupName);
// Adds the marker when the popup's name is in the table; true when it did.
bool MarkModalPopup(engine::SceneObject* popupRoot);

}  // namespace content

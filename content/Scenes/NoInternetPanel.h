#pragma once
// The no-internet panel of the main scene: the always-active "PanelNoInternet" watcher and its
// notice "NoInternetNotice" (hidden until the network is lost): a dim that takes every touch, a card
// with the title, a line of help and the OK button that opens the Wi-Fi settings. The notice is a
// marked modal popup, so the board stops while it shows. Build it last under the UI root, so it lies
// over the board and every popup.

namespace engine {
class Transform;
}
class PanelNoInternet;

namespace content {

PanelNoInternet* BuildNoInternetPanel(engine::Transform* uiRoot);

}  // namespace content

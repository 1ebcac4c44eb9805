#pragma once
// The developer panel ("CheatUIHandler"), hidden: a game-id field with its jump button, switches
// that hide and show the header and the tray (for screenshots), and mission switches. Nothing a
// player touches opens it: F12 in the window (DebugPanelShortcut) and the play-script action
// "debug-panel" do. It is no marked popup, so the game keeps running under it.

namespace engine {
class RectTransform;
}
class CheatUIHandler;

namespace content {

CheatUIHandler* BuildDebugPanel(engine::RectTransform* canvas);

}  // namespace content

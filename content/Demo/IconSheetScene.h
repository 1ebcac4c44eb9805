#pragma once
// "IconSheet": a contact sheet of the element icons on their card backgrounds at the size a card shows
// them, each with the element's name under it, so a person can check every picture against its name.
// The catalogue fills several pages in id order: "IconSheet" (or "IconSheet1") is the first,
// "IconSheet2" the second, and so on (`elements --scene IconSheet3`).

#include <string>

namespace engine {
class Engine;
}

namespace content {

constexpr int kIconSheetColumns = 6;
constexpr int kIconSheetRows = 9;
constexpr int kIconSheetPerPage = kIconSheetColumns * kIconSheetRows;
// Pages registered, enough for the catalogue (a test keeps it so); a page past its end shows an empty
// grid and says so.
constexpr int kIconSheetPages = 14;

// "IconSheet1", "IconSheet2"...: the scene name of page `page` (1-based).
std::string IconSheetSceneName(int page);
void BuildIconSheetPage(int page);
void RegisterIconSheetScenes(engine::Engine& engine);

}  // namespace content

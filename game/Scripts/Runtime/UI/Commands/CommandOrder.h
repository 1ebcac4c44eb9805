#pragma once
// The priorities the producers give their popup commands: lower runs first. The reveal of a new
// element always comes before anything else the same merge set off; the tea break comes last.

namespace Tolvarin::Runtime::UI::CommandOrder {

inline constexpr int UnlockElement = 0;
inline constexpr int Mission = 100;
inline constexpr int NewFinalElement = 999;
inline constexpr int TutorialMergeCount = 1100;
inline constexpr int Rate = 1200;
inline constexpr int Teabreak = 1300;

}  // namespace Tolvarin::Runtime::UI::CommandOrder

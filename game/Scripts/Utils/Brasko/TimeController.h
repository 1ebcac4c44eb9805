#pragma once
// A stack of engine time scales, so that nested slow-downs and pauses are undone in the order they
// were made. The stack lives in the current Engine's world. Main thread only.

namespace Brasko {

class TimeController {
  public:
    // Remembers the current time scale, then sets `timeScale`.
    static void UpdateTimeScale(float timeScale);
    // Restores the last remembered time scale; with none left, sets 1.
    static void UndoTimeScale();
    // Sets `timeScaleDefault` and forgets every remembered scale.
    static void ResetToDefault(float timeScaleDefault);
    static int Depth();
};

}  // namespace Brasko

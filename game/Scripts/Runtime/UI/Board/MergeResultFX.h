#pragma once
// The preview row: when a drop makes only elements the player knows, their icons fly out of the
// dropped piece, growing, then fade where they landed. Each icon lives one second (two phases of
// `time`) and goes back to the component's pool of icons.

#include <deque>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/ui/canvas/Image.h"

namespace Tolvarin::Runtime::UI {

class MergeResultFX : public engine::Component {
  public:
    // Set by the board: the template of one preview icon (an Image at its root).
    engine::Template fxPref;
    float time = 0.5f;  // seconds of each phase

    // Flies an icon of element `id` from `startPos` to `endPos` (world points on the z = 0 plane).
    void ShowFx(int id, engine::Vec2 startPos, engine::Vec2 endPos);

    size_t FreeCount() const { return pool.size(); }
    size_t InFlightCount() const { return outPool.size(); }

  private:
    engine::Image* TakeIcon();
    void ReturnIcon(engine::Image* image);

    std::deque<engine::Ref<engine::Image>> pool;
    std::vector<engine::Ref<engine::Image>> outPool;
};

}  // namespace Tolvarin::Runtime::UI

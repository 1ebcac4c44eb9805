#pragma once
// A floating text notice: each ShowNotify takes a label (a parked one, or a new copy of the `pref`
// template under this object), puts it at `startPos` with the text, slides it to this object's own
// position in 0.5 s (OutBack), fades it out over 0.5 s after a further 0.5 s, then parks it again
// with its colour restored. Notices under way at once each have their own label. The first notice
// system made is the Instance; a later one destroys its own object. Nothing in the game shows one
// yet. Main thread only; the instance lives in the current Engine's world.

#include <deque>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"

namespace engine {
class Text;
}

namespace Tolvarin::Manager {

class NotifySystem : public engine::Component {
  public:
    static constexpr float kMoveSeconds = 0.5f;
    static constexpr float kFadeDelay = 0.5f;
    static constexpr float kFadeSeconds = 0.5f;

    // Null before one is made and after it is destroyed.
    static NotifySystem* Instance();

    // Set by the builder: the object is kept across scene loads; the label template (its root
    // carries a Text); where a notice appears.
    bool isDontDestroyOnLoad = false;
    engine::Template pref;
    engine::Ref<engine::Transform> startPos;

    void ShowNotify(std::string text);
    // Labels parked for reuse.
    int PooledCount() const { return static_cast<int>(pools.size()); }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    engine::Text* TakeLabel();
    void Park(engine::Text* label);

    std::deque<engine::Ref<engine::Text>> pools;
};

}  // namespace Tolvarin::Manager

#pragma once
// One star of the rating prompt. Every star and the prompt share one event of the star index: a tap
// on star k raises it with k, stars 0..k light up and the others go dark. Each showing of the
// prompt starts with no star chosen (an enabled star raises it with -1). The event belongs to the
// current Engine's world.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Tolvarin::Runtime::UI::Rate {

class RateItem : public engine::Component {
  public:
    // Set by the builder.
    engine::Ref<engine::SceneObject> m_EnableSprite;
    engine::Ref<engine::SceneObject> m_DisableSprite;
    int m_Index = 0;

    static engine::Event<int>& OnClickItem();
    static void SetStarRate(int id);

    // Bound to the star's button.
    void OnClick();
    void OnClickHandler(int id);
    void SetEnable(bool isEnable);
    bool IsEnable() const { return m_IsEnable; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    bool m_IsEnable = false;
    engine::ScopedSubscription listener;
};

}  // namespace Tolvarin::Runtime::UI::Rate

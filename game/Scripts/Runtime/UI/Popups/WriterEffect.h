#pragma once
// A typewriter on a text label: each time the component is enabled its content types itself out,
// one character every effTime / length seconds of game time, so the whole text takes about effTime.
// CompleteWritter shows the rest at once. The text goes into the label whole; only the number of
// visible characters moves, so the layout never jumps while typing.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/canvas/Text.h"

class WriterEffect : public engine::Component {
  public:
    // Seconds of game time for the whole text.
    float effTime = 0.5f;

    // Keeps the text; typing starts at the next enable.
    void SetContent(std::string value) { content = std::move(value); }
    const std::string& Content() const { return content; }
    // Stops the typing and shows every character.
    void CompleteWritter();
    engine::Routine WriterEff_IE();

  protected:
    void Awake() override;
    void OnEnable() override;

  private:
    int Length() const;

    engine::Ref<engine::Text> m_Text;
    std::string content;
    engine::RoutineHandle writterCor;
};

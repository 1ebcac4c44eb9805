#pragma once
// What the board asks of the popups and the tutorial that are not part of the game yet: the
// final-element popup and the first-launch tutorial. Until they exist this class
// answers as if they were absent: their popup commands are not queued (a null command) and the
// tutorial is not running. It is the one place their arrival changes; tests stand in a tutorial or
// record the commands by overriding it.

#include <memory>

#include "engine/core/Math.h"
#include "game/Scripts/Core/Interfaces/ICommand.h"

namespace Tolvarin::Runtime::UI {

class BoardNeighbours {
  public:
    using CommandPtr = std::shared_ptr<Core::Interfaces::ICommand>;

    // The tutorial's steps the board narrows its input to, and the two cards it asks for.
    static constexpr int kNoTutorialStep = 0;
    static constexpr int MergeTut = 5;
    static constexpr int BaseTut_1_Target_Id = 1;
    static constexpr int BaseTut_2_Target_Id = 2;

    virtual ~BoardNeighbours() = default;

    // The tutorial step under way; kNoTutorialStep while no tutorial runs.
    virtual int TutorialStep() const;
    // The world points of the tutorial's two slots for elements 1 and 2.
    virtual engine::Vec3 TutorialEnd1() const;
    virtual engine::Vec3 TutorialEnd2() const;
    virtual void EndStep1();
    virtual void EndStep2();
    virtual void EndStep3();

    // Popup commands; null while the popup does not exist.
    virtual CommandPtr InscreaseMergeCountCommand(int order);
    virtual CommandPtr NewFinalElementCommand(int id, int order);
};

}  // namespace Tolvarin::Runtime::UI

#pragma once
// The small stand-ins of the board tests: recording sound and haptics services, a recording popup
// queue, the fake tutorial and popups not built yet (BoardNeighbours), and the piece template.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "engine/ui/canvas/FadeGroup.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/Runtime/UI/Board/BoardTestWorld.h"
#include "game/Scripts/Core/Interfaces/ICommandHandler.h"
#include "game/Scripts/Managers/Fx/ISoundHandler.h"
#include "game/Scripts/Managers/Fx/IVibrationHandler.h"
#include "game/Scripts/Runtime/UI/Board/BoardNeighbours.h"
#include "game/Scripts/Runtime/UI/Board/ElementEntity.h"
#include "game/Scripts/Runtime/UI/Commands/ShowRateCommand.h"
#include "game/Scripts/Runtime/UI/Commands/ShowUnlockElementCommand.h"

namespace boardtest {

using namespace Tolvarin::Runtime::UI;

class Sound : public Tolvarin::Core::Interfaces::ISoundHandler {
  public:
    std::vector<std::pair<std::string, float>> played;
    int clipsPlayed = 0;
    std::vector<float> clipScales;
    bool SoundOn() const override { return true; }
    void SetSoundOn(bool) override {}
    void PlaySFXByPublicSource(std::string_view name, float volumeScale) override {
        played.emplace_back(std::string(name), volumeScale);
    }
    void PlaySFXByPublicSource(std::shared_ptr<const engine::AudioClip>, float volumeScale) override {
        ++clipsPlayed;
        clipScales.push_back(volumeScale);
    }
    void PlayCustom(std::string_view, float) override {}
};

class Haptics : public Tolvarin::Core::Interfaces::IVibrationHandler {
  public:
    int mediumImpacts = 0;
    bool VibrateOn() const override { return true; }
    void SetVibrateOn(bool) override {}
    void TransientHaptic(float, float) override {}
    void Haptic(platform::haptics::HapticPreset preset) override {
        if (preset == platform::haptics::HapticPreset::MediumImpact) ++mediumImpacts;
    }
};

// A popup command of a popup the game does not have yet, as the fake neighbours hand them out.
class MarkerCommand : public Tolvarin::Core::Interfaces::ICommand {
  public:
    MarkerCommand(std::string what, int order, int id = 0) : what(std::move(what)), order(order), id(id) {}
    int Order() const override { return order; }
    engine::Routine Execute() override { co_return; }
    bool CanMerge(const ICommand*) const override { return false; }
    std::shared_ptr<ICommand> Merge(std::shared_ptr<ICommand> command) override { return command; }
    std::string what;
    int order;
    int id;
};

// The queue, recording instead of running.
class RecordingQueue : public engine::Component, public Tolvarin::Core::Interfaces::ICommandHandler {
  public:
    void AddCommand(std::shared_ptr<Tolvarin::Core::Interfaces::ICommand> command) override {
        commands.push_back(std::move(command));
    }
    // "unlock <id> #<count>" for reveals, the marker's text for the others, with the order.
    std::vector<std::string> Described() const {
        std::vector<std::string> out;
        for (const auto& c : commands) {
            if (auto* reveal = dynamic_cast<ShowUnlockElementCommand*>(c.get()))
                out.push_back("unlock " + std::to_string(reveal->ElementId()) + " #" +
                              std::to_string(reveal->Count()) + " @" + std::to_string(reveal->Order()));
            else if (dynamic_cast<ShowRateCommand*>(c.get()))
                out.push_back("rate @" + std::to_string(c->Order()));
            else if (auto* marker = dynamic_cast<MarkerCommand*>(c.get()))
                out.push_back(marker->what + " @" + std::to_string(marker->Order()));
        }
        return out;
    }
    std::vector<std::shared_ptr<Tolvarin::Core::Interfaces::ICommand>> commands;
};

// A tutorial and the popups not built yet, driven by the tests.
class FakeNeighbours : public BoardNeighbours {
  public:
    int step = kNoTutorialStep;
    engine::Vec3 end1{-2, 4, 0};
    engine::Vec3 end2{2, 4, 0};
    int endStep[4] = {0, 0, 0, 0};
    bool withPopups = true;

    int TutorialStep() const override { return step; }
    engine::Vec3 TutorialEnd1() const override { return end1; }
    engine::Vec3 TutorialEnd2() const override { return end2; }
    void EndStep1() override { ++endStep[1]; }
    void EndStep2() override { ++endStep[2]; }
    void EndStep3() override { ++endStep[3]; }
    CommandPtr InscreaseMergeCountCommand(int order) override { return Marker("merge-count", order); }
    CommandPtr NewFinalElementCommand(int id, int order) override {
        return Marker("final " + std::to_string(id), order);
    }

  private:
    CommandPtr Marker(std::string what, int order) {
        return withPopups ? std::make_shared<MarkerCommand>(std::move(what), order) : nullptr;
    }
};

// The piece template as the game's builds one: 64 units square, plate and icon inside a visual, a
// hidden glow, a fade group.
inline engine::Template PieceTemplate() {
    return engine::Template("Piece", [](engine::Transform* parent, const std::string& name) {
        return BuildTestPiece(parent, name,
                              {.size = 64, .iconInset = 8, .glowReach = 16, .iconTakesTaps = false})
            ->sceneObject();
    });
}

}  // namespace boardtest

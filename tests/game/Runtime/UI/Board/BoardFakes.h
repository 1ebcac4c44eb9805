#pragma once
// The small stand-ins of the board tests: recording sound and haptics services, a recording popup
// queue and the piece template.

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
#include "game/Scripts/Runtime/UI/Board/ElementEntity.h"
#include "game/Scripts/Runtime/UI/Commands/ShowNewFinalElementCommand.h"
#include "game/Scripts/Runtime/UI/Commands/ShowRateCommand.h"
#include "game/Scripts/Runtime/UI/Commands/ShowUnlockElementCommand.h"
#include "game/Scripts/Runtime/UI/Tutorial/InscreaseMergeCountCommand.h"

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

// The queue, recording instead of running.
class RecordingQueue : public engine::Component, public Tolvarin::Core::Interfaces::ICommandHandler {
  public:
    void AddCommand(std::shared_ptr<Tolvarin::Core::Interfaces::ICommand> command) override {
        commands.push_back(std::move(command));
    }
    // "unlock <id> #<count>" for reveals, "final <ids>" for final elements, "merge-count" for the
    // tutorial's count and "rate" for the rating prompt, with the order.
    std::vector<std::string> Described() const {
        std::vector<std::string> out;
        for (const auto& c : commands) {
            if (auto* reveal = dynamic_cast<ShowUnlockElementCommand*>(c.get()))
                out.push_back("unlock " + std::to_string(reveal->ElementId()) + " #" +
                              std::to_string(reveal->Count()) + " @" + std::to_string(reveal->Order()));
            else if (auto* final = dynamic_cast<ShowNewFinalElementCommand*>(c.get())) {
                std::string ids;
                for (int id : final->Ids()) ids += (ids.empty() ? "" : ",") + std::to_string(id);
                out.push_back("final " + ids + " @" + std::to_string(final->Order()));
            } else if (dynamic_cast<Tutorial::InscreaseMergeCountCommand*>(c.get()))
                out.push_back("merge-count @" + std::to_string(c->Order()));
            else if (dynamic_cast<ShowRateCommand*>(c.get()))
                out.push_back("rate @" + std::to_string(c->Order()));
        }
        return out;
    }
    std::vector<std::shared_ptr<Tolvarin::Core::Interfaces::ICommand>> commands;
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

/*
 * Plays effects through two sources, each call passing the sound switch first. One-shots carry
 * their volume with the call, while the custom sound sets the volume, clip and playback of its own
 * source. SetSoundOn is the one place that writes the switch, its saved value and the per-engine
 * copy, which keeps the three equal.
 */
#include "game/Scripts/Managers/Fx/SoundHandler.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/SaveStore.h"
#include "game/Scripts/Runtime/SoundSystem/SoundDataSO.h"

namespace Tolvarin::Manager {

using Runtime::SoundSystem::SoundDataSO;

namespace {
// Lives in the current Engine's slots rather than in a C++ static, so the copy belongs to that
// engine. It reads true until a SoundHandler has been built.
struct Statics {
    bool isSoundOn = true;
};
}  // namespace

bool SoundHandler::IsSoundOn() {
    return engine::Engine::Current().slots().Get<Statics>().isSoundOn;
}

// Both parameters have the same type, so swapped arguments still compile; the custom source comes
// first. A missing source is only logged, and the other one still works.
SoundHandler::SoundHandler(engine::AudioSource* customSource, engine::AudioSource* sortSource)
    : sortSource(sortSource), customSource(customSource) {
    if (!customSource || !sortSource)
        engine::Log::Error("SoundHandler: built without its two audio sources; some effects will not play");
    Initialize();
}

void SoundHandler::Initialize() {
    // A virtual call made during construction runs this class's SetSoundOn, not an override in a
    // derived class.
    SetSoundOn(engine::SaveStore::Main().Load<bool>(SoundState_SaveKey, true));
}

void SoundHandler::SetSoundOn(bool value) {
    m_SoundOn = value;
    engine::SaveStore::Main().Save(SoundState_SaveKey, value);
    engine::Engine::Current().slots().Get<Statics>().isSoundOn = value;
}

void SoundHandler::PlaySFXByPublicSource(std::string_view name, float volumeScale) {
    if (!m_SoundOn) return;
    if (auto clip = SoundDataSO::Instance().GetByName(name))
        PlaySFXByPublicSource(std::move(clip), volumeScale);
}

void SoundHandler::PlaySFXByPublicSource(std::shared_ptr<const engine::AudioClip> audioClip,
                                         float volumeScale) {
    if (!m_SoundOn) return;
    if (auto* source = sortSource.Get()) source->PlayOneShot(std::move(audioClip), volumeScale);
}

void SoundHandler::PlayCustom(std::string_view name, float volumeScale) {
    if (!m_SoundOn) return;
    auto clip = SoundDataSO::Instance().GetByName(name);
    auto* source = customSource.Get();
    // A key without a clip leaves the custom sound that is already playing untouched.
    if (!clip || !source) return;
    source->SetVolume(volumeScale);
    source->SetClip(std::move(clip));
    source->Play();
}

}  // namespace Tolvarin::Manager

/*
 * Builds clips from decoded samples and plugs FromFile into Resources as the loader, so a failed
 * decode reaches the caller as null.
 */
#include "engine/audio/AudioClip.h"

#include <filesystem>

#include "engine/audio/AudioDecoder.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<int16_t> samples)
    : name_(std::move(name)), samples_(std::move(samples)) {
    // Keeps whole frames only, so frames() and the mixer's pairwise reads agree: 7 samples become
    // 7 - 7 % 2 = 6.
    samples_.resize(samples_.size() - samples_.size() % kChannels);
}

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::string& path) {
    std::string error;
    auto samples = AudioDecoder::DecodeFile(path, error);
    if (!samples) {
        // Resources logs the failure itself; this line carries the cause.
        Log::Debug("AudioClip: '{}': {}", path, error);
        return nullptr;
    }
    return std::make_shared<AudioClip>(std::filesystem::path(path).stem().string(), std::move(*samples));
}

void AudioClip::RegisterLoader() {
    Resources::RegisterLoader<AudioClip>({".wav", ".ogg"}, &AudioClip::FromFile);
}

}  // namespace engine

#include "platform/haptics/Haptics.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "platform/common/Recorder.h"
#include "platform/haptics/SdlRumbleDevice.h"

namespace platform::haptics {
namespace {

// The record belongs to the engine, like the other stand-ins' (so every test starts empty and the
// play log goes to that run's data folder); the device is the machine's, shared by every engine.
struct HapticsRecord final : engine::EngineSystem {
    std::deque<HapticCall> calls;
    Recorder recorder{"haptics", "haptics.jsonl"};
};

HapticsRecord* CurrentRecord() {
    engine::Engine* engine = engine::Engine::CurrentOrNull();
    return engine ? &engine->GetSystem<HapticsRecord>() : nullptr;
}

std::unique_ptr<HapticDevice>& Device() {
    static std::unique_ptr<HapticDevice> device;
    return device;
}

float Clamp01(float v) {
    return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
}

// Sharpness shifts the pulse from the heavy motor to the light one; in the middle both run at the
// full intensity, so a medium pulse is felt as strongly as the ends.
bool Pulse(const HapticPattern& pattern) {
    HapticDevice* device = Device().get();
    if (!device) return false;
    float low = pattern.intensity * std::min(1.0f, 2 * (1 - pattern.sharpness));
    float high = pattern.intensity * std::min(1.0f, 2 * pattern.sharpness);
    return device->Rumble(low, high, pattern.durationMs);
}

void Play(const char* op, std::optional<HapticPreset> preset, const HapticPattern& pattern) {
    HapticCall call{op,
                    preset,
                    pattern.intensity,
                    pattern.sharpness,
                    pattern.durationMs,
                    Pulse(pattern),
                    engine::Time::frameCount()};
    HapticsRecord* record = CurrentRecord();
    if (!record) return;
    nlohmann::ordered_json data;
    if (preset) data["preset"] = PresetName(*preset);
    data["intensity"] = call.intensity;
    data["sharpness"] = call.sharpness;
    data["duration_ms"] = call.durationMs;
    data["rumbled"] = call.rumbled;
    record->recorder.Add(op, std::move(data));
    if (record->calls.size() == Haptics::kKeptCalls) record->calls.pop_front();
    record->calls.push_back(std::move(call));
}

}  // namespace

void Haptics::PlayPreset(HapticPreset preset) {
    Play("play_preset", preset, PatternOf(preset));
}

void Haptics::PlayTransient(float intensity, float sharpness) {
    Play("play_transient", std::nullopt, {Clamp01(intensity), Clamp01(sharpness), kTransientDurationMs});
}

bool Haptics::OpenDevice() {
    bool connected = false;
    Device().reset();  // the old device lets go of SDL before the new one starts it
    Device() = OpenSdlRumbleDevice(connected);
    return connected;
}

void Haptics::CloseDevice() {
    Device().reset();
}

void Haptics::SetDevice(std::unique_ptr<HapticDevice> device) {
    Device() = std::move(device);
}

bool Haptics::hasDevice() {
    return Device() != nullptr;
}

const std::deque<HapticCall>& Haptics::calls() {
    static const std::deque<HapticCall> none;
    HapticsRecord* record = CurrentRecord();
    return record ? record->calls : none;
}

void Haptics::ClearCalls() {
    if (HapticsRecord* record = CurrentRecord()) record->calls.clear();
}

}  // namespace platform::haptics

/*
 * Static helpers for routine waits, the main camera, pointer hits on the UI, time and money texts,
 * a mail link and the player's save file. Most stand alone; the wait cache, the camera and the
 * support address are shared through one Statics slot of the current Engine, so they belong to
 * that Engine and not to the process. The pointer tests build on one raycast at the mouse
 * position, and saving and loading meet at PlayerDataPath.
 */
#include "game/Scripts/Utils/Brasko/GameUtilities.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unordered_map>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/store/AtomicFile.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/RectTransformUtility.h"
#include "engine/ui/events/EventSystem.h"

namespace Brasko {
namespace {

// Keys compare as numbers, except that every NaN is one key, so a NaN request cannot grow the cache.
struct WaitKeyHash {
    // Equal keys must hash alike, but NaNs can differ in their bits, hence one fixed hash for
    // them. The standard hash already gives 0 and -0, which compare equal, the same value.
    size_t operator()(float t) const { return std::isnan(t) ? 0x7fc00000u : std::hash<float>{}(t); }
};
struct WaitKeyEqual {
    bool operator()(float a, float b) const { return a == b || (std::isnan(a) && std::isnan(b)); }
};

// The caches and the setting, kept in the world of the current Engine.
struct Statics {
    // GetWait hands out references into this map. An unordered_map keeps them valid when it grows;
    // a container that moves its elements would not.
    std::unordered_map<float, engine::WaitForSeconds, WaitKeyHash, WaitKeyEqual> waitDictionary;
    engine::Ref<engine::Camera> camera;
    std::string supportAddress;
};

Statics& statics() {
    return engine::Engine::Current().slots().Get<Statics>();
}

std::string TwoDigits(int64_t v) {
    // The sign is written apart from the padding, so -5 gives "-05". The 64-bit parameter lets the
    // lowest int be negated without overflow.
    return v < 0 ? fmt::format("-{:02}", -v) : fmt::format("{:02}", v);
}

// Rounds to `decimals` places, halves to the even neighbour (the current rounding mode's default).
double RoundHalfEven(double value, int decimals) {
    double scale = std::pow(10.0, decimals);
    // With 2 decimals 0.125 becomes 12.5, then 12, then 0.12; with none, 2.5 gives 2 and 3.5 gives
    // 4.
    return std::nearbyint(value * scale) / scale;
}

// The shortest text that reads back as `value`, with a decimal comma as in Swedish.
std::string SwedishNumber(double value) {
    std::string text = fmt::format("{}", value);
    for (char& c : text)
        if (c == '.') c = ',';
    return text;
}

struct Unit {
    double size;
    char letter;
};
// Must stay in descending order with Q first: SimpleText takes the first unit the amount reaches
// and uses the front entry for the largest amounts.
constexpr std::array<Unit, 10> kUnits{{{1e30, 'Q'},
                                       {1e27, 'R'},
                                       {1e24, 'Y'},
                                       {1e21, 'Z'},
                                       {1e18, 'E'},
                                       {1e15, 'P'},
                                       {1e12, 'T'},
                                       {1e9, 'G'},
                                       {1e6, 'M'},
                                       {1e3, 'K'}}};
// Written out: 1000 * 1e30 rounds to a double just above 1e33.
constexpr double kThousandQ = 1e33;

}  // namespace

const engine::WaitForSeconds& GameUtilities::GetWait(float time) {
    auto& waitDictionary = statics().waitDictionary;
    auto it = waitDictionary.find(time);
    if (it == waitDictionary.end()) it = waitDictionary.emplace(time, engine::WaitForSeconds{time}).first;
    return it->second;
}

engine::Camera* GameUtilities::Camera() {
    engine::Ref<engine::Camera>& camera = statics().camera;
    // Looks the main camera up only when the cached reference is empty, as on first use or once
    // that camera is destroyed. While it lives, a change of main camera is not picked up. The
    // result is null when there is no main camera.
    if (!camera) camera = engine::Camera::main();
    return camera.Get();
}

std::vector<engine::RaycastResult> GameUtilities::GetEventSystemRaycastResults() {
    return engine::EventSystem::Get().RaycastAll(engine::Input::mousePosition().xy());
}

bool GameUtilities::IsPointerOverUIElement() {
    return IsPointerOverUIElement(GetEventSystemRaycastResults());
}

bool GameUtilities::IsPointerOverUIElement(const std::vector<engine::RaycastResult>& results) {
    const int uiLayer = engine::Layers::NameToLayer("UI");
    // A hit on the UI layer counts at any depth, not just the front one.
    for (const engine::RaycastResult& hit : results)
        if (hit.gameObject && hit.gameObject->layer() == uiLayer) return true;
    return false;
}

bool GameUtilities::IsPointerOverUIObject() {
    // Unlike IsPointerOverUIElement, this accepts a hit on any layer.
    return !GetEventSystemRaycastResults().empty();
}

engine::Vec3 GameUtilities::GetWorldPositionOfCanvasElement(const engine::RectTransform* element) {
    engine::Vec3 world;
    // The element's own x and y serve as the screen point. A null element gives the zero vector
    // too, so callers can't tell failure from a real position at the origin.
    if (!element || !engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(
                        element, element->position().xy(), Camera(), world))
        return {};  // a degenerate rectangle has no plane to land on
    return world;
}

std::string GameUtilities::SecondToText(int second) {
    // 3725 gives "01:02:05". Hours don't roll over into days: 90000 gives "25:00:00".
    return fmt::format("{}:{}:{}", TwoDigits(second / 3600), TwoDigits(second % 3600 / 60),
                       TwoDigits(second % 60));
}

std::string GameUtilities::SimpleText(double money, int afterDot) {
    if (!std::isfinite(money)) return "";
    // A double carries about 15 significant decimal digits, so more places would add nothing; a
    // negative count becomes 0.
    afterDot = std::clamp(afterDot, 0, 15);
    // Beyond 999 Q the amount is counted in Q and formatted again, without decimals: 5e36 is 5e6
    // Q, which the inner call writes with M, so the letters read "MQ". Each pass divides by 1e30,
    // so the recursion soon ends.
    if (money >= kThousandQ) return SimpleText(money / kUnits.front().size, 0) + "Q";
    // With 2 decimals 1234567 gives "1,23M". The unit is chosen before rounding, so 999999 with 0
    // decimals stays in K and reads "1000K".
    for (const Unit& unit : kUnits)
        if (money >= unit.size)
            return SwedishNumber(RoundHalfEven(money / unit.size, afterDot)) + unit.letter;
    // Reached by amounts below 1000 and by every negative one, however large; they get no letter,
    // and `afterDot` is ignored.
    double whole = RoundHalfEven(money, 0);
    return fmt::format("{}", whole == 0 ? 0.0 : whole);  // no "-0"
}

bool GameUtilities::IsInternetAvailable() {
    return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

// Returns a reference so that the caller can set the address; it starts empty and has to be filled
// before SendEmail.
std::string& GameUtilities::supportAddress() {
    return statics().supportAddress;
}

void GameUtilities::SendEmail() {
    // Subject and body are escaped because a raw space, line break or "&" would break up the
    // link's query.
    std::string subject = MyEscapeURL("My Subject");
    std::string body = MyEscapeURL("My Body\r\nFull of non-escaped chars");
    engine::Application::OpenURL("mailto:" + supportAddress() + "?subject=" + subject + "&body=" + body);
}

std::string GameUtilities::MyEscapeURL(std::string_view url) {
    std::string out;
    for (char c : url) {
        // Works byte by byte, and the unsigned cast keeps bytes above 127 in range, so a UTF-8 "é"
        // becomes "%C3%A9". A space becomes "%20", not "+", which mail links take literally.
        auto u = static_cast<unsigned char>(c);
        bool keep = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '-' ||
                    u == '_' || u == '.' || u == '~';
        if (keep)
            out += c;
        else if (u == ' ')
            out += "%20";
        else
            out += fmt::format("%{:02X}", u);
    }
    return out;
}

std::string GameUtilities::PlayerDataPath() {
    return (std::filesystem::path(engine::Application::persistentDataPath()) / "player.json").string();
}

void GameUtilities::SavePlayerData(const UserData& data) {
    engine::AtomicFile::Write(PlayerDataPath(), UserData::ToJson(data).dump());
}

UserData GameUtilities::LoadPlayerData() {
    const std::string path = PlayerDataPath();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::Log::Warning("Saved file not found in {} Generate Zero Data", path);
        return {};
    }
    engine::Log::Debug("Saved file found in {}", path);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The false argument stops the parser from throwing on broken text; it yields a discarded
    // value instead, and FromJson decides whether there is a record. A missing or rejected file
    // gives a default UserData, and loading leaves the file itself as it was.
    std::optional<UserData> data = UserData::FromJson(nlohmann::json::parse(text, nullptr, false));
    if (!data) {
        engine::Log::Warning("GameUtilities: {} is not a player record; using a new one", path);
        return {};
    }
    return *data;
}

}  // namespace Brasko

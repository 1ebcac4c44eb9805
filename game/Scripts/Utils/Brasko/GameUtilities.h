#pragma once
// Shared helpers of the game: the cache of wait objects every timed routine draws from, the main
// camera, UI hit tests at the pointer, and a few text, network and file helpers. The caches are made
// on first use and kept in the world of the current Engine. Main thread only (nothing here is
// guarded).

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/ui/events/RaycastResult.h"
#include "game/Scripts/Utils/Brasko/UserData.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace Brasko {

class GameUtilities {
  public:
    // The one wait of `time` seconds of game time: made on the first request, the same object ever
    // after, so routines that wait in a loop allocate nothing.
    static const engine::WaitForSeconds& GetWait(float time);

    // The main camera, looked up again once the one found before is gone; null without a camera.
    static engine::Camera* Camera();

    // Every UI element under the pointer, front-most first.
    static std::vector<engine::RaycastResult> GetEventSystemRaycastResults();
    // True when an element under the pointer is on the layer named "UI".
    static bool IsPointerOverUIElement();
    static bool IsPointerOverUIElement(const std::vector<engine::RaycastResult>& results);
    // True when anything of the UI is under the pointer, whatever its layer.
    static bool IsPointerOverUIObject();
    // The world point under the element's position read as a screen point (through the main camera),
    // on the element's own plane.
    static engine::Vec3 GetWorldPositionOfCanvasElement(const engine::RectTransform* element);

    // "hh:mm:ss", at least two digits each (hours grow past two).
    static std::string SecondToText(int second);
    // Large numbers in short form: the largest unit reached (K = 10^3, M, G, T, P, E, Z, Y, R,
    // Q = 10^30), `afterDot` decimals rounded half to even, a decimal comma: 1500 with one decimal
    // is "1,5K". Below 1000 a whole number without a letter; from 1000 Q on the count of Q is itself
    // shortened ("1KQ"). Not a finite number: empty text.
    static std::string SimpleText(double money, int afterDot);
    static bool IsInternetAvailable();

    // Where SendEmail writes to: a setting of the build, empty unless set; kept in the world of the
    // current Engine.
    static std::string& supportAddress();
    // Opens a mail to supportAddress with a placeholder subject and body.
    static void SendEmail();
    // Percent-encoded text (UTF-8 bytes; letters, digits and "-_.~" stay), spaces as "%20".
    static std::string MyEscapeURL(std::string_view url);

    // The player record as JSON in "player.json" under the data folder, replacing the file at once.
    // The game keeps its record in the save store; these stay for tools.
    static void SavePlayerData(const UserData& data);
    // The record from that file; a new record (logged) when it is missing or cannot be read.
    static UserData LoadPlayerData();
    static std::string PlayerDataPath();
};

}  // namespace Brasko

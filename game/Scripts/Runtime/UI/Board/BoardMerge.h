#pragma once
// The merge half of the board: what happens once a piece is dropped on another, what the board does
// when an element is discovered, and the board hints. It reaches the board (MainSceneUIController in
// the game) only through IMergeBoard.
//
// A pair whose results the player all knows only flies preview icons of them out of the dropped
// piece and fails. A pair with at least one new result spawns every result piece between the two
// pieces, logs "Found_element" for each new one, discovers them (the catalogue calls the board's
// listener first, which queues the reveal, with the running count of new elements of this merge),
// and takes the two pieces off the board. Results are walked in the order the recipe table gives.

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/Scripts/Core/Enums/ElementHightlightType.h"
#include "game/Scripts/Runtime/DataAssets/ElementsAsset.h"

namespace VeskoSDK::Ads::Runtime::FirebaseServices {
class RemoteConfig;
}

namespace Tolvarin::Runtime::UI {

class ElementEntity;
class IMergeBoard;

class BoardMerge {
  public:
    using ElementHightlightType = Core::Enums::ElementHightlightType;

    static constexpr float kPreviewRise = 0.75f;     // the preview row, above the dropped piece
    static constexpr float kPreviewSpacing = 0.55f;  // between preview icons
    static constexpr float kAvoidPush = 1.0f;        // how far a piece is pushed out of a new avoid area
    static constexpr float kAvoidPushSeconds = 0.15f;

    explicit BoardMerge(IMergeBoard& board) : board(board) {}

    // `root` was dropped on `mergeTarget`; true when it made something new (both pieces are gone).
    bool TryMergeElement(ElementEntity* mergeTarget, ElementEntity* root);
    // `held` was picked up: the icons of the new elements it makes with the pieces on the board start
    // decoding on a worker thread, so the drop that discovers one does not wait for it.
    void PrefetchResultsOf(const ElementEntity& held) const;
    // The catalogue's unlock listener: queues the reveal, then the final-element and rating checks.
    void OnUnlockedElement(int id);
    void CheckFinalElement(int id);
    void ShowRate();
    // Pushes the pieces under the avoid areas one unit towards the board centre.
    void OnIncreaseAvoidArea();

    // Lays out the recipe of a random element the player can make now, highlighted as a hint;
    // false when there is none.
    bool TryHint();
    // Lays out the one or two ingredients of `recipe`, two units apart around a spot near the
    // board centre, reusing plain pieces of them already on the board.
    void HintByRecipe(const std::vector<int>& recipe, ElementHightlightType elementHightlightType);
    bool GetRandomHintRecipe(std::vector<int>& recipe) const;

    // Keeps the remote-config record (the rating triggers); the built-in defaults without one.
    void ReadRemoteConfig();
    int MergeResultCount() const { return mergeResultCount; }

    // Every id is discovered (an empty set counts as known).
    static bool IsAllUnlocked(const DataAssets::IdSet& results);
    // "hint" or "formula" when both pieces carry that highlight, else "free".
    static std::string GetMergeType(const ElementEntity& first, const ElementEntity& second);
    // Slot `index` of a row of `count` preview icons over the world point `origin`.
    static engine::Vec2 PreviewSlot(engine::Vec2 origin, int index, int count);
    // The discovered counts at which the rating prompt comes: each remote value + 6.
    static bool IsRateCount(float discovered,
                            const VeskoSDK::Ads::Runtime::FirebaseServices::RemoteConfig& config);

  private:
    void ShowPreview(const DataAssets::IdSet& results, engine::Vec2 origin) const;

    const VeskoSDK::Ads::Runtime::FirebaseServices::RemoteConfig& Config() const;

    IMergeBoard& board;
    // The analytics service's live record, which lives for the run; null without a service.
    const VeskoSDK::Ads::Runtime::FirebaseServices::RemoteConfig* remoteConfig = nullptr;
    // The new elements found so far by the merge under way; 0 outside a merge.
    int mergeResultCount = 0;
};

}  // namespace Tolvarin::Runtime::UI

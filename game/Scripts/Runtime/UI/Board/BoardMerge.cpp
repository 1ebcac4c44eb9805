/*
 * Decides what a drop leads to and feeds the popup queue with the outcome. TryMergeElement() looks
 * up the pair, then either shows previews or spawns and unlocks the results; each new unlock comes
 * back through OnUnlockedElement() while the merge is still running. That callback reads
 * mergeResultCount, so the count must be raised before the unlock. Hints and avoid-area pushes
 * work on the same board pieces but take no part in this path.
 */
#include "game/Scripts/Runtime/UI/Board/BoardMerge.h"

#include <algorithm>
#include <memory>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/store/SaveStore.h"
#include "engine/tween/TransformTweens.h"
#include "game/Scripts/Core/Interfaces/ICommandHandler.h"
#include "game/Scripts/Runtime/DataAssets/ElementsSO.h"
#include "game/Scripts/Runtime/UI/Board/BoardPieces.h"
#include "game/Scripts/Runtime/UI/Board/ElementArtView.h"
#include "game/Scripts/Runtime/UI/Board/ElementEntity.h"
#include "game/Scripts/Runtime/UI/Board/IMergeBoard.h"
#include "game/Scripts/Runtime/UI/Board/MergeResultFX.h"
#include "game/Scripts/Runtime/UI/Commands/CommandOrder.h"
#include "game/Scripts/Runtime/UI/Commands/ShowNewFinalElementCommand.h"
#include "game/Scripts/Runtime/UI/Commands/ShowRateCommand.h"
#include "game/Scripts/Runtime/UI/Commands/ShowUnlockElementCommand.h"
#include "game/Scripts/Runtime/UI/UIHandlers/NewFinalElementUIHandler.h"
#include "game/Scripts/Utils/Brasko/GameUtils.h"
#include "game/Scripts/Utils/Configs/GameConfig.h"
#include "game/VeskoSDK/Ads/Core/FirebaseService.h"
#include "game/VeskoSDK/Ads/Runtime/FirebaseServices/RemoteConfig.h"

namespace Tolvarin::Runtime::UI {

using DataAssets::ElementsSO;
using VeskoSDK::Ads::Core::EventParameter;
using VeskoSDK::Ads::Core::FirebaseService;
using VeskoSDK::Ads::Core::ParameterName;
using VeskoSDK::Ads::Runtime::FirebaseServices::RemoteConfig;

namespace {

bool IsUnlocked(int id) {
    const std::vector<int>& discovered = ElementsSO::Instance().UnlockedIds();
    return std::find(discovered.begin(), discovered.end(), id) != discovered.end();
}

engine::Vec2 PositionOf(const ElementEntity& piece) {
    return piece.transform()->position().xy();
}

}  // namespace

void BoardMerge::ReadRemoteConfig() {
    FirebaseService* analytics = FirebaseService::Instance();
    remoteConfig = analytics ? analytics->GetRemoteConfig<RemoteConfig>() : nullptr;
}

// Reads through the kept pointer on each call, so changes to the live record are seen. The static
// defaults make it safe to return a reference when there is no record, also before
// ReadRemoteConfig() has run.
const RemoteConfig& BoardMerge::Config() const {
    static const RemoteConfig defaults;
    return remoteConfig ? *remoteConfig : defaults;
}

bool BoardMerge::IsAllUnlocked(const DataAssets::IdSet& results) {
    return std::all_of(results.begin(), results.end(), IsUnlocked);
}

std::string BoardMerge::GetMergeType(const ElementEntity& first, const ElementEntity& second) {
    // Both highlights must match: a hint piece dropped on a formula piece counts as "free", as
    // does a pair with only one highlight.
    if (first.IsHighlight() && second.IsHighlight() && first.HightlightType() == second.HightlightType())
        return first.HightlightType() == ElementHightlightType::Hint ? "hint" : "formula";
    return "free";
}

engine::Vec2 BoardMerge::PreviewSlot(engine::Vec2 origin, int index, int count) {
    // Centres the row on the origin. With three icons, x is -0.55, 0 and 0.55; a single icon sits
    // straight above.
    float x =
        static_cast<float>(index) * kPreviewSpacing - static_cast<float>(count - 1) * kPreviewSpacing * 0.5f;
    return origin + engine::Vec2{x, kPreviewRise};
}

bool BoardMerge::IsRateCount(float discovered, const RemoteConfig& config) {
    // An exact match, not a threshold: a remote value of 10 triggers at 16 discovered and no
    // longer at 17. A remote value with a fraction never matches, since the count is whole.
    return discovered == config.element_show_rate + 6 || discovered == config.element_show_rate_after + 6;
}

void BoardMerge::ShowPreview(const DataAssets::IdSet& results, engine::Vec2 origin) const {
    MergeResultFX* fx = board.PreviewFx();
    if (!fx) return;
    const int count = static_cast<int>(results.size());
    for (int i = 0; i < count; ++i)
        fx->ShowFx(results[static_cast<size_t>(i)], origin, PreviewSlot(origin, i, count));
}

// A false return leaves both pieces on the board, whether the pair has no recipe or makes nothing
// new.
bool BoardMerge::TryMergeElement(ElementEntity* mergeTarget, ElementEntity* root) {
    if (!mergeTarget || !root) return false;
    ElementsSO& catalogue = ElementsSO::Instance();
    const DataAssets::IdSet* found = nullptr;
    if (!catalogue.CanMerge(found, {mergeTarget->Id(), root->Id()}) || !found) return false;
    // Held by value so that the loop below does not go through the catalogue's pointer while
    // unlocks run listeners.
    const DataAssets::IdSet results = *found;
    if (IsAllUnlocked(results)) {
        ShowPreview(results, PositionOf(*root));
        return false;
    }

    // Read before the pieces go back to the pool, while their highlights still describe this drop.
    const std::string mergeType = GetMergeType(*root, *mergeTarget);
    const engine::Vec2 a = PositionOf(*mergeTarget), b = PositionOf(*root);
    const engine::Vec2 middle = (a + b) * 0.5f;
    // Half the distance between the pieces, so results land at random inside the circle that has
    // both pieces on its edge. Pieces at (0, 0) and (2, 0) give the middle (1, 0) and radius 1.
    const float radius = engine::Vec2::Distance(a, middle);
    mergeResultCount = 0;
    for (int id : results) {
        board.Pieces().GetFromPool(middle + engine::Random::InsideUnitCircle() * radius, id);
        // Must be asked before the unlock below, after which every result would look known and
        // neither the event nor the count would happen.
        if (!IsUnlocked(id)) {
            if (FirebaseService* analytics = FirebaseService::Instance())
                analytics->LogEvent("Found_element", {EventParameter(ParameterName::name,
                                                                     catalogue.GetNameById(id).value_or("")),
                                                      EventParameter(ParameterName::item_type, mergeType)});
            // Raised before the unlock because the listener reads it: two new results queue their
            // reveals with 1 and then 2.
            ++mergeResultCount;
        }
        // Known results too: the catalogue ignores them. A new one runs the listeners right here.
        catalogue.UnlockElementById(id);
    }
    // Back to 0 so that an unlock from outside a merge does not carry this merge's count into its
    // reveal.
    mergeResultCount = 0;
    board.Pieces().ReturnPool(mergeTarget);
    board.Pieces().ReturnPool(root);
    return true;
}

void BoardMerge::PrefetchResultsOf(const ElementEntity& held) const {
    const ElementsSO& catalogue = ElementsSO::Instance();
    for (const auto& ref : board.Pieces().OnBoard()) {
        const ElementEntity* piece = ref.Get();
        const DataAssets::IdSet* found = nullptr;
        // Only the held piece itself is left out; a second piece with the same id is still tried,
        // since an element may combine with itself.
        if (!piece || piece == &held || !catalogue.CanMerge(found, {piece->Id(), held.Id()}) || !found)
            continue;
        for (int id : *found)
            if (!IsUnlocked(id)) ElementArtView::PrefetchIcon(held.icon.Get(), id);
    }
}

// Runs inside UnlockElementById(), so during a merge the two source pieces are still on the board.
void BoardMerge::OnUnlockedElement(int id) {
    if (auto* queue = board.CommandQueue())
        queue->AddCommand(std::make_shared<ShowUnlockElementCommand>(
            board.RevealPopup(), id, mergeResultCount, CommandOrder::UnlockElement));
    CheckFinalElement(id);
    ShowRate();
}

void BoardMerge::CheckFinalElement(int id) {
    const std::vector<int>& finals = ElementsSO::Instance().Finals();
    // Elements that are not final end here, before the queue is touched.
    if (std::find(finals.begin(), finals.end(), id) == finals.end()) return;
    auto* queue = board.CommandQueue();
    if (!queue) return;
    UIHandlers::NewFinalElementUIHandler* popup = board.FinalElementPopup();
    queue->AddCommand(
        std::make_shared<ShowNewFinalElementCommand>(popup, popup ? popup->GetCollectionUIHandler() : nullptr,
                                                     std::vector<int>{id}, CommandOrder::NewFinalElement));
}

void BoardMerge::ShowRate() {
    const engine::SaveStore& save = engine::SaveStore::Main();
    // Either saved flag is enough to stop the prompt for good, whatever the discovered count.
    if (save.Load<bool>(GameConfig::IS_RATED, false) || save.Load<bool>(GameConfig::NEVER_RATE, false))
        return;
    float discovered = static_cast<float>(ElementsSO::Instance().UnlockedIds().size());
    if (!IsRateCount(discovered, Config())) return;
    if (Rate::RatePopupController* popup = board.RatePopup())
        if (auto* queue = board.CommandQueue())
            queue->AddCommand(std::make_shared<ShowRateCommand>(popup, CommandOrder::Rate));
}

void BoardMerge::OnIncreaseAvoidArea() {
    const engine::RectTransform* area = board.MergeArea();
    // Without a merge area the world origin serves as the centre.
    const engine::Vec3 centre = area ? area->position() : engine::Vec3{};
    const std::vector<engine::Rect>& areas = board.AvoidAreas();
    for (const auto& ref : board.Pieces().OnBoard()) {
        ElementEntity* piece = ref.Get();
        if (!piece || !piece->IsOverlaps(areas)) continue;
        engine::Vec3 position = piece->transform()->position();
        engine::Vec3 towardsCentre =
            engine::Vec3(centre.x - position.x, centre.y - position.y, 0).Normalized();
        // Moves one step along the unit direction and keeps z. With the centre at (0, 0), a piece
        // at (3, 4) has the direction (-0.6, -0.8) and goes to (2.4, 3.2).
        engine::Tweens::Move(piece->transform(), position + towardsCentre * kAvoidPush, kAvoidPushSeconds);
    }
}

bool BoardMerge::GetRandomHintRecipe(std::vector<int>& recipe) const {
    std::vector<Core::Elements::HiddenElement> hidden = ElementsSO::Instance().GetAllHiddenElement();
    // Checked before drawing an index, as an empty list has none. The recipe is cleared so the
    // caller is not left with an old one.
    if (hidden.empty()) {
        recipe.clear();
        return false;
    }
    recipe = hidden[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(hidden.size())))].recipe;
    return true;
}

bool BoardMerge::TryHint() {
    std::vector<int> recipe;
    if (!GetRandomHintRecipe(recipe)) return false;
    HintByRecipe(recipe, ElementHightlightType::Hint);
    return true;
}

void BoardMerge::HintByRecipe(const std::vector<int>& recipe, ElementHightlightType elementHightlightType) {
    if (recipe.empty()) return;
    std::vector<int> ids = recipe;
    // A recipe of just 5 becomes 5, 5, so two pieces are laid out.
    if (ids.size() == 1) ids.push_back(ids.front());  // an element combined with itself
    const engine::RectTransform* area = board.MergeArea();
    const engine::Vec2 centre = area ? area->position().xy() : engine::Vec2{};
    const engine::Vec2 direction = GameUtils::RandomizeOnCircle();
    // Up to half a unit off the centre, so repeated hints do not all land on one spot.
    const engine::Vec2 middle = centre + engine::Random::InsideUnitCircle() * 0.5f;
    for (size_t i = 0; i < ids.size() && i < 2; ++i) {
        // The two pieces go to opposite sides of the middle: with direction (1, 0) and middle (0,
        // 0) they land at (-1, 0) and (1, 0). Ids after the second are ignored.
        const engine::Vec2 spot = middle + direction * (i == 0 ? -1.0f : 1.0f);
        // A piece found here is moved to its spot; only when there is none does the pool supply
        // one, already placed.
        ElementEntity* piece = board.Pieces().GetInOutPoolWithID(ids[i]);
        if (piece)
            piece->transform()->SetPosition({spot.x, spot.y, 0});
        else
            piece = board.Pieces().GetFromPool(spot, ids[i]);
        // One ingredient that cannot be had does not stop the other from being shown.
        if (!piece) continue;
        piece->Highlight(elementHightlightType);
        BoardPieces::SetToHighestLayer(piece);
    }
}

}  // namespace Tolvarin::Runtime::UI

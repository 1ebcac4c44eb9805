#pragma once
// What BoardMerge needs of the board it merges on: the pieces, the board rectangle, the popup queue,
// the avoid areas, and the views a merge shows: the preview of known results, the reveal of a new
// element, the final-element popup and the rating prompt.
// MainSceneUIController is the board of the game; a test may build one of these parts alone.

#include <vector>

#include "engine/core/Math.h"

namespace engine {
class RectTransform;
}
namespace Tolvarin::Core::Interfaces {
class ICommandHandler;
}
namespace Tolvarin::Runtime::UI::UIHandlers {
class NewFinalElementUIHandler;
class UnlockedElementUIHandler;
}  // namespace Tolvarin::Runtime::UI::UIHandlers
namespace Tolvarin::Runtime::UI::Rate {
class RatePopupController;
}

namespace Tolvarin::Runtime::UI {

class BoardPieces;
class MergeResultFX;

class IMergeBoard {
  public:
    virtual ~IMergeBoard() = default;

    // The pieces on the board and the free ones.
    virtual BoardPieces& Pieces() = 0;
    // The rectangle the pieces lie on (its centre is the board's); null once it is gone.
    virtual const engine::RectTransform* MergeArea() const = 0;
    // Where popups are queued; null without a queue.
    virtual Core::Interfaces::ICommandHandler* CommandQueue() const = 0;
    // The world rectangles pieces are kept out of.
    virtual const std::vector<engine::Rect>& AvoidAreas() const = 0;
    // The preview of results the player knows; null shows none.
    virtual MergeResultFX* PreviewFx() const = 0;
    // The reveal popup a queued discovery shows; null when there is none.
    virtual UIHandlers::UnlockedElementUIHandler* RevealPopup() const = 0;
    // The popup a new final element opens, with its sticker book; null when there is none.
    virtual UIHandlers::NewFinalElementUIHandler* FinalElementPopup() const = 0;
    // The rating prompt a rating count queues; null when there is none.
    virtual Rate::RatePopupController* RatePopup() const = 0;
};

}  // namespace Tolvarin::Runtime::UI

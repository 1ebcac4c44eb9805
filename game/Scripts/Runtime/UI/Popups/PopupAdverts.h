#pragma once
// What a popup asks of the advert layer: the bottom MREC while it is open and a rewarded advert.
// The game's calls go to AdManager::Instance() (nothing happens without one); a test hands a popup a
// recording subclass instead.

#include <functional>
#include <string>

namespace Tolvarin::Runtime::UI {

class PopupAdverts {
  public:
    virtual ~PopupAdverts() = default;

    virtual void ShowBottomMrec();
    virtual void UndoMrecState();
    // `successCallback` runs on the main thread once the reward is earned; nothing runs otherwise.
    virtual void ShowReward(std::function<void()> successCallback, const std::string& placement,
                            const std::string& reward);
};

}  // namespace Tolvarin::Runtime::UI

#pragma once
// One request for the permission to post notifications, as the service hands it out: its status
// is "pending" until the answer comes (in a later frame), then the answer. The stand-in answers it;
// the game polls `Status()` once a frame. Safe from any thread.

#include <atomic>

#include "platform/notifications/NotificationTypes.h"

namespace platform::notifications {

class PermissionRequest {
  public:
    PermissionStatus Status() const { return status_.load(); }
    void Answer(PermissionStatus status) { status_.store(status); }

  private:
    std::atomic<PermissionStatus> status_{PermissionStatus::RequestPending};
};

}  // namespace platform::notifications

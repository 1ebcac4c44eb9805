#pragma once
// Cooperative cancellation for async tasks. A CancellationTokenSource hands out tokens; cancelling
// the source is seen by every token it made, from any thread. A default token can never be cancelled.

#include <atomic>
#include <memory>

namespace engine {

class CancellationToken {
  public:
    CancellationToken() = default;
    bool IsCancellationRequested() const { return flag_ && flag_->load(std::memory_order_acquire); }
    bool CanBeCanceled() const { return static_cast<bool>(flag_); }

  private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<std::atomic<bool>> flag) : flag_(std::move(flag)) {}
    std::shared_ptr<std::atomic<bool>> flag_;
};

class CancellationTokenSource {
  public:
    CancellationTokenSource() : flag_(std::make_shared<std::atomic<bool>>(false)) {}
    CancellationToken Token() const { return CancellationToken(flag_); }
    void Cancel() { flag_->store(true, std::memory_order_release); }
    bool IsCancellationRequested() const { return flag_->load(std::memory_order_acquire); }

  private:
    std::shared_ptr<std::atomic<bool>> flag_;
};

}  // namespace engine

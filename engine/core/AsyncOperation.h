#pragma once
// Progress of an asynchronous scene load. Loading reaches 0.9 and holds there while
// allowSceneActivation is false; once allowed, the scene activates at the end of a frame, progress
// becomes 1 and `completed` is raised.

#include <string>

#include "engine/core/Event.h"

namespace engine {

class AsyncOperation {
  public:
    explicit AsyncOperation(std::string sceneName) : sceneName_(std::move(sceneName)) {}
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;
    const std::string& sceneName() const { return sceneName_; }
    Event<> completed;

  private:
    friend class Engine;
    std::string sceneName_;
    float progress_ = 0;
    bool done_ = false;
};

}  // namespace engine

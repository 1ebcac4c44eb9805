#pragma once
// A hide animation, looked up on an object instead of naming the class that plays it.

namespace Tolvarin::Core::Interfaces {

class IHideable {
  public:
    virtual ~IHideable() = default;
    virtual void Hide() = 0;
};

}  // namespace Tolvarin::Core::Interfaces

#pragma once
// A show animation, looked up on an object instead of naming the class that plays it.

namespace Tolvarin::Core::Interfaces {

class IShowable {
  public:
    virtual ~IShowable() = default;
    virtual void Show() = 0;
};

}  // namespace Tolvarin::Core::Interfaces

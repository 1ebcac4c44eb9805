#pragma once
// A registry call with a wrong argument, naming the argument like the set-up code expects: a set-up
// fault, not something the game recovers from.

#include <stdexcept>
#include <string>
#include <utility>

class ServiceArgumentException : public std::invalid_argument {
  public:
    ServiceArgumentException(const std::string& message, std::string paramName)
        : std::invalid_argument(message), paramName_(std::move(paramName)) {}
    const std::string& paramName() const { return paramName_; }

  private:
    std::string paramName_;
};

#pragma once
// A time span in the invariant text form analytics receive for play times:
// [-][d.]hh:mm:ss[.fffffff] — days and a point only from one day up, seven fraction digits (100 ns
// ticks, truncated toward zero) only when the fraction is not zero.

#include <chrono>
#include <string>

class TimeSpanText {
  public:
    static std::string Invariant(std::chrono::nanoseconds span);
};

#pragma once
// Repair of text handed to a stand-in SDK. The real SDKs take any bytes, but the records are JSON,
// which holds only UTF-8: text that is not valid UTF-8 has each ill-formed sequence replaced by one
// U+FFFD (the maximal-subpart rule of the Unicode standard), so a caller's bad bytes never turn into
// an exception.

#include <string>
#include <string_view>

namespace platform {

class Utf8 {
  public:
    static bool IsValid(std::string_view text);
    // `text` itself when it is valid, else its repaired copy.
    static std::string Repaired(std::string_view text);
};

}  // namespace platform

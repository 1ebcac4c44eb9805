#pragma once
// One remote-config value as the client hands it out: its source and its text, read as the type the
// caller asks for. Reading text that is not fully a number or a boolean throws AnalyticsError, as
// the real client does.
//   number:  the whole text in the C locale's form ('.' as the separator, e.g. "45.5", "-1e3")
//   boolean: "true", "false", "1" or "0", in any case

#include <string>

#include "platform/analytics/AnalyticsTypes.h"

namespace platform::analytics {

class ConfigValue {
  public:
    ConfigValue(ValueSource source, std::string text) : source_(source), text_(std::move(text)) {}

    ValueSource source() const { return source_; }
    double AsDouble() const;
    bool AsBool() const;
    const std::string& AsString() const { return text_; }

  private:
    ValueSource source_;
    std::string text_;
};

}  // namespace platform::analytics

/*
 * Vets text by running nlohmann's event parser over it with a handler that keeps only a nesting
 * count, then turns the outcome into a Fault and a Fault into words.
 */
#include "engine/core/JsonText.h"

#include <fmt/format.h>

namespace engine {
namespace {

// Walks the text as parse events only, stopping at the first level past the limit.
class DepthCheck {
  public:
    using Json = nlohmann::json;

    bool null() { return true; }
    bool boolean(bool) { return true; }
    bool number_integer(Json::number_integer_t) { return true; }
    bool number_unsigned(Json::number_unsigned_t) { return true; }
    bool number_float(Json::number_float_t, const Json::string_t&) { return true; }
    bool string(Json::string_t&) { return true; }
    bool binary(Json::binary_t&) { return true; }
    bool start_object(std::size_t) { return Enter(); }
    bool key(Json::string_t&) { return true; }
    bool end_object() { return Leave(); }
    bool start_array(std::size_t) { return Enter(); }
    bool end_array() { return Leave(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

    bool tooDeep() const { return tooDeep_; }

  private:
    bool Enter() {
        // Returning false makes sax_parse stop and return false. The 64th open level still passes
        // (64 <= 64); the 65th sets tooDeep_ and ends the walk.
        if (++depth_ <= JsonText::kMaxDepth) return true;
        tooDeep_ = true;
        return false;
    }
    bool Leave() {
        --depth_;
        return true;
    }

    int depth_ = 0;
    bool tooDeep_ = false;
};

}  // namespace

JsonText::Fault JsonText::Check(std::string_view text) {
    DepthCheck check;
    if (nlohmann::json::sax_parse(text, &check)) return Fault::None;
    // A false result comes from a syntax error or from Enter, and tooDeep_ tells which. Text
    // broken after the 65th level still reports TooDeep, because the parser never gets that far.
    return check.tooDeep() ? Fault::TooDeep : Fault::NotJson;
}

std::string JsonText::Describe(Fault fault) {
    switch (fault) {
        case Fault::None:
            return "";
        case Fault::NotJson:
            return "not valid JSON";
        case Fault::TooDeep:
            return fmt::format("nested deeper than {} levels", kMaxDepth);
    }
    return "";
}

}  // namespace engine

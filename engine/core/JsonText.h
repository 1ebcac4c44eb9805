#pragma once
// JSON parsed from text that comes from outside the program: a save, a settings or simulation file,
// a content asset. The parser itself is iterative, but printing, copying and comparing a value recurse
// once per level of nesting, so a hand-made file nested a hundred thousand levels deep would run any
// of them out of stack. Text nested deeper than kMaxDepth is therefore refused before any tree is
// built, exactly like text that is not JSON. No real file of ours comes near the limit.

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class JsonText {
  public:
    // Levels of arrays and objects, the outermost one counting as 1.
    static constexpr int kMaxDepth = 64;

    enum class Fault { None, NotJson, TooDeep };

    // What is wrong with `text`, without building anything.
    static Fault Check(std::string_view text);
    // "not valid JSON", "nested deeper than 64 levels"; empty for Fault::None.
    static std::string Describe(Fault fault);

    // The value of `text`, or a discarded value (is_discarded()) when Check finds a fault; `fault`,
    // when given, tells which.
    template <typename Json = nlohmann::json>
    static Json Parse(std::string_view text, Fault* fault = nullptr) {
        const Fault found = Check(text);
        if (fault) *fault = found;
        if (found != Fault::None) return Json(Json::value_t::discarded);
        return Json::parse(text, nullptr, /*allow_exceptions=*/false);
    }
};

}  // namespace engine

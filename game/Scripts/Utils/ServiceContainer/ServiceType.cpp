/*
 * Turns a type name as written in its declaration into a dotted full name and the part after its
 * last dot.
 */
#include "game/Scripts/Utils/ServiceContainer/ServiceType.h"

ServiceType::ServiceType(const std::type_info& id, std::string_view qualifiedName) : id_(id) {
    // "::Tolvarin :: Core::X" (as the preprocessor may spell it) reads "Tolvarin.Core.X".
    std::string dotted;
    for (size_t i = 0; i < qualifiedName.size(); ++i) {
        char c = qualifiedName[i];
        if (c == ' ') continue;
        if (c == ':' && i + 1 < qualifiedName.size() && qualifiedName[i + 1] == ':') {
            // A leading "::" adds no dot, because nothing precedes it.
            if (!dotted.empty()) dotted += '.';
            // Moves onto the second colon, which the loop's own increment then passes.
            ++i;
            continue;
        }
        dotted += c;
    }
    fullName_ = dotted;
    auto lastDot = dotted.rfind('.');
    shortName_ = lastDot == std::string::npos ? dotted : dotted.substr(lastDot + 1);
}

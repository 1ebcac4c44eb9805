#include "platform/common/Utf8.h"

namespace platform {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// The length of the well-formed sequence at `at`, or 0 when it is ill-formed; `consumed` is then the
// length of its maximal subpart (at least 1), which one replacement character stands for.
size_t SequenceAt(std::string_view text, size_t at, size_t& consumed) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    consumed = 1;
    if (lead < 0x80) return 1;
    size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // no overlong forms
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;  // nothing past U+10FFFF
    } else {
        return 0;
    }
    for (size_t i = 1; i < length; ++i) {
        if (at + i >= text.size()) return 0;
        const unsigned char c = byte(at + i);
        if (i == 1 ? (c < low || c > high) : (c < 0x80 || c > 0xBF)) return 0;
        consumed = i + 1;
    }
    return length;
}

}  // namespace

bool Utf8::IsValid(std::string_view text) {
    size_t consumed = 0;
    for (size_t at = 0; at < text.size();) {
        const size_t length = SequenceAt(text, at, consumed);
        if (length == 0) return false;
        at += length;
    }
    return true;
}

std::string Utf8::Repaired(std::string_view text) {
    if (IsValid(text)) return std::string(text);
    std::string out;
    out.reserve(text.size() + 8);
    size_t consumed = 0;
    for (size_t at = 0; at < text.size();) {
        const size_t length = SequenceAt(text, at, consumed);
        if (length == 0) {
            out += kReplacement;
            at += consumed;
        } else {
            out.append(text, at, length);
            at += length;
        }
    }
    return out;
}

}  // namespace platform

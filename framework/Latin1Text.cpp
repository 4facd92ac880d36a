#include "framework/Latin1Text.h"

namespace fw {

std::string Latin1FromUtf8(std::string_view utf8)
{
    const auto byte = [&](std::size_t i) { return i < utf8.size() ? static_cast<unsigned char>(utf8[i]) : 0u; };
    const auto continues = [&](std::size_t i) { return (byte(i) & 0xC0u) == 0x80u; };
    std::string text;
    text.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned lead = byte(i);
        // The sequence's length by its lead byte (C0 and C1 would be overlong: no UTF-8).
        const std::size_t length = lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3 : lead >= 0xF0 && lead <= 0xF4 ? 4 : 1;
        bool whole = length > 1;
        for (std::size_t k = 1; k < length; ++k)
            whole = whole && continues(i + k);
        if (!whole) {
            text += static_cast<char>(lead);
            ++i;
            continue;
        }
        // Two bytes hold U+0080 to U+07FF, of which only up to U+00FF is Latin-1.
        const unsigned code = length == 2 ? ((lead & 0x1Fu) << 6) | (byte(i + 1) & 0x3Fu) : 0x100u;
        text += code <= 0xFF ? static_cast<char>(code) : '?';
        i += length;
    }
    return text;
}

std::string Utf8FromLatin1(std::string_view latin1)
{
    std::string text;
    text.reserve(latin1.size());
    for (const char c : latin1) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            text += c;
        } else {
            text += static_cast<char>(0xC0 | (byte >> 6));
            text += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return text;
}

} // namespace fw

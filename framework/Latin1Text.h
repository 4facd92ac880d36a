#pragma once
// The layout's texts, the messages the windows show and the drawings' texts are Latin-1, one
// byte a character; paths and file names are UTF-8. A path put into such a text goes through
// these conversions, so "Brücke" reads as itself and not as its UTF-8 bytes.
#include <string>
#include <string_view>

namespace fw {

// `utf8` as Latin-1: a character beyond Latin-1 becomes '?'; a byte that begins no UTF-8
// sequence (a POSIX name in another encoding) is kept as it is.
std::string Latin1FromUtf8(std::string_view utf8);
// `latin1` as UTF-8, for what carries UTF-8 (standard output, SVG).
std::string Utf8FromLatin1(std::string_view latin1);

} // namespace fw

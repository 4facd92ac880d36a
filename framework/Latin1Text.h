#pragma once
// The layout's texts, the form's and the drawings' texts are Latin-1, one byte a character;
// paths, file names and every message (fw::Ui) are UTF-8. A text that crosses from one to the
// other goes through these conversions, so "Brücke" reads as itself and not as its bytes.
#include <string>
#include <string_view>

namespace fw {

// `utf8` as Latin-1: a character beyond Latin-1 becomes '?'; a byte that begins no UTF-8
// sequence (a POSIX name in another encoding) is kept as it is.
std::string Latin1FromUtf8(std::string_view utf8);
// `latin1` as UTF-8, for what carries UTF-8 (messages, standard output, SVG).
std::string Utf8FromLatin1(std::string_view latin1);

} // namespace fw

// A UTF-8 path made Latin-1 for a message or a drawing's text, and a Latin-1 text made UTF-8.
#include "framework/Latin1Text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Latin1Text, Utf8BecomesLatin1WithAQuestionMarkBeyondAndStrayBytesKept)
{
    struct Case {
        std::string utf8;
        std::string latin1;
    };
    for (const Case& c : {
             Case{"C:\\beam.inp", "C:\\beam.inp"},
             Case{"Br\xc3\xbc" "cke/Tr\xc3\xa4ger \xc3\xbf\xc2\xa0", "Br\xfc" "cke/Tr\xe4ger \xff\xa0"},
             Case{"\xce\xa9 \xe2\x80\x93 \xf0\x9f\x8c\x89.pdf", "? ? ?.pdf"},  // Greek, a dash, an emoji
             Case{"caf\xe9.inp", "caf\xe9.inp"},                             // a Latin-1 name on POSIX
             Case{"\xc3", "\xc3"},                                           // cut short
             Case{"\xc0\xaf\xe2\x80", "\xc0\xaf\xe2\x80"},                   // overlong, and cut short
         })
        EXPECT_EQ(fw::Latin1FromUtf8(c.utf8), c.latin1) << c.utf8;
}

// What standard output and SVG carry: every Latin-1 text comes back whole.
TEST(Latin1Text, Latin1BecomesUtf8AndBackWhole)
{
    std::string every;
    for (int byte = 1; byte < 256; ++byte)
        every += static_cast<char>(byte);
    EXPECT_EQ(fw::Utf8FromLatin1("Br\xfc" "cke \xb2"), "Br\xc3\xbc" "cke \xc2\xb2");
    EXPECT_EQ(fw::Latin1FromUtf8(fw::Utf8FromLatin1(every)), every);
}

} // namespace

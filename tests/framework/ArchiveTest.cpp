#include "framework/Archive.h"
#include "framework/Errors.h"

#include <gtest/gtest.h>

#include <string>

using fw::Archive;

namespace {
std::string Bytes(std::initializer_list<int> values)
{
    std::string s;
    for (int v : values)
        s.push_back(static_cast<char>(v));
    return s;
}
} // namespace

TEST(Archive, IntAndDoubleAreLittleEndian)
{
    Archive out = Archive::ForStoring();
    out.WriteInt(-2);
    out.WriteDouble(1.0);
    EXPECT_EQ(out.Bytes(), Bytes({0xFE, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F}));
    Archive in = Archive::ForLoading(out.Bytes());
    EXPECT_EQ(in.ReadInt(), -2);
    EXPECT_EQ(in.ReadDouble(), 1.0);
    EXPECT_TRUE(in.AtEnd());
}

TEST(Archive, TextLengthFormsRoundTrip)
{
    struct Case { std::size_t length; std::string prefix; };
    const Case cases[] = {
        {0, Bytes({0x00})},
        {1, Bytes({0x01})},
        {254, Bytes({0xFE})},
        {255, Bytes({0xFF, 0xFF, 0x00})},
        {300, Bytes({0xFF, 0x2C, 0x01})},
        {0xFFFD, Bytes({0xFF, 0xFD, 0xFF})},
        {0xFFFE, Bytes({0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00})},
        {70000, Bytes({0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00})},
    };
    for (const Case& c : cases) {
        const std::string text(c.length, 'a');
        Archive out = Archive::ForStoring();
        out.WriteText(text);
        ASSERT_EQ(out.Bytes().size(), c.prefix.size() + c.length) << c.length;
        EXPECT_EQ(out.Bytes().substr(0, c.prefix.size()), c.prefix) << c.length;
        Archive in = Archive::ForLoading(out.Bytes());
        EXPECT_EQ(in.ReadText(), text) << c.length;
        EXPECT_TRUE(in.AtEnd());
    }
}

TEST(Archive, WideTextIsNarrowedOnReading)
{
    // 0xFF 0xFFFE marks 2-byte characters; the length (5) follows in the short form. Characters
    // up to 0x00FF keep their code, the rest become '?'.
    Archive in = Archive::ForLoading(
        Bytes({0xFF, 0xFE, 0xFF, 0x05, 'S', 0, 0xE9, 0x00, 0x3A, 0x04, 0xFF, 0x00, 0x00, 0x01, 0x00}));
    EXPECT_EQ(in.ReadText(), std::string("S\xE9?\xFF?"));
    EXPECT_EQ(in.ReadText(), "") << "a second text follows";
}

TEST(Archive, WideTextWithLongLength)
{
    std::string bytes = Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0x2C, 0x01});
    for (int i = 0; i < 300; ++i)
        bytes += Bytes({'D', 0});
    Archive in = Archive::ForLoading(bytes);
    EXPECT_EQ(in.ReadText(), std::string(300, 'D'));
}

TEST(Archive, ASecondWideMarkerIsRefused)
{
    // Marked twice, then bytes that any other reading of the second marker (a marker again, a
    // length of 0xFFFE, or the lead-in of a 4-byte length) would take as a whole text.
    std::string bytes = Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFE, 0xFF, 0x01, 0x00, 0x00, 0x00});
    bytes += std::string(2 * 0xFFFE, 'a');
    Archive in = Archive::ForLoading(bytes);
    EXPECT_THROW(in.ReadText(), fw::ArchiveError);
}

TEST(Archive, ReadingPastTheEndIsAnArchiveError)
{
    Archive out = Archive::ForStoring();
    out.WriteInt(7);
    out.WriteDouble(2.5);
    out.WriteText("abc");
    const std::string whole = out.Bytes();
    for (std::size_t cut = 0; cut < whole.size(); ++cut) {
        Archive in = Archive::ForLoading(whole.substr(0, cut));
        EXPECT_THROW(
            {
                in.ReadInt();
                in.ReadDouble();
                in.ReadText();
            },
            fw::ArchiveError)
            << "cut at " << cut;
    }
}

TEST(Archive, DeclaredLengthBeyondTheFileFailsBeforeAllocating)
{
    // 0xFF 0xFFFF then 0xFFFFFFF0 characters: far more than the file holds.
    for (const std::string& bytes : {Bytes({0xFF, 0xFF, 0xFF, 0xF0, 0xFF, 0xFF, 0xFF}),
                                     Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xF0, 0xFF, 0xFF, 0xFF}),
                                     Bytes({0x05, 'a', 'b'})}) {
        Archive in = Archive::ForLoading(bytes);
        EXPECT_THROW(in.ReadText(), fw::ArchiveError);
    }
}

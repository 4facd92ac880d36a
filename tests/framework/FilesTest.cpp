#include "framework/Errors.h"
#include "framework/FileNames.h"
#include "framework/Files.h"
#include "framework/Folder.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#ifdef _WIN32
#include <thread>
#include <windows.h>
#undef ReplaceFile  // the Windows macro would rename ours
#endif

TEST(TextFileReader, LinesEndAtLineFeedAndDropCarriageReturn)
{
    TempFolder folder;
    folder.Write("a.txt", std::string("one\r\ntwo\nthr\0ee\r\rfour", 21));
    auto reader = fw::TextFileReader::Open(folder.File("a.txt"));
    ASSERT_TRUE(reader);
    std::string line;
    ASSERT_TRUE(reader->ReadLine(line));
    EXPECT_EQ(line, "one");
    ASSERT_TRUE(reader->ReadLine(line));
    EXPECT_EQ(line, "two");
    ASSERT_TRUE(reader->ReadLine(line));
    EXPECT_EQ(line, std::string("thr\0ee\r\rfour", 12)) << "a CR not before LF stays";
    EXPECT_FALSE(reader->ReadLine(line));
    EXPECT_EQ(line, "");
    reader->SeekToBegin();
    ASSERT_TRUE(reader->ReadLine(line));
    EXPECT_EQ(line, "one");
}

TEST(TextFileReader, LongLinesKeepTheirStartAndMissingFiles)
{
    TempFolder folder;
    const std::string longLine(200000, 'x');
    const std::string atLimit(fw::kMaxLineBytes, 'y');
    folder.Write("b.txt", longLine + "\n\n" + atLimit + "\r\nend");
    auto reader = fw::TextFileReader::Open(folder.File("b.txt"));
    ASSERT_TRUE(reader);
    std::string line;
    ASSERT_TRUE(reader->ReadLine(line));
    EXPECT_EQ(line, longLine.substr(0, fw::kMaxLineBytes)) << "the rest of the line is skipped";
    ASSERT_TRUE(reader->ReadLine(line));
    EXPECT_EQ(line, "");
    ASSERT_TRUE(reader->ReadLine(line));
    EXPECT_EQ(line, atLimit) << "the CR at the limit is still dropped";
    ASSERT_TRUE(reader->ReadLine(line));
    EXPECT_EQ(line, "end");
    EXPECT_FALSE(reader->ReadLine(line));

    // A reader limited in bytes sees the file end there.
    auto limited = fw::TextFileReader::Open(folder.File("b.txt"), {fw::kMaxLineBytes, 100});
    ASSERT_TRUE(limited);
    ASSERT_TRUE(limited->ReadLine(line));
    EXPECT_EQ(line, longLine.substr(0, 100));
    EXPECT_FALSE(limited->ReadLine(line));
    EXPECT_FALSE(fw::TextFileReader::Open(folder.File("missing.txt")));
    EXPECT_FALSE(fw::TextFileReader::Open(folder.Path()));
}

TEST(ReplaceFile, WritesWholeFileOrLeavesTheOldOne)
{
    TempFolder folder;
    fw::ReplaceFile(folder.File("layout"), "first");
    EXPECT_EQ(folder.Read("layout"), "first");
    fw::ReplaceFile(folder.File("layout"), "second");
    EXPECT_EQ(folder.Read("layout"), "second");
    EXPECT_THROW(fw::ReplaceFile(folder.File("no-such-folder/layout"), "x"), fw::FileError);
    std::filesystem::create_directory(folder.File("dir"));
    EXPECT_THROW(fw::ReplaceFile(folder.File("dir"), "x"), fw::FileError);
    // Nothing but the layout and the folder is left behind.
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        ++entries;
    EXPECT_EQ(entries, 2);
}

TEST(OutputFile, CannotCreateOverAFolder)
{
    TempFolder folder;
    std::filesystem::create_directory(folder.File("tendsect.dat"));
    EXPECT_FALSE(fw::OutputFile::Create(folder.File("tendsect.dat")));
    auto file = fw::OutputFile::Create(folder.File("strand.dat"));
    ASSERT_TRUE(file);
    EXPECT_TRUE(file->Write("0 \r\n"));
    EXPECT_TRUE(file->Close());
    EXPECT_EQ(folder.Read("strand.dat"), "0 \r\n");
}

namespace {

namespace fs = std::filesystem;

fs::path Utf8Path(const std::string& utf8) { return fs::path(std::u8string(utf8.begin(), utf8.end())); }

} // namespace

// The folders engineers' paths name: letters no ANSI code page spells, a path past the old
// 260-character limit, and on Windows the \\?\ form. Each is written through and read back,
// and the file stands under the name given, not a mangled one.
TEST(Folder, EveryPathFormIsWrittenAndReadUnderTheNameGiven)
{
    TempFolder root;
    std::string longPath = root.Path();
    while (longPath.size() < 300)
        longPath += std::string(50, 'l') + static_cast<char>(fs::path::preferred_separator);
    struct Case {
        std::string made;    // the folder as created
        std::string opened;  // the folder as the program is given it
    };
    std::vector<Case> cases = {{root.File("Most p\xC5\x99" "es Br\xC3\xBC" "cke"), root.File("Most p\xC5\x99" "es Br\xC3\xBC" "cke")},
                               {longPath, longPath}};
#ifdef _WIN32
    cases.push_back({root.File("verbatim"), "\\\\?\\" + fw::AbsolutePath(root.File("verbatim"))});
#endif
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opened);
        fs::create_directories(Utf8Path(c.made));
        fw::Folder folder(c.opened);
        ASSERT_TRUE(folder.IsOpen());
        std::optional<fw::OutputFile> out = fw::OutputFile::Create(folder, "input.inp");
        ASSERT_TRUE(out);
        EXPECT_TRUE(out->Write("layout"));
        EXPECT_TRUE(out->Close());
        EXPECT_EQ(folder.ReadWhole("input.inp", 100), "layout");
        std::ifstream in(Utf8Path(c.made) / "input.inp", std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "layout");
    }
}

#ifdef _WIN32
// A reader (an editor, a virus scanner) holding input.inp open without delete sharing makes a
// replace fail for as long as it holds it; a short hold is waited out instead of reported.
TEST(ReplaceFile, WaitsOutAReaderThatHoldsTheFileBriefly)
{
    TempFolder folder;
    folder.Write("input.inp", "old");
    const std::wstring path = Utf8Path(folder.File("input.inp")).wstring();
    HANDLE reader = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(reader, INVALID_HANDLE_VALUE);
    std::thread release([reader] {
        ::Sleep(300);
        ::CloseHandle(reader);
    });
    EXPECT_NO_THROW(fw::ReplaceFile(folder.File("input.inp"), "new"));
    release.join();
    EXPECT_EQ(folder.Read("input.inp"), "new");
}
#endif

// A plain name is one entry of its folder on Linux and on Windows alike; every other spelling is
// a way to another folder, a device or a stream on one of them.
TEST(FileNames, APlainNameStaysInItsFolderOnEverySystem)
{
    for (const char* name : {"input.inp", "dgn.dat", "input.inp.kept12", "~tpg0.t", "Brücke 2.inp", "a..b", ".profile",
                             "COM10", "CONSOLE.txt", "NULL", "lpt"})
        EXPECT_TRUE(fw::IsPlainName(name)) << name;
    const std::string tooLong(fw::kMaxNameBytes + 1, 'a');
    for (const std::string& name : std::vector<std::string>{
             "", ".", "..", "../out", "a/b", "/home/x", "..\\out", "a\\b", "C:", "C:x", "c:\\x", "\\\\?\\C:\\x",
             "\\\\server\\share", "dgn.dat:stream", "dgn.dat::$DATA", "CON", "con", "Nul.txt", "AUX.dat", "prn",
             "COM1", "lpt9.inp", "COM\xC2\xB9", "CONIN$", "NUL .txt", "input.inp.", "input.inp ", "a*b", "a?b",
             "a\"b", "a<b", "a>b", "a|b", std::string("a\0b", 3), "tab\tname", "line\nend", tooLong})
        EXPECT_FALSE(fw::IsPlainName(name)) << ::testing::PrintToString(name);
    EXPECT_TRUE(fw::IsPlainName(std::string(fw::kMaxNameBytes, 'a')));
}

#ifdef _WIN32
// On Windows a name that is not plain reaches a device, a stream or another folder: the file
// layer refuses it whatever path it comes in (a dialog, the command line, the recent files).
TEST(FileNames, WindowsRefusesDevicesStreamsAndOtherFolders)
{
    TempFolder folder;
    folder.Write("layout.inp", "layout");
    for (const char* name : {"CON", "nul.inp", "COM1", "layout.inp:stream", "layout.inp::$DATA", "layout.inp."}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(fw::ReadWholeFile(folder.File(name)));
        EXPECT_THROW(fw::ReplaceFile(folder.File(name), "x"), fw::FileError);
    }
    EXPECT_EQ(folder.Read("layout.inp"), "layout");
}
#endif

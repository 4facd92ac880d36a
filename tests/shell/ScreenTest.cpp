// The toolkit-free rules the screen follows: dialog units, the input limit, titles, message
// texts and the recent-file list.
#include "shell/RecentFileList.h"
#include "shell/Screen.h"

#include "support/CurrentFolder.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

TEST(DialogUnits, ScaleWithTheFont)
{
    // Base units 6 x 13 (an alphabet 286 px wide): the form's 471 x 267 units.
    const shell::DialogUnits small = shell::DialogUnits::OfFont(286, 13);
    EXPECT_EQ(small.BaseX(), 6);
    EXPECT_EQ(small.ToPixels(471, 267, 11, 14), (shell::PixelRect{707, 434, 17, 23}));
    // Twice the font, twice the form (to within the rounding of the base units).
    const shell::DialogUnits large = shell::DialogUnits::OfFont(572, 26);
    EXPECT_EQ(large.BaseX(), 11);
    EXPECT_EQ(large.ToPixels(471, 267, 11, 14), (shell::PixelRect{1295, 868, 30, 46}));
    // Degenerate metrics never give a zero unit.
    EXPECT_EQ(shell::DialogUnits::OfFont(0, 0).ToPixels(4, 8, 4, 8), (shell::PixelRect{1, 1, 1, 1}));
}

TEST(InputLimit, HoldsTypingButLetsALongerProgramTextShrink)
{
    struct Case { int limit; const char* before; const char* after; bool accepted; };
    const Case cases[] = {
        {1, "", "S", true},      // typing into an empty cell
        {1, "S", "SD", false},   // a second character
        {1, "", "SD", false},    // pasting two characters
        {1, "S", "D", true},     // replacing the character
        {1, "SDX", "SD", true},  // shortening a longer text the program set
        {1, "SD", "SD", true},   // which the box holds as it is
        {1, "SD", "XY", false},  // but not replacing it by another long one
        {0, "5", "12345", true}, // no limit
    };
    for (const Case& c : cases)
        EXPECT_EQ(shell::AcceptsInput(c.limit, c.before, c.after), c.accepted)
            << c.limit << " '" << c.before << "' -> '" << c.after << "'";
}

TEST(ScreenTexts, TitlesAndLineBreaks)
{
    EXPECT_EQ(shell::FrameTitle("Untitled"), "Untitled - Tendra Pattern Generator");
    EXPECT_EQ(shell::SaveChangesQuestion("/work/girder.inp"), "Save changes to /work/girder.inp?");
    EXPECT_EQ(shell::SaveChangesQuestion("/work/Br\xc3\xbc" "cke \xce\xa9.inp"), "Save changes to /work/Br\xc3\xbc" "cke \xce\xa9.inp?");
    const std::string message = "one\r\ntwo\rthree\nfour\n";
    EXPECT_EQ(shell::OneLine(message), "one two three four ");
    EXPECT_EQ(shell::WithLineFeeds(message), "one\ntwo\nthree\nfour\n");
}

TEST(RecentFileList, KeepsFourFilesMostRecentFirst)
{
    TempFolder folder;
    const auto file = [&](const char* name) { return folder.File(name); };
    shell::RecentFileList list;
    for (const char* name : {"a", "b", "c", "d", "e"})
        list.Add(file(name));
    EXPECT_EQ(list.Entries(), (std::vector<std::string>{file("e"), file("d"), file("c"), file("b")}));
    list.Add(file("c"));  // moves up instead of appearing twice
    EXPECT_EQ(list.Entries(), (std::vector<std::string>{file("c"), file("e"), file("d"), file("b")}));
    list.Remove(1);
    EXPECT_EQ(list.Entries(), (std::vector<std::string>{file("c"), file("d"), file("b")}));
    const unsigned revision = list.Revision();
    list.Remove(7);
    EXPECT_EQ(list.Revision(), revision);

    // A relative path is kept absolute, so it opens the same file from anywhere.
    const CurrentFolder inside(folder.Path());
    list.Add("x.inp");
    EXPECT_EQ(list.Entries().front(), folder.File("x.inp"));
}

TEST(RecentFileList, FileDialogsStartInTheProgramFolderThenInTheFolderLastUsed)
{
    TempFolder program;
    TempFolder jobs;
    shell::RecentFileList list;
    EXPECT_EQ(list.DialogFolder(program.Path()), program.Path());

    const unsigned before = list.Revision();
    list.UseFolderOf(jobs.File("girder.inp"));
    EXPECT_EQ(list.DialogFolder(program.Path()), jobs.Path());
    EXPECT_NE(list.Revision(), before);  // to be stored with the files
    const unsigned used = list.Revision();
    list.UseFolderOf(jobs.File("picture.png"));
    EXPECT_EQ(list.Revision(), used);

    // A relative name is taken in the current folder; a stored folder comes back with its separator.
    const CurrentFolder inside(program.Path());
    list.UseFolderOf("layout.inp");
    EXPECT_EQ(list.LastFolder(), program.Path());
    list.Assign({}, jobs.Path().substr(0, jobs.Path().size() - 1));
    EXPECT_EQ(list.DialogFolder(program.Path()), jobs.Path());

    // A remembered folder a dialog cannot safely list gives way to the program folder.
    program.Write("layout.inp", "");
    for (const std::string& unusable : {jobs.File("gone"), program.File("layout.inp"), std::string("/proc"),
                                       std::string("/proc/self/"), std::string("/dev/"), std::string("/sys"),
                                       std::string("\\\\.\\pipe\\"), std::string("//./COM1/")}) {
        list.Assign({}, unusable);
        EXPECT_EQ(list.DialogFolder(program.Path()), program.Path()) << unusable;
    }
#ifndef _WIN32
    list.UseFolderOf("/dev/nope.inp");  // a save there may succeed, but it is never remembered
    EXPECT_EQ(list.LastFolder(), "");
#endif
    std::filesystem::create_directory(jobs.File("dev"));
    EXPECT_TRUE(shell::RecentFileList::UsableDialogFolder(jobs.File("dev")));  // only the system's own folders
}

// Windows file systems ignore case (ordinally: a letter and its capital, no spelling rules);
// elsewhere two spellings are two files.
TEST(RecentFileList, OneFileIsOneEntry)
{
#ifdef _WIN32
    constexpr bool kCaseBlind = true;
#else
    constexpr bool kCaseBlind = false;
#endif
    struct Case {
        const char* first;
        const char* second;
        bool sameIgnoringCase;
    };
    const Case cases[] = {
        {"C:\\Jobs\\Girder.inp", "c:\\jobs\\girder.inp", true},
        {"C:\\Mosty\\Brücke přes.inp", "C:\\MOSTY\\BRÜCKE PŘES.INP", true},
        {"\\\\server\\share\\Job\\a.inp", "\\\\SERVER\\Share\\job\\A.inp", true},
        {"\\\\?\\C:\\Jobs\\a.inp", "\\\\?\\c:\\JOBS\\A.INP", true},
        {"C:\\Jobs\\Straße.inp", "C:\\Jobs\\STRASSE.inp", false},
        {"C:\\Jobs\\a.inp", "C:\\Jobs\\b.inp", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " and " + c.second);
        const bool same = kCaseBlind && c.sameIgnoringCase;
        shell::RecentFileList list;
        list.Assign({c.first, c.second});
        EXPECT_EQ(list.Entries().size(), same ? 1u : 2u);
    }

    // A file opened again under another spelling moves up; it is not listed twice.
    TempFolder folder;
    shell::RecentFileList list;
    list.Add(folder.File("Girder.inp"));
    list.Add(folder.File("other.inp"));
    list.Add(folder.File("GIRDER.INP"));
    EXPECT_EQ(list.Entries().size(), kCaseBlind ? 2u : 3u);
    EXPECT_EQ(list.Entries().front(), folder.File("GIRDER.INP"));
}

TEST(RecentFileList, SettingsAreCleanedOnReading)
{
    shell::RecentFileList list;
    list.Assign({"/a", "", "/a", "/b", "/c", "/d", "/e"});
    EXPECT_EQ(list.Entries(), (std::vector<std::string>{"/a", "/b", "/c", "/d"}));
}

TEST(RecentFileList, MenuTextNumbersTheEntryAndKeepsAmpersands)
{
    EXPECT_EQ(shell::RecentFileList::MenuText(0, "/w/a.inp"), "&1 /w/a.inp");
    EXPECT_EQ(shell::RecentFileList::MenuText(3, "/w/R&D.inp"), "&4 /w/R&&D.inp");
}

TEST(ScreenTexts, WrapsAtSpacesLikeAStaticControl)
{
    shell::CharAdvances advances{};
    advances.fill(10 * shell::kSubpixels);  // every character 10 pixels wide
    struct Case {
        const char* text;
        int width;
        std::optional<int> lines;
    };
    const Case cases[] = {
        {"", 50, 1},
        {"Beam Type", 90, 1},                      // exactly as wide as the box
        {"Beam Type", 89, 2},
        {"Beam Type", 39, std::nullopt},           // "Beam" alone is wider
        {"Total # of \nPossible Columns", 100, 3}, // the line feed breaks; the space before it takes no room
        {"a b c d", 30, 2},                        // "a b" then "c d"
        {"ab\n\ncd", 20, 3},                       // an empty line between
        {" Only", 50, 1},                          // a leading space takes room
        {" Only", 40, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(shell::WrappedLineCount(c.text, c.width, advances), c.lines) << "width " << c.width;
    }
    advances['&'] = 7 * shell::kSubpixels;
    EXPECT_EQ(shell::TextWidth("a&b", advances), 27);
    // Fractions of a pixel add up: ten characters of 6.25 pixels are 63 pixels (62.5 rounded up),
    // not the 60 of ten rounded advances.
    advances.fill(400);
    EXPECT_EQ(shell::TextWidth("abcdefghij", advances), 63);
    EXPECT_EQ(shell::WrappedLineCount("abcdefghij", 62, advances), std::nullopt);
}

TEST(WindowPlan, TheFormIsNeverSqueezedThePictureTakesTheRoomLeft)
{
    // A form of 1060 x 467 under a menu of 24, a 6-pixel divider, a panel of at least 360 wide
    // beside or 180 high below, opening at 480 wide or 640 high; a title bar of 34.
    shell::WindowNeeds needs;
    needs.form = {1060, 467};
    needs.menuHeight = 24;
    needs.decorations = {8, 34};
    needs.divider = 6;
    needs.scrollBar = 15;
    needs.panelMinimum = {360, 180};
    needs.panelPreferred = {480, 640};
    using shell::PanelPlace;
    struct Case {
        int width, height;  // the free area in logical pixels
        PanelPlace place;
        int panel;
        bool scrolls;
        shell::PixelSize window;
    };
    const Case cases[] = {
        {1920, 1080, PanelPlace::Beside, 480, false, {1546, 664}},  // a desktop: side by side
        {1434, 1000, PanelPlace::Beside, 360, false, {1426, 664}},  // just the least panel beside
        {1366, 768, PanelPlace::Below, 237, false, {1060, 734}},    // a laptop: the picture below
        {1093, 614, PanelPlace::Below, 0, false, {1060, 497}},      // no legible room: collapsed
        {1200, 560, PanelPlace::Beside, 0, false, {1066, 491}},     // ... on the side with more room
        {960, 540, PanelPlace::Below, 0, true, {952, 506}},         // the form itself scrolls
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        const shell::PixelRect available{100, 50, c.width, c.height};
        const shell::WindowPlan plan = shell::PlanWindow(needs, available);
        EXPECT_EQ(plan.place, c.place);
        EXPECT_EQ(plan.panelExtent, c.panel);
        EXPECT_EQ(plan.formScrolls, c.scrolls);
        EXPECT_EQ((shell::PixelSize{plan.window.width, plan.window.height}), c.window);
        // Inside the free area with its title bar, and the form whole unless it scrolls.
        EXPECT_GE(plan.window.x, available.x);
        EXPECT_GE(plan.window.y - (needs.decorations.height - needs.decorations.width / 2), available.y);
        EXPECT_LE(plan.window.x + plan.window.width + needs.decorations.width / 2, available.x + available.width);
        EXPECT_LE(plan.window.y + plan.window.height + needs.decorations.width / 2, available.y + available.height);
        if (!plan.formScrolls) {
            EXPECT_GE(plan.window.width, needs.form.width);
            EXPECT_GE(plan.window.height, needs.form.height + needs.menuHeight);
        }
    }
    // The form alone: as it is, or as much of it as the screen holds.
    EXPECT_EQ(shell::FormOnlySize(needs, {0, 0, 1920, 1080}), (shell::PixelSize{1060, 491}));
    EXPECT_EQ(shell::FormOnlySize(needs, {0, 0, 960, 540}), (shell::PixelSize{952, 506}));
}

TEST(WindowPlan, ARememberedWindowIsBroughtOntoTheScreen)
{
    const shell::PixelSize least{320, 240};
    const shell::PixelSize frame{8, 34};
    const shell::PixelRect screen{0, 0, 1366, 768};
    // As it was when it fits.
    EXPECT_EQ(shell::KeepOnScreen({200, 100, 1000, 600}, least, frame, screen), (shell::PixelRect{200, 100, 1000, 600}));
    // From a larger screen: shrunk to the free area less the decorations, and moved onto it.
    EXPECT_EQ(shell::KeepOnScreen({900, 500, 2400, 1300}, least, frame, screen), (shell::PixelRect{4, 30, 1358, 734}));
    // Left on a screen no longer there, and too small to use.
    EXPECT_EQ(shell::KeepOnScreen({-3000, 2000, 100, 50}, least, frame, screen), (shell::PixelRect{4, 524, 320, 240}));
}

// File > Export Section Picture... in the Windows window, driven through its save dialog: every
// type the dialog lists is written and said, the PDF by the core's writer; and the Save As,
// Export and Open dialogs on a folder and a file name beyond ASCII, with the messages naming them.
#include "resources/ControlIds.h"
#include "tests/winapp/DrivenWindow.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

using driven::DrivenWindow;
using driven::MessageBoxSeen;

constexpr const char* kTypeIV = "aashto-type-iv-us";
// The save dialog's file name box (a combo box's edit in the Explorer style, an edit in the old
// style) and its list of file types.
constexpr int kFileNameBoxes[] = {1148, 1152};
constexpr int kFileTypes = 1136;
constexpr UINT kPatienceMs = 5000;

std::vector<std::wstring> ListedTypes(HWND dialog)
{
    std::vector<std::wstring> types;
    const HWND list = ::GetDlgItem(dialog, kFileTypes);
    DWORD_PTR count = 0;
    ::SendMessageTimeoutW(list, CB_GETCOUNT, 0, 0, SMTO_ABORTIFHUNG, kPatienceMs, &count);
    for (WPARAM i = 0; i < count; ++i) {
        wchar_t text[256] = {};
        DWORD_PTR ignored = 0;
        ::SendMessageTimeoutW(list, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, kPatienceMs, &ignored);
        types.emplace_back(text);
    }
    return types;
}

std::wstring WideTextOf(HWND window)
{
    wchar_t text[4096] = {};
    DWORD_PTR ignored = 0;
    ::SendMessageTimeoutW(window, WM_GETTEXT, 4096, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, kPatienceMs, &ignored);
    return text;
}

// A message box's text as it reads on screen, in full Unicode, lines joined by "\n".
std::wstring ShownText(const MessageBoxSeen& box)
{
    std::wstring text;
    for (HWND child = ::GetWindow(box.window, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        wchar_t name[64] = {};
        ::GetClassNameW(child, name, 64);
        const std::wstring line = std::wstring(name) == L"Static" ? WideTextOf(child) : std::wstring();
        if (!line.empty())
            text += (text.empty() ? L"" : L"\n") + line;
    }
    std::erase(text, L'\r');
    return text;
}

// Types `path` into a file dialog on screen and presses its OK button.
bool Choose(DrivenWindow& window, const MessageBoxSeen& dialog, const std::wstring& path)
{
    for (const int box : kFileNameBoxes) {
        DWORD_PTR ignored = 0;
        ::SendMessageTimeoutW(::GetDlgItem(dialog.window, box), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path.c_str()),
                              SMTO_ABORTIFHUNG, kPatienceMs, &ignored);
    }
    return window.Answer(dialog, IDOK);
}

// Gives a command that opens a file dialog and chooses `path` in it; false when no dialog of
// that caption came. The dialog's type list goes to `types`.
bool ChooseFile(DrivenWindow& window, int command, const char* caption, const std::wstring& path,
                std::vector<std::wstring>* types = nullptr)
{
    window.Command(command);
    const auto dialog = window.WaitForBox();
    if (!dialog || dialog->caption != caption)
        return false;
    if (types)
        *types = ListedTypes(dialog->window);
    return Choose(window, *dialog, path);
}

TEST(DrivenExport, EveryTypeTheDialogListsIsWrittenAndSaid)
{
    START_ON(kTypeIV, run);
    window.Type(ids::GridCellId(1, 0), "S");
    ASSERT_EQ(window.Text(ids::kStrandCount), "2");
    for (const char* name : {"picture.png", "picture.pdf", "picture.svg"}) {
        SCOPED_TRACE(name);
        std::vector<std::wstring> types;
        ASSERT_TRUE(ChooseFile(window, ids::kFileExportPicture, "Export", driven::Wide(run->folder.File(name)), &types));
        const auto told = window.WaitForBox();
        ASSERT_TRUE(told);
        EXPECT_EQ(types, (std::vector<std::wstring>{L"PNG image (*.png)", L"PDF document (*.pdf)", L"SVG drawing (*.svg)"}));
        EXPECT_NE(told->text.find(name), std::string::npos) << told->text;
        EXPECT_EQ(told->text.find("Unable"), std::string::npos) << told->text;
        ASSERT_TRUE(window.Answer(*told, IDOK));
        EXPECT_TRUE(run->folder.Exists(name));
    }
    EXPECT_EQ(run->folder.Read("picture.png").substr(1, 3), "PNG");
    EXPECT_TRUE(run->folder.Exists("picture-elevation.png"));
    EXPECT_NE(run->folder.Read("picture.svg").find("<svg"), std::string::npos);
    // The core's PDF: its font, the sheet's title and the summary's strands as text.
    const std::string pdf = run->folder.Read("picture.pdf");
    EXPECT_EQ(pdf.substr(0, 9), "%PDF-1.4\n");
    EXPECT_EQ(pdf.substr(pdf.size() - 6), "%%EOF\n");
    EXPECT_NE(pdf.find("/BaseFont /Helvetica /Encoding /WinAnsiEncoding"), std::string::npos);
    EXPECT_NE(pdf.find("(TypeIV - Untitled) Tj"), std::string::npos);
    EXPECT_NE(pdf.find("(Strands: 2) Tj"), std::string::npos);
    EXPECT_FALSE(window.BoxShown());
}


TEST(DrivenExport, AFolderAndANameBeyondAsciiAreSavedExportedAndOpenedThroughTheDialogs)
{
    START_ON(kTypeIV, run);
    window.Type(ids::GridCellId(1, 0), "S");
    const std::wstring folder = driven::Wide(run->folder.Path()) + L"Br\u00fccke \u03a9";
    ASSERT_TRUE(std::filesystem::create_directory(folder));
    const std::wstring layout = folder + L"\\Tr\u00e4ger \u03a9.inp";

    // Save As: the file under its own name, the title bar showing the path as it is.
    ASSERT_TRUE(ChooseFile(window, ids::kFileSaveAs, "Save As", layout));
    EXPECT_FALSE(window.BoxShown());
    EXPECT_TRUE(std::filesystem::exists(layout));
    EXPECT_EQ(WideTextOf(window.Frame()), layout + L" - Tendra Pattern Generator");

    // Export: the PDF where it was asked for; the message names the path whole, the sheet's title
    // in Latin-1, the drawings' character set, "?" standing for what lies beyond it.
    const std::wstring picture = folder + L"\\Tr\u00e4ger \u2013 \u03a9.pdf";
    ASSERT_TRUE(ChooseFile(window, ids::kFileExportPicture, "Export", picture));
    const auto told = window.WaitForBox();
    ASSERT_TRUE(told);
    const std::wstring shown = ShownText(*told);
    EXPECT_EQ(shown, L"The section picture was written to:\n" + picture) << told->text;
    ASSERT_TRUE(window.Answer(*told, IDOK));
    ASSERT_TRUE(std::filesystem::exists(picture));
    std::ifstream in(std::filesystem::path(picture), std::ios::binary);
    const std::string pdf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(pdf.find("\\Br\\374cke ?\\\\Tr\\344ger ?.inp) Tj"), std::string::npos);

    // Open, after a change the engineer lets go: the saved layout comes back under its name.
    window.Type(ids::GridCellId(2, 0), "S");
    ASSERT_EQ(window.Text(ids::kStrandCount), "4");
    ASSERT_TRUE(ChooseFile(window, ids::kFileOpen, "Open", layout));
    const auto question = window.WaitForBox();
    ASSERT_TRUE(question);
    EXPECT_EQ(ShownText(*question), L"Save changes to " + layout + L"?");
    ASSERT_TRUE(window.Answer(*question, IDNO));
    EXPECT_FALSE(window.BoxShown());
    EXPECT_EQ(window.Text(ids::kStrandCount), "2");
    EXPECT_EQ(WideTextOf(window.Frame()), L"Tr\u00e4ger \u03a9.inp - Tendra Pattern Generator");

    // Save onto the file made read-only: the system's reason, and the path whole.
    ASSERT_TRUE(::SetFileAttributesW(layout.c_str(), FILE_ATTRIBUTE_READONLY));
    window.Type(ids::GridCellId(2, 0), "S");
    window.Command(ids::kFileSave);
    const auto refused = window.WaitForBox();
    ASSERT_TRUE(refused);
    const std::wstring reason = ShownText(*refused);
    EXPECT_EQ(reason.rfind(L"Unable to write " + layout + L": ", 0), 0u) << refused->text;
    EXPECT_GT(reason.size(), (L"Unable to write " + layout + L": .").size()) << refused->text;
    ASSERT_TRUE(window.Answer(*refused, IDOK));
    ::SetFileAttributesW(layout.c_str(), FILE_ATTRIBUTE_NORMAL);
}

} // namespace

// File > Export Section Picture... in the Windows window, driven through its save dialog: every
// type the dialog lists is written and said, the PDF by the core's writer.
#include "resources/ControlIds.h"
#include "tests/winapp/ScenarioRun.h"

#include <gtest/gtest.h>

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

// Chooses File > Export Section Picture..., types `path` into the save dialog and presses Save;
// what the engineer is told then (nothing when the dialog did not behave). The dialog's type
// list goes to `types`.
std::optional<MessageBoxSeen> ExportTo(DrivenWindow& window, const std::wstring& path, std::vector<std::wstring>& types)
{
    window.Command(ids::kFileExportPicture);
    const auto dialog = window.WaitForBox();
    if (!dialog || dialog->caption != "Export")
        return std::nullopt;
    types = ListedTypes(dialog->window);
    for (const int box : kFileNameBoxes) {
        DWORD_PTR ignored = 0;
        ::SendMessageTimeoutW(::GetDlgItem(dialog->window, box), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path.c_str()),
                              SMTO_ABORTIFHUNG, kPatienceMs, &ignored);
    }
    if (!window.Answer(*dialog, IDOK))
        return std::nullopt;
    return window.WaitForBox();
}

TEST(DrivenExport, EveryTypeTheDialogListsIsWrittenAndSaid)
{
    START_ON(kTypeIV, run);
    window.Type(ids::GridCellId(1, 0), "S");
    ASSERT_EQ(window.Text(ids::kStrandCount), "2");
    for (const char* name : {"picture.png", "picture.pdf", "picture.svg"}) {
        SCOPED_TRACE(name);
        std::vector<std::wstring> types;
        const auto told = ExportTo(window, driven::Wide(run->folder.File(name)), types);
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

} // namespace

#pragma once
// The panel beside or below the form: the section picture (a window of its own, winapp/
// SectionPicture.h), the elevation under it, the note naming the boxes that do not read, and the
// checks and summary tables (winapp/DetailsPane.h, scrolling under them), laid out by the core
// from what the form shows at this moment and drawn with GDI+. It follows every edit through the view's change notice, and feeds the larger
// picture's window (View > Larger Section Picture) once that is open.
#include "form/ShownLayout.h"
#include "section/CheckSettings.h"
#include "section/Drawing.h"
#include "section/Elevation.h"
#include "section/OutlineProfile.h"
#include "section/SectionModel.h"
#include "section/SectionSummary.h"
#include "section/Tables.h"
#include "winapp/DrawingPainter.h"
#include "winapp/SectionPicture.h"

#include <windows.h>

#include <memory>
#include <string>

class CTendraView;

namespace winapp {

class DetailsPane;
class LargerPicture;

class PicturePanel {
public:
    static constexpr const wchar_t* kClassName = L"TendraPicturePanel";

    // `onCell` hears a click on a strand position, in the panel or the larger window.
    PicturePanel(HWND parent, CTendraView& view, SectionPicture::CellClick onCell);
    ~PicturePanel();
    PicturePanel(const PicturePanel&) = delete;
    PicturePanel& operator=(const PicturePanel&) = delete;

    HWND Window() const { return m_window; }
    // Reads the form again and redraws, the larger picture too.
    void Refresh();
    // View > Larger Section Picture: opens the larger picture's window, or brings it forward.
    void ShowLarger();
    // Shows `proposed` in place of the form's layout, the strands at `marked` (full-grid column and
    // row) ringed, until the next Refresh.
    void ShowProposal(const Layout& proposed, std::vector<std::pair<int, int>> marked);

    const section::SectionInput& Input() const { return m_picture->Input(); }
    const section::CheckSettings& CheckSettings() const { return m_checkSettings; }
    void SetCheckSettings(const section::CheckSettings& settings);
    DrawingFonts& Fonts() { return m_fonts; }

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // Shows `input` in the panel's picture and everything worked out from it.
    void Show(section::SectionInput input);
    void SetNote(const std::string& note);
    // The picture, the elevation, the note and the tables in their places at the panel's size.
    void Arrange();
    // The elevation, in logical units across `width`.
    void Paint(Gdiplus::Graphics& graphics, double width);

    CTendraView& m_view;
    SectionPicture::CellClick m_onCell;
    HWND m_window = nullptr;
    DrawingFonts m_fonts;  // before the pictures, which draw with them
    std::unique_ptr<SectionPicture> m_picture;
    std::unique_ptr<DetailsPane> m_details;
    std::unique_ptr<LargerPicture> m_larger;  // once opened
    HWND m_note = nullptr;                    // a static text, hidden while every box reads
    std::wstring m_noteText;                  // what it says
    HFONT m_noteFont = nullptr;
    UINT m_noteFontDpi = 0;
    HBRUSH m_ground = nullptr;
    form::ShownNumbers m_shown;
    section::OutlineCache m_outlines;  // the document's outline with its profile, made once
    section::Elevation m_elevation;
    section::CheckSettings m_checkSettings;
    // Where the parts go, in logical pixels, from Arrange.
    double m_pictureHeight = 0.0;
    double m_elevationHeight = 0.0;
};

} // namespace winapp

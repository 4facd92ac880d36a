#pragma once
// The panel beside or below the form: the section picture, the elevation, and the summary and
// checks tables, laid out by the core from what the form shows at this moment and drawn with
// GDI+. It follows every edit through the view's change notice and holds nothing else.
#include "form/ShownLayout.h"
#include "section/CheckSettings.h"
#include "section/Drawing.h"
#include "section/Elevation.h"
#include "section/SectionModel.h"
#include "section/SectionSummary.h"
#include "section/Tables.h"
#include "winapp/DrawingPainter.h"

#include <windows.h>

class CTendraView;

namespace winapp {

class PicturePanel {
public:
    static constexpr const wchar_t* kClassName = L"TendraPicturePanel";

    PicturePanel(HWND parent, CTendraView& view);
    ~PicturePanel();
    PicturePanel(const PicturePanel&) = delete;
    PicturePanel& operator=(const PicturePanel&) = delete;

    HWND Window() const { return m_window; }
    // Reads the form again and redraws.
    void Refresh();
    // Shows `proposed` in place of the form's layout, the strands at `marked` (full-grid column and
    // row) ringed, until the next Refresh.
    void ShowProposal(const Layout& proposed, std::vector<std::pair<int, int>> marked);

    const section::SectionInput& Input() const { return m_input; }
    const section::CheckSettings& CheckSettings() const { return m_checkSettings; }
    void SetCheckSettings(const section::CheckSettings& settings);
    DrawingFonts& Fonts() { return m_fonts; }

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Paint(HDC dc);
    // Draws `table` from `top` down in a column `width` wide; where it ends.
    double PaintTable(Gdiplus::Graphics& graphics, const section::Table& table, double left, double top, double width);

    CTendraView& m_view;
    HWND m_window = nullptr;
    form::ShownNumbers m_shown;
    section::SectionInput m_input;
    section::SectionGeometry m_geometry;
    section::SectionSummary m_summary;
    section::Elevation m_elevation;
    section::CheckSettings m_checkSettings;
    section::Table m_summaryTable;
    section::Table m_checksTable;
    DrawingFonts m_fonts;
};

} // namespace winapp

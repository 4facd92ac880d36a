#pragma once
// The details under the panel's pictures: the advisory checks and the summary, laid out by the
// core (section/TableLayout.h) across the pane's width and drawn with GDI+. The pane scrolls
// down when they are taller than it (its scroll bar always there, so the width they are laid out
// at does not change with their height); nothing is ever cut sideways, since the tables wrap.
#include "section/TableLayout.h"
#include "section/Tables.h"
#include "winapp/DrawingPainter.h"

#include <windows.h>

namespace winapp {

class DetailsPane {
public:
    static constexpr const wchar_t* kClassName = L"TendraDetailsPane";

    DetailsPane(HWND parent, DrawingFonts& fonts, double textSize);
    ~DetailsPane();
    DetailsPane(const DetailsPane&) = delete;
    DetailsPane& operator=(const DetailsPane&) = delete;

    HWND Window() const { return m_window; }
    // Shows these tables; tables equal to the shown ones cost nothing.
    void SetTables(const section::Table& summary, const section::Table& checks);
    // Where the tables are at the pane's width, in logical units from the top of what scrolls.
    section::DetailsPlace Place() const;

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    double Width() const;  // logical units across the tables
    // The scroll bar's range and page after a change of size or contents; keeps the position in it.
    void UpdateScroll();
    void ScrollTo(int position);  // pixels
    void Paint(Gdiplus::Graphics& graphics);

    DrawingFonts& m_fonts;
    HWND m_window = nullptr;
    section::TableLayouts m_checks{section::TableForm::Grid};
    section::TableLayouts m_summary{section::TableForm::Numbers};
    int m_scroll = 0;  // pixels scrolled down
};

} // namespace winapp

#pragma once
// The section picture as a window of its own, a child of the panel or of the larger picture's
// window: paints the core's drawing of the section (section/SectionDrawing.h) at its size with
// GDI+, laid out in logical units and drawn at the monitor's pixels, and forwards the mouse, the
// wheel and the keys in logical units to the core's picture control (section/PictureControl.h),
// which zooms, drags and names the entry cell a click focuses. It answers the questions of
// winapp/PictureWindows.h.
#include "section/PictureControl.h"
#include "section/SectionDrawing.h"
#include "section/SectionModel.h"
#include "section/SectionSummary.h"
#include "winapp/DrawingPainter.h"

#include <windows.h>

#include <functional>
#include <optional>

namespace winapp {

// The size of the picture's labels and of the panel's texts.
inline constexpr double kPictureTextSize = 12.0;  // logical pixels

class SectionPicture {
public:
    static constexpr const wchar_t* kClassName = L"TendraSectionPicture";
    // Receives the control identifier of the entry cell of a clicked strand position.
    using CellClick = std::function<void(int cellId)>;

    SectionPicture(HWND parent, DrawingFonts& fonts, CellClick onCell);
    ~SectionPicture();
    SectionPicture(const SectionPicture&) = delete;
    SectionPicture& operator=(const SectionPicture&) = delete;

    HWND Window() const { return m_window; }
    void SetSection(section::SectionInput input);
    const section::SectionInput& Input() const { return m_input; }
    const section::SectionGeometry& Geometry() const { return m_geometry; }
    // The numbers of the section shown: strands, areas, centroids.
    const section::SectionSummary& Summary() const { return m_summary; }
    const section::PictureZoom& Zoom() const { return m_control.Zoom(); }
    // The drawing as shown at the current size and zoom, in logical units.
    const section::PictureLayout& Layout() const;

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void AddHint(HINSTANCE instance);
    // A client point in pixels as the core takes it.
    section::Xy Logical(POINT pixels) const;
    section::PictureShown Shown() const { return {m_input, m_geometry, Layout().mapping}; }
    // Does what the core replied; false when the input is not the picture's.
    bool Answer(const section::PictureReply& reply);
    void Changed();

    DrawingFonts& m_fonts;
    CellClick m_onCell;
    HWND m_window = nullptr;
    HWND m_hint = nullptr;  // the tooltip
    section::SectionInput m_input;
    section::SectionGeometry m_geometry;
    section::SectionSummary m_summary;  // of m_input and m_geometry
    section::PictureControl m_control;  // the zoom and a drag
    mutable std::optional<section::PictureLayout> m_layout;  // of the above at this size; laid out when first asked
};

} // namespace winapp

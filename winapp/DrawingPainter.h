#pragma once
// GDI+ for the core's drawings (section/Drawing.h): each primitive drawn antialiased in the
// palette's colours, and the text measure the core places labels with, in the window's font.
// Nothing is decided here: positions, sizes, colours and labels all come with the drawing.
#include "section/Drawing.h"

#include <windows.h>
#include <objidl.h>  // what GDI+ needs of COM, which WIN32_LEAN_AND_MEAN leaves out
// GDI+ wants the min and max of windows.h, which NOMINMAX takes away.
#include <algorithm>
namespace Gdiplus {
using std::max;
using std::min;
}
#include <gdiplus.h>

#include <cstddef>
#include <limits>
#include <map>
#include <memory>
#include <string>

namespace winapp {

// The face the drawings' texts are set in.
inline constexpr const wchar_t* kDrawingFont = L"Tahoma";

Gdiplus::Color GdiColourOf(section::Role role);

// The fonts of the drawings' texts, one per pixel size, made when first asked for. Lives inside
// a GdiPlusSession.
class DrawingFonts {
public:
    DrawingFonts();
    ~DrawingFonts();
    DrawingFonts(const DrawingFonts&) = delete;
    DrawingFonts& operator=(const DrawingFonts&) = delete;

    Gdiplus::Font& At(double size);
    const Gdiplus::StringFormat& Format() const { return *m_format; }
    // The width and line height of a text at a pixel size, in logical units.
    section::TextExtent Measure(const std::wstring& text, double size);
    // The same as the core's layouts take it; valid while these fonts live.
    section::MeasureText Measure();

private:
    std::unique_ptr<Gdiplus::FontFamily> m_family;  // none: GDI+ looks the face up itself
    std::map<double, std::unique_ptr<Gdiplus::Font>> m_fonts;
    std::unique_ptr<Gdiplus::StringFormat> m_format;
    HDC m_measuring = nullptr;
};

// Draws items [first, last) of `drawing` with `graphics`' transform.
void PaintDrawing(Gdiplus::Graphics& graphics, DrawingFonts& fonts, const section::Drawing& drawing, std::size_t first = 0,
                  std::size_t last = std::numeric_limits<std::size_t>::max());

// One line of Latin-1 text with its top left corner at (x, y).
void PaintText(Gdiplus::Graphics& graphics, DrawingFonts& fonts, const std::string& text, double x, double y, double size,
               section::Role role);

// GDI+ is started once, before the first window, and shut down after the last.
class GdiPlusSession {
public:
    GdiPlusSession();
    ~GdiPlusSession();
    GdiPlusSession(const GdiPlusSession&) = delete;
    GdiPlusSession& operator=(const GdiPlusSession&) = delete;

private:
    ULONG_PTR m_token = 0;
};

} // namespace winapp

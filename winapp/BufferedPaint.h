#pragma once
// WM_PAINT of a window drawn with GDI+: drawn off screen at the device's pixels on the drawings'
// ground, laid out in logical units, and put on the screen at once (no flicker). The window
// answers WM_ERASEBKGND with 1: the paint covers every pixel.
#include "winapp/DrawingPainter.h"

#include <windows.h>

#include <functional>

namespace winapp {

// `draw` gets a graphics scaled to logical units and the client's logical width and height;
// nothing is drawn while the client is empty.
void PaintBuffered(HWND window, const std::function<void(Gdiplus::Graphics& graphics, double width, double height)>& draw);

} // namespace winapp

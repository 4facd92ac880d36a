#pragma once
// The windows of the section picture as a program that drives the window finds and asks them
// (the driven tests, an automation tool): their control identifiers, and the questions a section
// picture answers with a sent message. What they answer is what is shown at that moment.
#include <windows.h>

namespace winapp {

// Children of the main window, of the panel, and of the larger picture's window.
inline constexpr int kPicturePanelId = 2001;    // in the main window
inline constexpr int kSectionPictureId = 2002;  // in the panel, and in the larger picture's window
inline constexpr int kUnreadBoxesId = 2003;     // in the panel: the note naming boxes that do not read
inline constexpr int kDetailsPaneId = 2004;     // in the panel: the checks and the summary, scrolled

// The larger picture's own window (View > Larger Section Picture), a top-level window.
inline constexpr const wchar_t* kLargerPictureClass = L"TendraLargerPicture";

// Sent to a section picture. Returns the zoom factor in ten-thousandths (10000 fits the section).
inline constexpr UINT kAskPictureZoom = WM_APP + 0x40;
// wParam MAKEWPARAM(column, row) of a strand position in the full grid (row 0 at the bottom).
// Returns MAKELRESULT(x, y): the client pixel its strand is drawn at.
inline constexpr UINT kAskPicturePoint = WM_APP + 0x41;
// Returns the number of strands drawn.
inline constexpr UINT kAskPictureStrands = WM_APP + 0x42;

// Sent to the details pane. Returns how far it is scrolled down, in pixels.
inline constexpr UINT kAskDetailsScroll = WM_APP + 0x43;

} // namespace winapp

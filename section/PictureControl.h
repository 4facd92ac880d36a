#pragma once
// The section picture's answers to the mouse and the keys, the same in every window: the window
// forwards what the engineer does, in its logical units, with what it shows at that moment, and
// does what the reply says (redraw, focus a cell). Owns the zoom and the state of a drag.
//
// - A press on an offered strand position asks for the focus on the entry cell that sets it (a
//   mirror position's entry cell is its original); a press anywhere else starts a drag.
// - Moving with the button held drags the zoomed picture; the button up, or a move without it,
//   ends the drag.
// - The wheel zooms about the pointer, one step per notch of kWheelNotch (a finer wheel sends
//   parts of a notch and zooms by parts of a step).
// - The zoom keys are PictureZoom::KeyOf's; any other key is left to the window.
#include "resources/Accelerators.h"
#include "section/SectionDrawing.h"
#include "section/SectionModel.h"

#include <optional>
#include <string_view>

namespace section {

// The title of the window that shows the picture alone (View > Larger Section Picture), and the
// hint a picture gives under the pointer.
inline constexpr std::string_view kLargerPictureTitle = "Section Picture";
inline constexpr std::string_view kPictureHint =
    "Click a strand position to edit its cell. Wheel or + and - to zoom, 0 to fit, drag to move";

// What a picture shows now: the section and its drawing at the picture's size and zoom.
struct PictureShown {
    const SectionInput& input;
    const SectionGeometry& geometry;
    const PictureMapping& mapping;
};

struct PictureReply {
    bool taken = false;               // the picture's: nothing else handles the input
    bool redraw = false;              // the zoom changed: lay the drawing out again
    std::optional<int> focusControl;  // give this grid cell (a control identifier) the focus
};

class PictureControl {
public:
    static constexpr double kWheelNotch = 120.0;  // the wheel's delta of one notch on both systems

    const PictureZoom& Zoom() const { return m_zoom; }

    PictureReply Press(Xy at, const PictureShown& shown);
    PictureReply Move(Xy at, bool buttonHeld, const PictureShown& shown);
    void Release() { m_dragFrom.reset(); }
    bool Dragging() const { return m_dragFrom.has_value(); }
    PictureReply Wheel(Xy at, double delta, const PictureShown& shown);
    PictureReply Key(const res::KeyPress& key, const PictureShown& shown);

private:
    PictureZoom m_zoom;
    std::optional<Xy> m_dragFrom;  // where the last drag step ended
};

} // namespace section

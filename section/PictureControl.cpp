#include "section/PictureControl.h"

#include "resources/ControlIds.h"

namespace section {
namespace {

PictureReply Taken(bool redraw)
{
    PictureReply reply;
    reply.taken = true;
    reply.redraw = redraw;
    return reply;
}

} // namespace

PictureReply PictureControl::Press(Xy at, const PictureShown& shown)
{
    if (const auto position = PositionAt(shown.geometry, shown.input, shown.mapping.Unmap(at))) {
        m_dragFrom.reset();
        PictureReply reply = Taken(false);
        reply.focusControl = ids::GridCellId(position->entryRow, position->entryColumn);
        return reply;
    }
    m_dragFrom = at;
    return Taken(false);
}

PictureReply PictureControl::Move(Xy at, bool buttonHeld, const PictureShown& shown)
{
    if (!m_dragFrom || !buttonHeld) {
        m_dragFrom.reset();
        return {};
    }
    const Xy from = *m_dragFrom;
    m_dragFrom = at;
    m_zoom.Drag(at.x - from.x, at.y - from.y, shown.mapping, shown.geometry.bounds);
    return Taken(true);
}

PictureReply PictureControl::Wheel(Xy at, double delta, const PictureShown& shown)
{
    m_zoom.ZoomAt(at, delta / kWheelNotch, shown.mapping, shown.geometry.bounds);
    return Taken(true);
}

PictureReply PictureControl::Key(const res::KeyPress& key, const PictureShown& shown)
{
    const auto zoomKey = PictureZoom::KeyOf(key);
    if (!zoomKey || !m_zoom.Press(*zoomKey, shown.mapping, shown.geometry.bounds))
        return {};
    return Taken(true);
}

} // namespace section

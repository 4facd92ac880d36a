#pragma once
// The colours the section picture and the elevation share, so a strand kind or a debond group
// looks the same in both.
#include <QColor>

#include <algorithm>
#include <array>
#include <cstddef>

namespace picture {

inline const QColor kStraight(0x1f, 0x4e, 0x9a);
inline const QColor kDraped(0xe6, 0x6a, 0x00);
inline const QColor kFaint(0xa0, 0xa8, 0xb0);
inline const QColor kOutline(0x37, 0x47, 0x4f);  // the beam's outline and section lines
inline const QColor kConcrete(0xe8, 0xec, 0xf0); // the beam's fill
inline const QColor kProposal(0xd3, 0x2f, 0x2f); // rings round the strands a proposed debonding debonds

// A colour per debond group, distinct from the straight (blue) and draped (orange) strands.
inline QColor GroupColour(int group)
{
    static constexpr std::array<QRgb, 10> kColours = {0x2e7d32, 0x6a1b9a, 0x00838f, 0xad1457, 0x558b2f,
                                                       0x4527a0, 0x00695c, 0x8d6e63, 0x283593, 0x9e9d24};
    return QColor(kColours[static_cast<std::size_t>(std::clamp(group, 0, 9))]);
}

} // namespace picture

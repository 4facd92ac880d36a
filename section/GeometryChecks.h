#pragma once
// The geometry checks: strands inside the outline with the clear cover, the clear distance
// between strands, and the draped strands at the beam end inside the section.
#include "section/SectionChecks.h"

#include <vector>

namespace section {

std::vector<CheckRow> GeometryChecks(const CheckContext& context);

} // namespace section

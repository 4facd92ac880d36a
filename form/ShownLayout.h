#pragma once
// What the form shows at this moment, for the section picture and everything beside it: the
// working layout (every number typed into a box is its member at once) and the boxes whose text
// is not a number, which keep the last number they held and are named.
#include "document/Layout.h"

#include <string>
#include <vector>

class CTendraView;

namespace form {

struct ShownLayout {
    Layout layout;  // the working layout's units (drape end depth in inches in US units)
    // The boxes whose text is not a number, by the labels the form shows beside them.
    std::vector<std::string> unreadBoxes;
};

class ShownNumbers {
public:
    ShownLayout Read(const CTendraView& view);
};

} // namespace form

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

// The note under the picture naming the boxes that do not read (they are drawn with their last
// number); empty when every box reads.
std::string UnreadBoxesNote(const ShownLayout& shown);

class ShownNumbers {
public:
    ShownLayout Read(const CTendraView& view);
};

} // namespace form

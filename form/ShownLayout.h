#pragma once
// What the form shows at this moment, for the section picture and everything beside it: the
// working layout with every number box taken from its text as it stands. A number just typed
// shows at once, while the form's members still change only where the form reads its boxes.
// A box whose text is no number keeps the last number it showed, and is named.
#include "document/Layout.h"

#include <string>
#include <unordered_map>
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

private:
    std::unordered_map<int, double> m_lastShown;  // by box: the last number its text held
};

} // namespace form

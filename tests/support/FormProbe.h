#pragma once
// Lets a test set up a state of the form directly, as no engineer could type it (the view lets
// this one helper in).
#include "form/TendraView.h"

struct FormProbe {
    static FormState& Of(CTendraView& view) { return view.State(); }
};

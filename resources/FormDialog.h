#pragma once
// Dialog template 101: the strand layout form, every control with its identifier, kind, text,
// place and size in dialog units and its initial state.
#include "framework/DialogTemplate.h"

namespace res {
extern const fw::DialogTemplate kFormDialog;
}

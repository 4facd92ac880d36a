#pragma once
// Dialog template 100: the about box (the program's icon, its name, one line about it, OK).
#include "framework/DialogTemplate.h"

namespace res {
// The icon control names its icon by resource number in its text ("128").
extern const fw::DialogTemplate kAboutDialog;
}

#pragma once
// Keys between Qt and the core, which names them as the accelerator table does.
#include "resources/Accelerators.h"

#include <QKeySequence>

class QKeyEvent;

// The key of a key event by the core's names (an empty name for a key the core does not name).
res::KeyPress KeyPressOf(const QKeyEvent& event);
// The key combination of an accelerator; empty for a key Qt cannot name.
QKeySequence KeySequenceOf(const res::Accelerator& accelerator);

#pragma once
// Widgets from a dialog template: one Qt widget per control, placed and sized from dialog units
// with the metrics of the widget's font. A control with an identifier gets it as objectName.
#include "app/TextConversions.h"
#include "framework/DialogTemplate.h"
#include "shell/Screen.h"

#include <QString>
#include <string>

class QFont;
class QWidget;

// The dialog units of `font`.
shell::DialogUnits DialogUnitsOf(const QFont& font);
// The dialog units of `font` for laying out `dialog`: widened where needed so that every text
// fits its control, as it did in the font the dialog was drawn for. Widening is the same for
// every control, so the layout keeps its proportions; a text that would need the units more
// than doubled is left to clip.
shell::DialogUnits DialogUnitsFor(const QFont& font, const fw::DialogTemplate& dialog);

// A widget of the control's kind with its template text and state, a child of `parent`.
QWidget* CreateControlWidget(const fw::ControlTemplate& control, const shell::DialogUnits& units, QWidget* parent);


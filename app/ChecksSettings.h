#pragma once
// The settings of the advisory checks: kept in the user's settings under "Checks", edited in
// View > Check Settings..., and handed to the picture panel, which lists them above the checks.
#include "section/CheckSettings.h"

#include <optional>

class CMainFrame;
class PictureDock;
class QSettings;
class QtUi;

section::CheckSettings LoadCheckSettings(QSettings& store);
void StoreCheckSettings(QSettings& store, const section::CheckSettings& settings);

// The settings dialog, filled with `current` and showing lengths and stresses in the layout's
// units; the edited settings, or nothing when cancelled.
std::optional<section::CheckSettings> AskCheckSettings(QtUi& ui, const section::CheckSettings& current, bool usUnits);

// Loads the settings into the picture and takes up View > Check Settings... of `frame`.
void AddChecksMenu(CMainFrame& frame, PictureDock& picture, QtUi& ui, QSettings& store);

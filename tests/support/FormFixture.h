#pragma once
// A hand-over folder, the document on it and the form view on the document, started as the
// program starts (document construction, then the form's initial update). Messages of the
// start-up are cleared, so a test sees only what its own actions show.
#include "document/TendraDoc.h"
#include "form/TendraView.h"
#include "support/FormProbe.h"
#include "support/RecordingUi.h"
#include "support/TempFolder.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

struct HandOver {
    int beamType = 2;
    std::string units = "e";
    double beamHeight = 4.5;
    std::vector<double> locations = {0.0, 0.75, 10.0, 50.0, 90.0, 99.25, 100.0};
    std::string coord;  // the bytes of coord.dat (the section outline); no file when empty
};

// Boxes of the form, written out here so that the tests do not take them from the program's own
// tables. The debonding length boxes of groups 0 to 9:
inline constexpr int kDebondBox[10] = {1039, 1044, 1046, 1048, 1050, 1052, 1054, 1035, 1036, 1037};
// The draped strand boxes: hold-down distance, end depth, end spacing.
inline constexpr int kDrapeBoxes[3] = {1007, 1009, 1011};

// The hand-over of a beam type in a units code, with the default stations (ft or m, 0 to 100).
inline HandOver Beam(int beamType, std::string units, double beamHeight = 4.5, std::string coord = {})
{
    HandOver handOver;
    handOver.beamType = beamType;
    handOver.units = std::move(units);
    handOver.beamHeight = beamHeight;
    handOver.coord = std::move(coord);
    return handOver;
}

class FormFixture {
public:
    explicit FormFixture(const HandOver& handOver = {});

    // The engineer types `text` into the grid cell of row 1..9 and column 0..20 (or any control)
    // and leaves it.
    void Type(int row, int column, const std::string& text);
    void TypeInto(int controlId, const std::string& text);
    // The control's current text / shown / enabled state.
    const std::string& Text(int controlId) const;
    const std::string& CellText(int row, int column) const;
    bool Shown(int controlId) const;
    bool Enabled(int controlId) const;

    RecordingUi ui;
    TempFolder folder;
    std::unique_ptr<CTendraDoc> doc;
    std::unique_ptr<CTendraView> view;
};

// A view straight after construction (no refresh: every grid cell hidden and enabled), on a
// document of an empty folder. Construction messages are cleared.
class BareForm {
public:
    BareForm();

    fw::ControlModel& Controls() { return view->Controls(); }
    bool Shown(int row, int column) const;
    bool Enabled(int row, int column) const;

    RecordingUi ui;
    TempFolder folder;
    std::unique_ptr<CTendraDoc> doc;
    std::unique_ptr<CTendraView> view;
};

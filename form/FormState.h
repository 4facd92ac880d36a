#pragma once
// FormState: everything the form holds besides its controls, as one value. The view keeps one,
// privately; the picture, the checks and the export read it through CTendraView::Form(), and
// the undo history keeps it per step.
//
// It is the working layout (the form's cells are the first 21 columns and 9 rows of its grid)
// and the form's own settings beside it. Each box's member holds the last number typed into it:
// a box whose text is not a number keeps its text in the control only, and its member the number
// before. The unit labels and the strand type captions follow from `m_metric` and are no state.
//
// A member added to FormSettings or to LayoutValues is kept by the undo history and compared by
// equality without further notice; FormState itself adds none.
#include "document/Layout.h"

struct FormSettings {
    bool operator==(const FormSettings&) const = default;

    double m_beamLength = 0.0;       // ft, m
    double m_bearingDistance = 0.0;  // in, m
    bool m_drapeEnabled = false;     // the three draped-strand boxes are enabled
    bool m_metric = false;           // the unit system is metric
    double m_centreLine = 0.0;       // mirror axis of the grid, form columns counted from 1
    // The custom grid size the form's cells are laid out for (LayOutCustomGrid).
    int m_laidOutRows = 0;
    int m_laidOutColumns = 0;
};

struct FormState : Layout, FormSettings {
    bool operator==(const FormState&) const = default;

    const Layout& Working() const { return *this; }
    const FormSettings& Settings() const { return *this; }
};

// The part of a FormState an undo step keeps whole: all but the grid.
struct FormValues {
    bool operator==(const FormValues&) const = default;

    LayoutValues layout;
    FormSettings settings;
};

inline FormValues ValuesOf(const FormState& form) { return {form, form}; }
inline void PutValues(FormState& form, const FormValues& values)
{
    static_cast<LayoutValues&>(form) = values.layout;
    static_cast<FormSettings&>(form) = values.settings;
}

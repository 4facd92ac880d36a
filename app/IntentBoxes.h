#pragma once
// The boxes beside the grid for laying out by intent (resources/IntentBoxes.h) on screen: a fill
// by count and a debonding to find, each a box with its button (Enter in the box presses it). A
// proposed debonding is shown in the section picture, its strands ringed, while the engineer is
// asked whether to take it. What the buttons do is the core's (shell/LayoutIntent.h).
#include "resources/IntentBoxes.h"

#include <QObject>

class CTendraView;
class FormWindow;
class PicturePanel;
class QLineEdit;

class IntentBoxes : public QObject {
public:
    // Owned by `form`, whose children the boxes are.
    IntentBoxes(FormWindow& form, CTendraView& view, PicturePanel& picture);

    // The Edit menu's Fill by Count and Find a Debonding: the focus into their box. False for any
    // other command.
    bool OnCommand(int id);
    QLineEdit* Box(int id) const;

private:
    void Press(const res::IntentBox& pair);

    FormWindow& m_form;
    CTendraView& m_view;
    PicturePanel& m_picture;
};

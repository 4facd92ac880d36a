#pragma once
// The boxes beside the grid for laying out by intent (resources/IntentBoxes.h) on the Windows
// form: a fill by count and a debonding to find, each a box with its button; Enter in the box
// presses it, and the Edit menu's commands put the focus in the box. A proposed debonding is shown
// in the picture panel, its strands ringed, while the engineer is asked whether to take it. What
// the buttons do is the core's (shell/LayoutIntent.h).
//
// The controls themselves are built with the form (FormDialog's extra controls).
class CTendraView;

namespace winapp {

class FormDialog;
class PicturePanel;

class IntentBoxes {
public:
    IntentBoxes(FormDialog& form, CTendraView& view, PicturePanel& picture);

    // Fill by Count, Find a Debonding and the two buttons; false for any other command.
    bool OnCommand(int id);
    // Enter in a control of the form that is none of the model's; false when it is no intent box.
    bool OnEnter(int id);

private:
    FormDialog& m_form;
    CTendraView& m_view;
    PicturePanel& m_picture;
};

} // namespace winapp

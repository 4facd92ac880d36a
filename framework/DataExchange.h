#pragma once
// One run of a form's data exchange between its members and its controls, in one direction.
//
// Showing (Saving() false) writes each member into its control. Reading (Saving() true) converts
// each control's text into its member and applies the range rules; the first control that fails
// shows its message through Ui, gets the focus with its whole text selected, and ends the run:
// every later call does nothing, so the members after it keep their values. The failing member
// keeps its value too, except for a range rule, which fails after the number was stored.
//
// The caller suppresses the control model's change notifications for the whole run.
#include "framework/ControlModel.h"
#include "framework/Ui.h"

#include <string>

namespace fw {

class DataExchange {
public:
    DataExchange(ControlModel& controls, Ui& ui, bool save)
        : m_controls(controls), m_ui(ui), m_save(save) {}

    bool Saving() const { return m_save; }
    // Reading a box as it is typed: a control that fails ends the run as before, but shows no
    // message and keeps the focus where it is (the engineer may be half way through a number).
    void SetQuiet() { m_quiet = true; }
    bool Failed() const { return m_failed; }

    // Binds a control object to its control; no value is exchanged.
    void Control(int id);
    // Text of an edit or a static label, unchanged both ways.
    void Text(int id, std::string& value);
    // Text of an edit that takes at most `maxChars` characters: showing also limits the edit's
    // input; reading a longer text fails with "Enter no more than <maxChars> characters.".
    void Text(int id, std::string& value, int maxChars);
    // A double: shown in the shortest form of up to 15 significant digits; read as a decimal
    // number with blanks around it allowed, otherwise "Enter a number.".
    void Double(int id, double& value);
    // An integer: shown in decimal; read as a decimal integer, otherwise "Enter an integer.".
    void Int(int id, int& value);
    // An integer in [min, max]: when reading, a number outside is stored and then fails with
    // "Enter an integer between <min> and <max>."; showing never complains.
    void Int(int id, int& value, int min, int max);
    // The radio group that starts at `firstId`: the member is the position (0, 1, ...) of the
    // checked button, -1 for none.
    void Radio(int firstId, int& value);

    static constexpr const char* kMaxCharsMessage = "Enter no more than %1 characters.";
    static constexpr const char* kNumberMessage = "Enter a number.";
    static constexpr const char* kIntegerMessage = "Enter an integer.";
    static constexpr const char* kRangeMessage = "Enter an integer between %1 and %2.";

private:
    bool Stopped() const { return m_failed; }
    void Fail(int id, const std::string& message);

    ControlModel& m_controls;
    Ui& m_ui;
    bool m_save;
    bool m_failed = false;
    bool m_quiet = false;
};

// Replaces %1 and %2 in a message text by the given arguments.
std::string FormatMessageText(const std::string& text, const std::string& first, const std::string& second = {});

} // namespace fw

#pragma once
// The form on screen: one widget per control of the form's dialog template, mirroring the control
// model (text, shown, enabled, check, selection) and reporting the engineer's own edits, the end
// of each edit (Enter, or leaving the box) and button clicks back. It holds no rule: everything it shows comes from the model.
//
// A control the model keeps hidden gets its widget only when the model first shows it: a beam
// type shows fewer than a third of the 189 grid cells, and creating the rest would double the
// window's start-up. Until then `Control` returns null for it. Widgets keep the template's order
// on the keyboard (Tab) whenever they are created.
#include "framework/ControlModel.h"
#include "framework/DialogTemplate.h"
#include "shell/Screen.h"

#include <QWidget>
#include <functional>
#include <unordered_map>
#include <vector>

class FormWindow : public QWidget, private fw::ControlModel::Observer {
public:
    using CommandHandler = std::function<void(int id)>;
    using WidgetHook = std::function<void(int id, QWidget* widget)>;

    // `onCommand` receives the identifier of a clicked push button.
    FormWindow(fw::ControlModel& model, const fw::DialogTemplate& dialog, CommandHandler onCommand,
               QWidget* parent = nullptr);
    ~FormWindow() override;
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;

    // The widget of a control, or null (no such control, or never shown yet).
    QWidget* Control(int id) const;
    // Keyboard focus to the control, with its whole text selected.
    void FocusControl(int id);
    // Runs `hook` for every control's widget now and for each one created later, after the form
    // has connected its own handlers (so the hook's handlers run after the form's).
    void AddWidgetHook(WidgetHook hook);

    QSize sizeHint() const override { return minimumSize(); }

private:
    void OnControlChanged(int id) override;
    void Mirror(int id);
    QWidget* Create(std::size_t index);
    // A grid cell that reaches into the cell below it gives up the pixel rows they share.
    void MaskOverlap(int id, QWidget& widget) const;

    fw::ControlModel& m_model;
    const fw::DialogTemplate& m_dialog;
    shell::DialogUnits m_units;
    CommandHandler m_onCommand;
    std::vector<QWidget*> m_created;              // by template index; null until created
    std::unordered_map<int, std::size_t> m_index; // model control id -> its (first) template index
    std::vector<WidgetHook> m_hooks;
};

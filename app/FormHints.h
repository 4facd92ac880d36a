#pragma once
// The form's tips and the main window's status line on screen: the texts are the core's
// (section::ControlTip, section::StatusText), asked for when a tip is due and whenever the layout
// or the cell under the pointer changes.
#include "section/GridNavigation.h"

#include <QObject>

#include <optional>
#include <unordered_map>

class CMainFrame;
class CTendraView;
class FormWindow;
class StatusLine;

class FormHints : public QObject {
public:
    FormHints(CMainFrame& frame, FormWindow& form, CTendraView& view);
    ~FormHints() override;
    FormHints(const FormHints&) = delete;
    FormHints& operator=(const FormHints&) = delete;

    StatusLine* Status() const { return m_status; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowStatus();

    CTendraView& m_view;
    StatusLine* m_status;
    std::unordered_map<const QObject*, int> m_ids;  // form widget -> its control
    std::optional<section::GridCell> m_pointed;
    int m_listener = 0;
};

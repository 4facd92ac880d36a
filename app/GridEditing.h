#pragma once
// The strand grid on screen: forwards the cells' keys, focus and mouse to the core's grid
// controller (section::GridKeys) and does what it replies: moves the focus, selects a cell's
// code, shades the selected block, fills the clipboard. Every decision about a key is the
// controller's; this holds only the Qt side of it, and the Edit menu's commands over the grid.
#include "section/GridKeys.h"

#include <QObject>

#include <optional>
#include <unordered_map>
#include <vector>

class CTendraView;
class FormWindow;
class QWidget;

class GridEditing : public QObject {
public:
    GridEditing(FormWindow& form, CTendraView& view, QObject* parent);
    ~GridEditing() override;
    GridEditing(const GridEditing&) = delete;
    GridEditing& operator=(const GridEditing&) = delete;

    const form::CellSelection& Selection() const { return m_keys.Selection(); }
    // An Edit menu command (Cut, Copy, Paste, Delete, Select All): the grid's over a block, or
    // the focused box's own.
    void Command(int id);
    // Whether that command can be chosen now.
    bool Applies(int id) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Watch(int id, QWidget* widget);
    bool OnMouse(section::GridCell cell, QEvent& event);
    void Show(const section::GridReply& reply);
    void ShowSelection();
    std::optional<section::GridCell> FocusedCell() const;

    FormWindow& m_form;
    CTendraView& m_view;
    section::GridKeys m_keys;
    std::unordered_map<const QObject*, section::GridCell> m_cells;  // cell widget -> its cell
    std::vector<QWidget*> m_shaded;
    int m_listener = 0;  // on the view's change notice
};

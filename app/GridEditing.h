#pragma once
// The strand grid on screen, edited like a spreadsheet: a cell that takes the focus selects its
// code, so a typed code replaces it; a mouse drag or Shift+arrows select a rectangle of cells,
// shown shaded (the plain arrows move between cells through the grid's navigation). Over a rectangle, Copy puts its codes on
// the clipboard as tab-separated text, Paste puts clipboard text through the cell rules, Cut does
// both, and Delete clears it through the rules. Over a single cell the box's own commands apply.
//
// It keeps only the selection; the codes, the rules and the messages are the form model's.
#include "form/CellSelection.h"

#include <QObject>

#include <unordered_map>
#include <utility>
#include <vector>

class CTendraView;
class FormWindow;
class QLineEdit;
class QWidget;

class GridEditing : public QObject {
public:
    GridEditing(FormWindow& form, CTendraView& view, QObject* parent);

    const form::CellSelection& Selection() const { return m_selection; }
    // The edit commands over a selected rectangle; false when one cell is selected (the focused
    // box's own command applies then). Paste also takes a block from the clipboard into a
    // single cell, and fills a selected rectangle with one code.
    bool Copy();
    bool Cut();
    bool Paste();
    bool Clear();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Watch(int id, QWidget* widget);
    bool OnKey(QLineEdit& cell, QEvent& event);
    bool OnMouse(QLineEdit& cell, QEvent& event);
    void FocusCell(QLineEdit& cell);
    void ShowSelection();

    FormWindow& m_form;
    CTendraView& m_view;
    form::CellSelection m_selection;
    std::unordered_map<const QObject*, std::pair<int, int>> m_cells;  // cell widget -> row, column
    std::vector<QWidget*> m_shaded;
    bool m_dragging = false;
};

#pragma once
// The panel beside the form: the section picture and the elevation on two tabs, the summary
// numbers under them and the advisory checks as a table. Refresh reads the form's working copy.
#include "app/TextTable.h"
#include "section/CheckSettings.h"
#include "section/SectionModel.h"

#include <QWidget>
#include <functional>

class CTendraView;
class ElevationView;
class QTabWidget;
class SectionPicture;

class PicturePanel : public QWidget {
public:
    explicit PicturePanel(QWidget* parent = nullptr);

    // Redraws everything from the form's members, cells and the document's grid and stations.
    void Refresh(const CTendraView& view);
    // Receives the entry cell (form row 1..9, column 0..20) of a clicked strand position.
    void SetCellClick(std::function<void(int row, int column)> handler);

    SectionPicture* Picture() const { return m_picture; }
    ElevationView* Elevation() const { return m_elevation; }
    QTabWidget* Tabs() const { return m_tabs; }
    TextTable* Summary() const { return m_summary; }
    TextTable* Checks() const { return m_checks; }
    const section::SectionInput& Input() const;
    // What the checks are measured against; Refresh applies them.
    void SetCheckSettings(const section::CheckSettings& settings) { m_checkSettings = settings; }
    const section::CheckSettings& CheckSettings() const { return m_checkSettings; }

private:
    QTabWidget* m_tabs;
    SectionPicture* m_picture;
    ElevationView* m_elevation;
    TextTable* m_summary;
    TextTable* m_checks;
    section::CheckSettings m_checkSettings;
};

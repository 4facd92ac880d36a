#pragma once
// The panel beside the form: the section picture and the elevation on two tabs, the details
// under them (or beside them when the panel is wide and low): the advisory checks and the summary
// numbers where the core puts them (app/DetailsLayout). Refresh reads the form's working copy. The panel is never narrower than its texts
// need: no word of the numbers or the checks is cut, they wrap or scroll down instead.
#include "app/TextTable.h"
#include "form/ShownLayout.h"
#include "section/CheckSettings.h"
#include "section/SectionModel.h"

#include <QWidget>
#include <functional>

class CTendraView;
class ElevationView;
class QBoxLayout;
class QScrollArea;
class QLabel;
class QTabWidget;
class SectionPicture;

class PicturePanel : public QWidget {
public:
    explicit PicturePanel(QWidget* parent = nullptr);

    // Redraws everything from what the form shows (its working layout with each box as it
    // stands) and the document's stations and outline.
    void Refresh(const CTendraView& view);
    // Shows `proposed` (a layout offered to the engineer, not yet taken) with `marked` strands
    // ringed, until the next Refresh.
    void ShowProposal(const CTendraView& view, const Layout& proposed, std::vector<std::pair<int, int>> marked);
    // Receives the control identifier of the entry cell of a clicked strand position.
    void SetCellClick(std::function<void(int cellId)> handler);
    // Wide: the numbers and checks beside the pictures instead of under them.
    void SetWide(bool wide);

    SectionPicture* Picture() const { return m_picture; }
    ElevationView* Elevation() const { return m_elevation; }
    QTabWidget* Tabs() const { return m_tabs; }
    TextTable* Summary() const { return m_summary; }
    TextTable* Checks() const { return m_checks; }
    // Names the boxes whose text is not a number (the picture keeps their last number); hidden
    // when every box reads.
    QLabel* UnreadBoxes() const { return m_unread; }
    const section::SectionInput& Input() const;
    // What the checks are measured against; Refresh applies them.
    void SetCheckSettings(const section::CheckSettings& settings) { m_checkSettings = settings; }
    const section::CheckSettings& CheckSettings() const { return m_checkSettings; }

private:
    void FitDetails();
    void Show(const section::SectionInput& input);

    QBoxLayout* m_layout;
    QScrollArea* m_details;
    QTabWidget* m_tabs;
    SectionPicture* m_picture;
    ElevationView* m_elevation;
    TextTable* m_summary;
    TextTable* m_checks;
    section::CheckSettings m_checkSettings;
    QLabel* m_unread;
    form::ShownNumbers m_shown;
    section::OutlineCache m_outlines;  // the document's outline with its profile, made once
};

#include "app/PicturePanel.h"

#include "app/DetailsLayout.h"
#include "app/ElevationView.h"
#include "app/QtChild.h"
#include "app/SectionPicture.h"
#include "app/TextConversions.h"
#include "app/TextTable.h"
#include "form/TendraView.h"
#include "section/Elevation.h"
#include "section/SectionChecks.h"
#include "section/SectionSummary.h"
#include "section/Tables.h"

#include <QFrame>
#include <QLabel>
#include <QScrollArea>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>
#include <vector>

PicturePanel::PicturePanel(QWidget* parent) : QWidget(parent)
{
    auto* layout = QtChild<QVBoxLayout>(this);
    m_layout = layout;
    layout->setContentsMargins(4, 4, 4, 4);
    m_tabs = QtChild<QTabWidget>(this);
    m_picture = QtChild<SectionPicture>(m_tabs);
    m_elevation = QtChild<ElevationView>(m_tabs);
    m_tabs->addTab(m_picture, QStringLiteral("Section"));
    m_tabs->addTab(m_elevation, QStringLiteral("Elevation"));
    layout->addWidget(m_tabs, 3);

    // The numbers and the checks scroll below the picture, so the picture keeps its room.
    auto* scroll = QtChild<QScrollArea>(this);
    m_details = scroll;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // They wrap to the width and scroll down; sideways the area is as wide as they need.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* details = QtChild<QWidget>(scroll);
    m_unread = QtChild<QLabel>(details);
    m_unread->setObjectName(QStringLiteral("UnreadBoxes"));
    m_unread->setWordWrap(true);
    m_unread->hide();
    // The checks come first, breaches at their top, so a laptop shows what failed unscrolled.
    m_checks = QtChild<TextTable>(TextTable::Form::Grid, details);
    m_summary = QtChild<TextTable>(TextTable::Form::Numbers, details);
    QtChild<DetailsLayout>(details, m_unread, m_checks, m_summary);
    scroll->setWidget(details);
    layout->addWidget(scroll, 2);
    FitDetails();
}

void PicturePanel::SetWide(bool wide)
{
    m_layout->setDirection(wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
}

void PicturePanel::FitDetails()
{
    const int least = std::max(m_summary->minimumSizeHint().width(), m_checks->minimumSizeHint().width())
                      + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    if (m_details->minimumWidth() != least)
        m_details->setMinimumWidth(least);
}

const section::SectionInput& PicturePanel::Input() const { return m_picture->Input(); }

void PicturePanel::SetCellClick(std::function<void(int)> handler) { m_picture->SetCellClick(std::move(handler)); }

void PicturePanel::Refresh(const CTendraView& view)
{
    const form::ShownLayout shown = m_shown.Read(view);
    m_picture->SetSection(section::SectionInputFromForm(view, shown.layout, m_outlines.Of(view.GetDocument())));
    const std::string unread = form::UnreadBoxesNote(shown);
    m_unread->setText(FromLatin1(unread));
    m_unread->setVisible(!unread.empty());
    Show(m_picture->Input());
}

void PicturePanel::ShowProposal(const CTendraView& view, const Layout& proposed, std::vector<std::pair<int, int>> marked)
{
    section::SectionInput input = section::SectionInputFromForm(view, proposed);
    input.marked = std::move(marked);
    m_picture->SetSection(std::move(input));
    Show(m_picture->Input());
}

void PicturePanel::Show(const section::SectionInput& input)
{
    m_elevation->SetElevation(section::BuildElevation(input), input.usUnits);

    m_summary->SetTable(section::SummaryTable(m_picture->Summary()));
    m_checks->SetTable(section::ChecksTable(section::RunChecks(input, m_checkSettings)));
    FitDetails();
}

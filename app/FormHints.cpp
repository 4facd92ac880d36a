#include "app/FormHints.h"

#include "app/FormWindow.h"
#include "app/MainFrm.h"
#include "app/QtChild.h"
#include "app/StatusLine.h"
#include "app/TextConversions.h"
#include "form/TendraView.h"
#include "section/FormHints.h"

#include <QHelpEvent>
#include <QLabel>
#include <QStatusBar>
#include <QToolTip>

FormHints::FormHints(CMainFrame& frame, FormWindow& form, CTendraView& view)
    : QObject(&frame), m_view(view), m_status(QtChild<StatusLine>(&frame))
{
    m_status->setObjectName(QStringLiteral("StatusLine"));
    frame.statusBar()->addWidget(m_status, 1);
    form.AddWidgetHook([this](int id, QWidget* widget) {
        m_ids[widget] = id;
        widget->installEventFilter(this);
    });
    m_listener = view.Changes().Listen([this] { ShowStatus(); });
    ShowStatus();
}

FormHints::~FormHints() { m_view.Changes().Forget(m_listener); }

void FormHints::ShowStatus() { m_status->setText(FromLatin1(section::StatusText(m_view, m_pointed))); }

bool FormHints::eventFilter(QObject* watched, QEvent* event)
{
    const auto it = m_ids.find(watched);
    if (it == m_ids.end())
        return false;
    switch (event->type()) {
    case QEvent::ToolTip: {
        const std::string tip = section::ControlTip(m_view, it->second);
        auto* help = static_cast<QHelpEvent*>(event);
        if (tip.empty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), FromLatin1(tip), static_cast<QWidget*>(watched));
        return true;
    }
    case QEvent::Enter:
        if (const std::optional<section::GridCell> cell = section::GridCellOf(it->second)) {
            m_pointed = cell;
            ShowStatus();
        }
        return false;
    case QEvent::Leave:
        if (m_pointed && section::GridCellOf(it->second)) {
            m_pointed.reset();
            ShowStatus();
        }
        return false;
    default:
        return false;
    }
}

#include "app/ChecksSettings.h"

#include "app/MainFrm.h"
#include "app/PictureDock.h"
#include "app/PicturePanel.h"
#include "app/QtChild.h"
#include "app/QtUi.h"
#include "section/SectionChecks.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>

namespace {

const QString kGroup = QStringLiteral("Checks");

QDoubleSpinBox* Number(QWidget* parent, const char* name, double value, double maximum, int decimals, const char* suffix)
{
    auto* box = QtChild<QDoubleSpinBox>(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setDecimals(decimals);
    box->setRange(0.0, maximum);
    box->setSuffix(QString::fromLatin1(suffix));
    box->setValue(value);
    return box;
}

} // namespace

section::CheckSettings LoadCheckSettings(QSettings& store)
{
    section::CheckSettings s;
    store.beginGroup(kGroup);
    const auto number = [&](const char* key, double fallback) {
        bool ok = false;
        const double value = store.value(QString::fromLatin1(key), fallback).toDouble(&ok);
        return ok && value >= 0.0 ? value : fallback;
    };
    if (store.value(QStringLiteral("Edition")).toString() == QStringLiteral("8th"))
        s.edition = section::DebondEdition::Eighth2017;
    if (store.value(QStringLiteral("Span")).toString() == QStringLiteral("Bearings"))
        s.span = section::SpanBasis::BetweenBearings;
    s.bearingDistance = number("BearingDistance", s.bearingDistance);
    s.fps = number("Fps", s.fps);
    s.fpe = number("Fpe", s.fpe);
    s.minClearCover = number("MinClearCover", s.minClearCover);
    s.minCentreSpacing[0] = number("MinSpacingHalfInch", s.minCentreSpacing[0]);
    s.minCentreSpacing[1] = number("MinSpacingNineSixteenths", s.minCentreSpacing[1]);
    s.minCentreSpacing[2] = number("MinSpacingPointSix", s.minCentreSpacing[2]);
    store.endGroup();
    return s;
}

void StoreCheckSettings(QSettings& store, const section::CheckSettings& s)
{
    store.beginGroup(kGroup);
    store.setValue(QStringLiteral("Edition"),
                   s.edition == section::DebondEdition::Eighth2017 ? QStringLiteral("8th") : QStringLiteral("9th"));
    store.setValue(QStringLiteral("Span"),
                   s.span == section::SpanBasis::BetweenBearings ? QStringLiteral("Bearings") : QStringLiteral("Beam"));
    store.setValue(QStringLiteral("BearingDistance"), s.bearingDistance);
    store.setValue(QStringLiteral("Fps"), s.fps);
    store.setValue(QStringLiteral("Fpe"), s.fpe);
    store.setValue(QStringLiteral("MinClearCover"), s.minClearCover);
    store.setValue(QStringLiteral("MinSpacingHalfInch"), s.minCentreSpacing[0]);
    store.setValue(QStringLiteral("MinSpacingNineSixteenths"), s.minCentreSpacing[1]);
    store.setValue(QStringLiteral("MinSpacingPointSix"), s.minCentreSpacing[2]);
    store.endGroup();
    store.sync();
}

std::optional<section::CheckSettings> AskCheckSettings(QtUi& ui, const section::CheckSettings& current)
{
    QDialog dialog(ui.Window());
    dialog.setWindowTitle(QStringLiteral("Check Settings"));
    dialog.setObjectName(QStringLiteral("CheckSettings"));
    dialog.setWindowModality(Qt::ApplicationModal);
    auto* form = QtChild<QFormLayout>(&dialog);

    auto* edition = QtChild<QComboBox>(&dialog);
    edition->setObjectName(QStringLiteral("Edition"));
    edition->addItem(QString::fromLatin1(section::EditionName(section::DebondEdition::Ninth2020)));
    edition->addItem(QString::fromLatin1(section::EditionName(section::DebondEdition::Eighth2017)));
    edition->setCurrentIndex(current.edition == section::DebondEdition::Eighth2017 ? 1 : 0);
    form->addRow(QStringLiteral("Debonding rules:"), edition);

    auto* span = QtChild<QComboBox>(&dialog);
    span->setObjectName(QStringLiteral("Span"));
    span->addItem(QStringLiteral("Beam length (the last station)"));
    span->addItem(QStringLiteral("Between bearings"));
    span->setCurrentIndex(current.span == section::SpanBasis::BetweenBearings ? 1 : 0);
    form->addRow(QStringLiteral("Span:"), span);
    auto* bearing = Number(&dialog, "BearingDistance", current.bearingDistance, 100.0, 3, " ft");
    form->addRow(QStringLiteral("Beam end to bearing (default 0):"), bearing);

    auto* fps = Number(&dialog, "Fps", current.fps, 400.0, 1, " ksi");
    form->addRow(QStringLiteral("fps for ld (default 270 ksi):"), fps);
    auto* fpe = Number(&dialog, "Fpe", current.fpe, 400.0, 1, " ksi");
    form->addRow(QStringLiteral("fpe for ld (default 150 ksi):"), fpe);
    auto* cover = Number(&dialog, "MinClearCover", current.minClearCover, 10.0, 2, " in");
    form->addRow(QStringLiteral("Minimum clear cover (default 1.00 in):"), cover);
    auto* half = Number(&dialog, "MinSpacingHalfInch", current.minCentreSpacing[0], 10.0, 3, " in");
    form->addRow(QStringLiteral("Minimum centre spacing, 1/2 in strands (default 2.00 in):"), half);
    auto* nine = Number(&dialog, "MinSpacingNineSixteenths", current.minCentreSpacing[1], 10.0, 3, " in");
    form->addRow(QStringLiteral("Minimum centre spacing, 9/16 in strands (default 2.25 in):"), nine);
    auto* six = Number(&dialog, "MinSpacingPointSix", current.minCentreSpacing[2], 10.0, 3, " in");
    form->addRow(QStringLiteral("Minimum centre spacing, 0.6 in strands (default 2.00 in):"), six);
    form->addRow(QtChild<QLabel>(QStringLiteral("Kept in US units; the checks convert them for a metric layout."), &dialog));

    auto* buttons = QtChild<QDialogButtonBox>(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);

    if (ui.RunDialog(dialog) != QDialog::Accepted)
        return std::nullopt;
    section::CheckSettings s = current;
    s.edition = edition->currentIndex() == 1 ? section::DebondEdition::Eighth2017 : section::DebondEdition::Ninth2020;
    s.span = span->currentIndex() == 1 ? section::SpanBasis::BetweenBearings : section::SpanBasis::BeamLength;
    s.bearingDistance = bearing->value();
    s.fps = fps->value();
    s.fpe = fpe->value();
    s.minClearCover = cover->value();
    s.minCentreSpacing = {half->value(), nine->value(), six->value()};
    return s;
}

void AddChecksMenu(CMainFrame& frame, PictureDock& picture, QtUi& ui, QSettings& store)
{
    picture.Panel()->SetCheckSettings(LoadCheckSettings(store));
    picture.Refresh();

    // View > Check Settings..., under the picture it sets the checks of.
    QMenu* view = nullptr;
    for (QAction* entry : frame.menuBar()->actions())
        if (entry->menu() && entry->text() == QStringLiteral("&View"))
            view = entry->menu();
    if (!view)
        return;
    view->addSeparator();
    QAction* edit = view->addAction(QStringLiteral("Check &Settings..."));
    edit->setObjectName(QStringLiteral("CheckSettingsAction"));
    QObject::connect(edit, &QAction::triggered, view, [&picture, &ui, &store] {
        const std::optional<section::CheckSettings> chosen = AskCheckSettings(ui, picture.Panel()->CheckSettings());
        if (!chosen)
            return;
        StoreCheckSettings(store, *chosen);
        picture.Panel()->SetCheckSettings(*chosen);
        picture.Refresh();
    });
}

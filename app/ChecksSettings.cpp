#include "app/ChecksSettings.h"

#include "app/MainFrm.h"
#include "app/PictureDock.h"
#include "app/PicturePanel.h"
#include "app/QtChild.h"
#include "app/QtUi.h"
#include "resources/ControlIds.h"
#include "section/SectionChecks.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QAction>
#include <QSettings>

#include <array>

namespace {

const QString kGroup = QStringLiteral("Checks");

// A kind of value in the dialog: kept in US units, shown in the layout's.
struct Unit {
    const char* suffix;
    double perUs;  // shown units per kept unit
    int decimals;
};
Unit LengthUnit(bool us) { return us ? Unit{" ft", 1.0, 3} : Unit{" m", section::kMetresPerFoot, 3}; }
Unit SectionUnit(bool us) { return us ? Unit{" in", 1.0, 3} : Unit{" mm", section::kMillimetresPerInch, 1}; }
Unit StressUnit(bool us) { return us ? Unit{" ksi", 1.0, 1} : Unit{" MPa", section::kMegapascalsPerKsi, 0}; }

// A number box named `name` showing `kept` in `unit`, with its default in the label.
QDoubleSpinBox* AddNumber(QFormLayout& form, QWidget* parent, const char* name, const char* label, double kept,
                          double keptDefault, double keptMaximum, Unit unit)
{
    auto* box = QtChild<QDoubleSpinBox>(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setDecimals(unit.decimals);
    box->setRange(0.0, keptMaximum * unit.perUs);
    box->setSuffix(QString::fromLatin1(unit.suffix));
    box->setValue(kept * unit.perUs);
    box->setProperty("kept", kept);
    box->setProperty("shown", box->value());
    form.addRow(QString::fromLatin1(label) + QStringLiteral(" (default ")
                    + QString::number(keptDefault * unit.perUs, 'f', unit.decimals) + QString::fromLatin1(unit.suffix)
                    + QStringLiteral("):"),
                box);
    return box;
}

// The kept value of a box: unchanged when the engineer left the box as shown, so a metric
// layout's rounding never creeps into the settings.
double Kept(const QDoubleSpinBox* box, Unit unit)
{
    if (box->value() == box->property("shown").toDouble())
        return box->property("kept").toDouble();
    return box->value() / unit.perUs;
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

std::optional<section::CheckSettings> AskCheckSettings(QtUi& ui, const section::CheckSettings& current, bool usUnits)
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
    const section::CheckSettings defaults;
    const Unit length = LengthUnit(usUnits);
    const Unit sectionUnit = SectionUnit(usUnits);
    const Unit stress = StressUnit(usUnits);
    auto* bearing = AddNumber(*form, &dialog, "BearingDistance", "Beam end to bearing", current.bearingDistance,
                              defaults.bearingDistance, 100.0, length);
    auto* fps = AddNumber(*form, &dialog, "Fps", "fps for ld", current.fps, defaults.fps, 400.0, stress);
    auto* fpe = AddNumber(*form, &dialog, "Fpe", "fpe for ld", current.fpe, defaults.fpe, 400.0, stress);
    auto* cover = AddNumber(*form, &dialog, "MinClearCover", "Minimum clear cover", current.minClearCover,
                            defaults.minClearCover, 10.0, sectionUnit);
    const char* const spacingNames[] = {"MinSpacingHalfInch", "MinSpacingNineSixteenths", "MinSpacingPointSix"};
    const char* const spacingLabels[] = {"Minimum centre spacing, 1/2 in strands",
                                         "Minimum centre spacing, 9/16 in strands",
                                         "Minimum centre spacing, 0.6 in strands"};
    std::array<QDoubleSpinBox*, section::kStrandSizes> spacing{};
    for (std::size_t i = 0; i < spacing.size(); ++i)
        spacing[i] = AddNumber(*form, &dialog, spacingNames[i], spacingLabels[i], current.minCentreSpacing[i],
                               defaults.minCentreSpacing[i], 10.0, sectionUnit);

    auto* buttons = QtChild<QDialogButtonBox>(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);

    if (ui.RunDialog(dialog) != QDialog::Accepted)
        return std::nullopt;
    section::CheckSettings s = current;
    s.edition = edition->currentIndex() == 1 ? section::DebondEdition::Eighth2017 : section::DebondEdition::Ninth2020;
    s.span = span->currentIndex() == 1 ? section::SpanBasis::BetweenBearings : section::SpanBasis::BeamLength;
    s.bearingDistance = Kept(bearing, length);
    s.fps = Kept(fps, stress);
    s.fpe = Kept(fpe, stress);
    s.minClearCover = Kept(cover, sectionUnit);
    for (std::size_t i = 0; i < spacing.size(); ++i)
        s.minCentreSpacing[i] = Kept(spacing[i], sectionUnit);
    return s;
}

void AddChecksMenu(CMainFrame& frame, PictureDock& picture, QtUi& ui, QSettings& store)
{
    picture.Panel()->SetCheckSettings(LoadCheckSettings(store));
    picture.Refresh();

    QAction* edit = frame.Action(ids::kViewCheckSettings);
    if (!edit)
        return;
    QObject::connect(edit, &QAction::triggered, &frame, [&picture, &ui, &store] {
        const std::optional<section::CheckSettings> chosen = AskCheckSettings(ui, picture.Panel()->CheckSettings(), picture.Panel()->Input().usUnits);
        if (!chosen)
            return;
        StoreCheckSettings(store, *chosen);
        picture.Panel()->SetCheckSettings(*chosen);
        picture.Refresh();
    });
}

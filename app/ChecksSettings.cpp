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

#include <vector>

namespace {

const QString kGroup = QStringLiteral("Checks");

// A kind of value in the dialog: kept in US units, shown in the layout's.
struct Unit {
    const char* suffix;
    double perUs;  // shown units per kept unit
    int decimals;
};
Unit UnitOf(section::SettingUnit unit, bool us)
{
    if (unit == section::SettingUnit::Stress)
        return us ? Unit{" ksi", 1.0, 1} : Unit{" MPa", section::kMegapascalsPerKsi, 0};
    return us ? Unit{" in", 1.0, 3} : Unit{" mm", section::kMillimetresPerInch, 1};
}

// A number box for `field` showing `kept` in `unit`, with its default in the label.
QDoubleSpinBox* AddNumber(QFormLayout& form, QWidget* parent, const section::CheckSettingNumber& field, double kept,
                          double keptDefault, Unit unit)
{
    auto* box = QtChild<QDoubleSpinBox>(parent);
    box->setObjectName(QString::fromLatin1(field.key));
    box->setDecimals(unit.decimals);
    box->setRange(0.0, field.maximum * unit.perUs);
    box->setSuffix(QString::fromLatin1(unit.suffix));
    box->setValue(kept * unit.perUs);
    box->setProperty("kept", kept);
    box->setProperty("shown", box->value());
    form.addRow(QString::fromLatin1(field.label) + QStringLiteral(" (default ")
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
    for (const section::CheckSettingChoice& choice : section::CheckSettingChoices()) {
        const QString stored = store.value(QString::fromLatin1(choice.key)).toString();
        for (int i = 0; i < 2; ++i)
            if (stored == QString::fromLatin1(choice.stored[static_cast<std::size_t>(i)]))
                choice.set(s, i);
    }
    for (const section::CheckSettingNumber& field : section::CheckSettingNumbers()) {
        double& value = field.value(s);
        bool ok = false;
        const double read = store.value(QString::fromLatin1(field.key), value).toDouble(&ok);
        if (ok && read >= 0.0)
            value = read;
    }
    store.endGroup();
    return s;
}

void StoreCheckSettings(QSettings& store, const section::CheckSettings& settings)
{
    section::CheckSettings s = settings;
    store.beginGroup(kGroup);
    for (const section::CheckSettingChoice& choice : section::CheckSettingChoices())
        store.setValue(QString::fromLatin1(choice.key),
                       QString::fromLatin1(choice.stored[static_cast<std::size_t>(choice.get(s))]));
    for (const section::CheckSettingNumber& field : section::CheckSettingNumbers())
        store.setValue(QString::fromLatin1(field.key), field.value(s));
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

    section::CheckSettings s = current;
    section::CheckSettings defaults;
    std::vector<QComboBox*> choices;
    for (const section::CheckSettingChoice& choice : section::CheckSettingChoices()) {
        auto* box = QtChild<QComboBox>(&dialog);
        box->setObjectName(QString::fromLatin1(choice.key));
        for (const char* option : choice.options)
            box->addItem(QString::fromLatin1(option));
        box->setCurrentIndex(choice.get(s));
        form->addRow(QString::fromLatin1(choice.label) + QLatin1Char(':'), box);
        choices.push_back(box);
    }
    std::vector<QDoubleSpinBox*> numbers;
    for (const section::CheckSettingNumber& field : section::CheckSettingNumbers())
        numbers.push_back(AddNumber(*form, &dialog, field, field.value(s), field.value(defaults), UnitOf(field.unit, usUnits)));

    auto* buttons = QtChild<QDialogButtonBox>(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);

    if (ui.RunDialog(dialog) != QDialog::Accepted)
        return std::nullopt;
    const auto choiceFields = section::CheckSettingChoices();
    for (std::size_t i = 0; i < choiceFields.size(); ++i)
        choiceFields[i].set(s, choices[i]->currentIndex());
    const auto numberFields = section::CheckSettingNumbers();
    for (std::size_t i = 0; i < numberFields.size(); ++i)
        numberFields[i].value(s) = Kept(numbers[i], UnitOf(numberFields[i].unit, usUnits));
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

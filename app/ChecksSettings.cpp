#include "app/ChecksSettings.h"

#include "app/MainFrm.h"
#include "app/PictureDock.h"
#include "app/PicturePanel.h"
#include "app/QtChild.h"
#include "app/QtUi.h"
#include "resources/ControlIds.h"
#include "section/CheckSettingsForm.h"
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

const QString kGroup = QString::fromLatin1(section::kCheckSettingsGroup);

QString FromKey(std::string_view key) { return QString::fromLatin1(key.data(), static_cast<qsizetype>(key.size())); }

} // namespace

section::CheckSettings LoadCheckSettings(QSettings& store)
{
    store.beginGroup(kGroup);
    const section::CheckSettings s = section::LoadCheckSettings([&](std::string_view key) -> std::optional<std::string> {
        const QVariant value = store.value(FromKey(key));
        if (!value.isValid())
            return std::nullopt;
        return value.toString().toStdString();
    });
    store.endGroup();
    return s;
}

void StoreCheckSettings(QSettings& store, const section::CheckSettings& s)
{
    store.beginGroup(kGroup);
    section::StoreCheckSettings(
        s, [&](std::string_view key, const std::string& value) { store.setValue(FromKey(key), QString::fromStdString(value)); });
    store.endGroup();
    store.sync();
}

std::optional<section::CheckSettings> AskCheckSettings(QtUi& ui, const section::CheckSettings& current, bool usUnits)
{
    QDialog dialog(ui.Window());
    dialog.setWindowTitle(QString::fromLatin1(section::kCheckSettingsTitle));
    dialog.setObjectName(QStringLiteral("CheckSettings"));
    dialog.setWindowModality(Qt::ApplicationModal);
    auto* form = QtChild<QFormLayout>(&dialog);

    section::CheckSettings s = current;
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
    std::vector<double> shown;  // what each box shows before the engineer edits it
    for (const section::CheckSettingNumber& field : section::CheckSettingNumbers()) {
        const section::ShownUnit unit = section::UnitShown(field.unit, usUnits);
        auto* box = QtChild<QDoubleSpinBox>(&dialog);
        box->setObjectName(QString::fromLatin1(field.key));
        box->setDecimals(unit.decimals);
        box->setRange(0.0, field.maximum * unit.perUs);
        box->setSuffix(QString::fromLatin1(unit.suffix));
        box->setValue(section::ShownValue(field.value(s), unit));
        form->addRow(QString::fromLatin1(section::NumberLabel(field, usUnits)), box);
        numbers.push_back(box);
        shown.push_back(box->value());
    }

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
        numberFields[i].value(s) = section::KeptValue(numbers[i]->value(), shown[i], numberFields[i].value(s),
                                                      section::UnitShown(numberFields[i].unit, usUnits));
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

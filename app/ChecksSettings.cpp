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

} // namespace

section::CheckSettings LoadCheckSettings(QSettings& store)
{
    store.beginGroup(kGroup);
    const section::CheckSettings s = section::LoadCheckSettings([&](std::string_view key) -> std::optional<std::string> {
        const QVariant value = store.value(QString::fromLatin1(key.data(), static_cast<qsizetype>(key.size())));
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
    section::StoreCheckSettings(s, [&](std::string_view key, const std::string& value) {
        store.setValue(QString::fromLatin1(key.data(), static_cast<qsizetype>(key.size())), QString::fromStdString(value));
    });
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

    std::vector<QComboBox*> choices;
    for (const section::ChoiceSetting& choice : section::ChoiceSettings()) {
        auto* box = QtChild<QComboBox>(&dialog);
        box->setObjectName(QString::fromLatin1(choice.key));
        for (const char* item : choice.items)
            box->addItem(QString::fromLatin1(item));
        box->setCurrentIndex(choice.get(current));
        form->addRow(QString::fromLatin1(choice.label) + QLatin1Char(':'), box);
        choices.push_back(box);
    }
    section::CheckSettings kept = current;
    std::vector<QDoubleSpinBox*> numbers;
    for (const section::NumberSetting& number : section::NumberSettings()) {
        const section::ShownUnit unit = section::UnitShown(number.unit, usUnits);
        auto* box = QtChild<QDoubleSpinBox>(&dialog);
        box->setObjectName(QString::fromLatin1(number.key));
        box->setDecimals(unit.decimals);
        box->setRange(0.0, number.maximum * unit.perUs);
        box->setSuffix(QString::fromLatin1(unit.suffix));
        box->setValue(section::ShownValue(number.field(kept), unit));
        form->addRow(QString::fromLatin1(section::NumberLabel(number, usUnits)), box);
        numbers.push_back(box);
    }
    // What the boxes show before the engineer edits them.
    std::vector<double> shown;
    for (const QDoubleSpinBox* box : numbers)
        shown.push_back(box->value());

    auto* buttons = QtChild<QDialogButtonBox>(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);

    if (ui.RunDialog(dialog) != QDialog::Accepted)
        return std::nullopt;
    section::CheckSettings s = current;
    for (std::size_t i = 0; i < choices.size(); ++i)
        section::ChoiceSettings()[i].set(s, choices[i]->currentIndex());
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const section::NumberSetting& number = section::NumberSettings()[i];
        number.field(s) = section::KeptValue(numbers[i]->value(), shown[i], number.field(kept),
                                             section::UnitShown(number.unit, usUnits));
    }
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

#include "app/AboutDlg.h"

#include "app/DialogWidgets.h"
#include "app/TendraIcon.h"
#include "resources/ControlIds.h"
#include "resources/AboutDialog.h"

#include <QApplication>
#include <QPushButton>

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent)
{
    const fw::DialogTemplate& dialog = res::kAboutDialog;
    setWindowTitle(ControlText(dialog.caption));
    setWindowIcon(TendraIcon());
    setFont(QApplication::font());
    const shell::DialogUnits units = DialogUnitsFor(font(), dialog);
    for (const fw::ControlTemplate& control : dialog.controls) {
        QWidget* widget = CreateControlWidget(control, units, this);
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            if (control.id == ids::kOk) {
                button->setDefault(true);
                QObject::connect(button, &QPushButton::clicked, this, &QDialog::accept);
            }
        }
    }
    setFixedSize(units.X(dialog.width), units.Y(dialog.height));
}

#include "app/IntentBoxes.h"

#include "app/DialogWidgets.h"
#include "app/FormWindow.h"
#include "app/PicturePanel.h"
#include "app/TextConversions.h"
#include "resources/FormDialog.h"
#include "resources/IntentBoxes.h"
#include "shell/LayoutIntent.h"

#include <QLineEdit>
#include <QPushButton>

IntentBoxes::IntentBoxes(FormWindow& form, CTendraView& view, PicturePanel& picture)
    : QObject(&form), m_form(form), m_view(view), m_picture(picture)
{
    const shell::DialogUnits units = DialogUnitsFor(form.font(), res::kFormDialog);
    for (const fw::ControlTemplate& control : res::IntentBoxes()) {
        CreateControlWidget(control, units, &form)->show();
    }
    for (const res::IntentBox& pair : res::IntentBoxPairs()) {
        if (auto* push = form.findChild<QPushButton*>(QString::number(pair.button)))
            QObject::connect(push, &QPushButton::clicked, this, [this, &pair] { Press(pair); });
        if (QLineEdit* box = Box(pair.box))
            QObject::connect(box, &QLineEdit::returnPressed, this, [this, &pair] { Press(pair); });
    }
}

QLineEdit* IntentBoxes::Box(int id) const { return m_form.findChild<QLineEdit*>(QString::number(id)); }

bool IntentBoxes::OnCommand(int id)
{
    for (const res::IntentBox& pair : res::IntentBoxPairs())
        if (pair.command == id) {
            if (QLineEdit* box = Box(pair.box)) {
                box->setFocus(Qt::ShortcutFocusReason);
                box->selectAll();
            }
            return true;
        }
    return false;
}

void IntentBoxes::Press(const res::IntentBox& pair)
{
    shell::PressIntentButton(m_view, pair.button, ToLatin1(Box(pair.box)->text()), m_picture.CheckSettings(),
                             [this](const Layout* proposed, const std::vector<std::pair<int, int>>& debonded) {
                                 if (proposed)
                                     m_picture.ShowProposal(m_view, *proposed, debonded);
                                 else
                                     m_picture.Refresh(m_view);
                             });
}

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
        const int button = pair.button;
        if (auto* push = form.findChild<QPushButton*>(QString::number(button)))
            QObject::connect(push, &QPushButton::clicked, this, [this, button] { Press(button); });
        if (QLineEdit* box = Box(pair.box))
            QObject::connect(box, &QLineEdit::returnPressed, this, [this, button] { Press(button); });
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

void IntentBoxes::Press(int button)
{
    if (button == res::kFillButton) {
        shell::FillFromText(m_view, ToLatin1(Box(res::kFillCountBox)->text()));
        return;
    }
    shell::OfferDebonding(m_view, ToLatin1(Box(res::kDebondRequestBox)->text()), m_picture.CheckSettings(),
                          [this](const Layout* proposed, const std::vector<std::pair<int, int>>& debonded) {
                              if (proposed)
                                  m_picture.ShowProposal(m_view, *proposed, debonded);
                              else
                                  m_picture.Refresh(m_view);
                          });
}

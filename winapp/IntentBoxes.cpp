#include "winapp/IntentBoxes.h"

#include "resources/IntentBoxes.h"
#include "shell/LayoutIntent.h"
#include "winapp/FormDialog.h"
#include "winapp/PicturePanel.h"

namespace winapp {

IntentBoxes::IntentBoxes(FormDialog& form, CTendraView& view, PicturePanel& picture)
    : m_form(form), m_view(view), m_picture(picture)
{
}

bool IntentBoxes::OnCommand(int id)
{
    for (const res::IntentBox& pair : res::IntentBoxPairs()) {
        if (pair.command == id) {
            m_form.FocusControl(pair.box);
            return true;
        }
        if (pair.button == id) {
            shell::PressIntentButton(m_view, pair.button, m_form.Text(pair.box), m_picture.CheckSettings(),
                                     [this](const Layout* proposed, const std::vector<std::pair<int, int>>& debonded) {
                                         if (proposed)
                                             m_picture.ShowProposal(*proposed, debonded);
                                         else
                                             m_picture.Refresh();
                                     });
            return true;
        }
    }
    return false;
}

bool IntentBoxes::OnEnter(int id)
{
    for (const res::IntentBox& pair : res::IntentBoxPairs())
        if (pair.box == id)
            return OnCommand(pair.button);
    return false;
}

} // namespace winapp

#include "framework/ControlModel.h"

#include "framework/Numbers.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <stdexcept>
#include <utility>

namespace fw {

ControlModel::ControlModel(const DialogTemplate& dialog)
{
    int lastId = -1;
    for (const ControlTemplate& t : dialog.controls) {
        if (t.id < 0)
            continue;
        m_firstId = lastId < 0 ? t.id : std::min(m_firstId, t.id);
        lastId = std::max(lastId, t.id);
    }
    const long long span = lastId < 0 ? 0 : static_cast<long long>(lastId) - m_firstId + 1;
    const bool table = span <= kMaxTableSpan;
    if (table)
        m_table.assign(static_cast<std::size_t>(span), -1);

    for (const ControlTemplate& t : dialog.controls) {
        if (t.id < 0)
            continue;
        const int known = Slot(t.id);  // a repeated identifier keeps its first control
        const int slot = known >= 0 ? known : static_cast<int>(m_controls.size());
        m_order.push_back(t.id);
        m_orderSlots.push_back(slot);
        if (known >= 0)
            continue;
        m_controls.push_back(Control{t.kind, std::string(t.text), t.visible, t.enabled, false, -1, {}, t.groupStart, 0});
        m_firstPosition.push_back(m_order.size() - 1);
        if (table) {
            m_table[static_cast<std::size_t>(t.id - m_firstId)] = slot;
        } else {
            const auto at = std::lower_bound(m_sparse.begin(), m_sparse.end(), std::pair<int, int>(t.id, -1));
            m_sparse.insert(at, {t.id, slot});
        }
    }
    for (const DialogTemplate::ComboItems& combo : dialog.comboItems)
        for (std::string_view item : combo.items)
            Mutable(combo.id).items.emplace_back(item);
}

int ControlModel::SparseSlot(int id) const
{
    const auto at = std::lower_bound(m_sparse.begin(), m_sparse.end(), std::pair<int, int>(id, -1));
    return at != m_sparse.end() && at->first == id ? at->second : -1;
}

void ControlModel::ThrowUnknown(int id)
{
    throw std::out_of_range("no control " + std::to_string(id));
}

ControlModel::Control& ControlModel::Mutable(int id)
{
    return const_cast<Control&>(Get(id));
}

void ControlModel::Changed(int id)
{
    if (m_observer)
        m_observer->OnControlChanged(id);
}

void ControlModel::RaiseChange(int id)
{
    if (!NotificationsSuppressed() && m_changeHandler)
        m_changeHandler(id);
}

void ControlModel::SetText(int id, const std::string& text)
{
    Control& control = Mutable(id);
    if (control.text == text)
        return;
    control.text = text;
    control.showsNumber = false;
    Journalise(id);
    Changed(id);
    if (control.kind == ControlKind::Edit)
        RaiseChange(id);
}

void ControlModel::SetNumber(int id, double value)
{
    Control& control = Mutable(id);
    if (control.showsNumber && std::bit_cast<std::uint64_t>(control.number) == std::bit_cast<std::uint64_t>(value))
        return;
    const std::string text = FormatShortest(value);
    SetText(id, text);
    // A change handler run by SetText may have set another text meanwhile.
    if (control.text == text) {
        control.showsNumber = true;
        control.number = value;
    }
}

void ControlModel::Show(int id, bool show)
{
    Control& control = Mutable(id);
    if (control.shown == show)
        return;
    control.shown = show;
    Journalise(id);
    Changed(id);
}

void ControlModel::Enable(int id, bool enable)
{
    Control& control = Mutable(id);
    if (control.enabled == enable)
        return;
    control.enabled = enable;
    Journalise(id);
    Changed(id);
}

void ControlModel::SetCheck(int id, bool checked)
{
    Control& control = Mutable(id);
    if (control.checked == checked)
        return;
    control.checked = checked;
    Journalise(id);
    Changed(id);
}

void ControlModel::SetCurSel(int id, int index)
{
    Control& control = Mutable(id);
    const int selection = index >= 0 && index < static_cast<int>(control.items.size()) ? index : -1;
    if (control.selection == selection)
        return;
    control.selection = selection;
    Journalise(id);
    Changed(id);
}

void ControlModel::SetLimitText(int id, int limit)
{
    Control& control = Mutable(id);
    limit = limit > 0 ? limit : 0;
    if (control.limit == limit)
        return;
    control.limit = limit;
    Changed(id);
}

std::vector<int> ControlModel::RadioGroup(int firstId) const
{
    std::vector<int> group;
    const int first = Slot(firstId);
    if (first < 0)
        return group;
    // From the first entry of `firstId` in template order: nothing before it belongs.
    for (std::size_t position = m_firstPosition[static_cast<std::size_t>(first)]; position < m_order.size(); ++position) {
        const int id = m_order[position];
        const Control& control = m_controls[static_cast<std::size_t>(m_orderSlots[position])];
        if (id != firstId && control.groupStart)
            break;
        if (control.kind == ControlKind::RadioButton)
            group.push_back(id);
    }
    return group;
}

void ControlModel::UserEditText(int id, const std::string& text)
{
    Control& control = Mutable(id);
    const bool cut = control.limit > 0 && text.size() > static_cast<std::size_t>(control.limit);
    const std::string accepted = cut ? text.substr(0, static_cast<std::size_t>(control.limit)) : text;
    if (control.text == accepted)
        return;
    control.text = accepted;
    control.showsNumber = false;
    control.edited = true;
    Journalise(id);
    if (cut)
        Changed(id);  // the screen shows what the box took, not what was offered
    RaiseChange(id);
}

void ControlModel::UserFinishEdit(int id)
{
    Control& control = Mutable(id);
    if (!control.edited || NotificationsSuppressed())
        return;
    // Cleared first: a finish reported while the handler runs (its question took the focus) is
    // no new edit.
    control.edited = false;
    if (m_finishHandler)
        m_finishHandler(id);
}

} // namespace fw

#include "framework/DataExchange.h"

#include "framework/Numbers.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace fw {

std::string FormatMessageText(const std::string& text, const std::string& first, const std::string& second)
{
    std::string result;
    result.reserve(text.size() + first.size() + second.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && (text[i + 1] == '1' || text[i + 1] == '2')) {
            result += text[i + 1] == '1' ? first : second;
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

void DataExchange::Fail(int id, const std::string& message)
{
    m_failed = true;
    if (m_quiet)
        return;
    m_ui.ShowMessage(message);
    m_ui.FocusControl(id);
}

void DataExchange::Control(int id)
{
    // Binding needs the control to exist; Get throws for an identifier the form does not have.
    (void)m_controls.Get(id);
}

void DataExchange::Text(int id, std::string& value)
{
    if (Stopped())
        return;
    if (m_save)
        value = m_controls.GetText(id);
    else
        m_controls.SetText(id, value);
}

void DataExchange::Text(int id, std::string& value, int maxChars)
{
    if (Stopped())
        return;
    if (!m_save) {
        // Every exchange shows every grid cell: most of them show their text already.
        const ControlModel::Control& control = m_controls.Get(id);
        if (control.text == value && control.limit == std::max(maxChars, 0))
            return;
        m_controls.SetText(id, value);
        m_controls.SetLimitText(id, maxChars);
        return;
    }
    const std::string& text = m_controls.GetText(id);
    if (text.size() > static_cast<std::size_t>(maxChars)) {
        Fail(id, FormatMessageText(kMaxCharsMessage, std::to_string(maxChars)));
        return;
    }
    value = text;
}

void DataExchange::Double(int id, double& value)
{
    if (Stopped())
        return;
    if (!m_save) {
        m_controls.SetNumber(id, value);
        return;
    }
    const std::optional<double> number = ParseFormDouble(m_controls.GetText(id));
    if (!number) {
        Fail(id, kNumberMessage);
        return;
    }
    value = *number;
}

void DataExchange::Int(int id, int& value)
{
    if (Stopped())
        return;
    if (!m_save) {
        m_controls.SetText(id, std::to_string(value));
        return;
    }
    const std::optional<int> number = ParseFormInt(m_controls.GetText(id));
    if (!number) {
        Fail(id, kIntegerMessage);
        return;
    }
    value = *number;
}

void DataExchange::Int(int id, int& value, int min, int max)
{
    Int(id, value);
    if (Stopped() || !m_save)
        return;
    if (value < min || value > max)
        Fail(id, FormatMessageText(kRangeMessage, std::to_string(min), std::to_string(max)));
}

void DataExchange::Radio(int firstId, int& value)
{
    if (Stopped())
        return;
    const std::vector<int> group = m_controls.RadioGroup(firstId);
    if (m_save) {
        value = -1;
        for (std::size_t position = 0; position < group.size(); ++position)
            if (m_controls.IsChecked(group[position])) {
                value = static_cast<int>(position);
                break;
            }
        return;
    }
    for (std::size_t position = 0; position < group.size(); ++position)
        m_controls.SetCheck(group[position], static_cast<int>(position) == value);
}

} // namespace fw

#include "shell/StreamUi.h"

#include "shell/Screen.h"

#include <ostream>

namespace shell {

void StreamUi::ShowMessage(const std::string& text)
{
    m_out() << OneLine(text) << std::endl;
}

bool StreamUi::AskYesNo(const std::string& text)
{
    m_out() << OneLine(text) << " No (asked without a window: nothing is changed)" << std::endl;
    return false;
}

} // namespace shell

#include "winapp/StatusBar.h"

#include "resources/ControlIds.h"
#include "winapp/WideText.h"

#include <commctrl.h>

namespace winapp {

StatusBar::StatusBar(HWND frame)
{
    m_window = ::CreateWindowExW(0, STATUSCLASSNAMEW, L"", WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP, 0, 0, 0, 0, frame,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(ids::kStatusBar)), ::GetModuleHandleW(nullptr),
                                 nullptr);
}

int StatusBar::Height() const
{
    RECT rect{};
    if (!m_window || !::GetWindowRect(m_window, &rect))
        return 0;
    return rect.bottom - rect.top;
}

void StatusBar::Fit()
{
    if (m_window)
        ::SendMessageW(m_window, WM_SIZE, 0, 0);
}

void StatusBar::SetText(const std::string& latin1)
{
    std::wstring text = WideFromLatin1(latin1);
    if (!m_window || text == m_text)
        return;
    m_text = std::move(text);
    ::SendMessageW(m_window, SB_SETTEXTW, 0, reinterpret_cast<LPARAM>(m_text.c_str()));
}

} // namespace winapp

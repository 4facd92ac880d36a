#include "tests/winapp/DrivenWindow.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

namespace driven {
namespace {

using namespace std::chrono_literals;

// How long the program gets to show a window or a box, or to end (wine starts slowly once).
constexpr auto kPatience = 20s;
// How long a sent message may take before it counts as having opened a modal box.
constexpr UINT kSendMilliseconds = 1500;
// How long a question (a text, a state) may wait behind the program's earlier work: it never opens
// a box, and a box's own loop answers it, so only a program that stopped answering runs it out.
constexpr UINT kAskMilliseconds = 20000;

std::string Narrow(const std::wstring& wide)
{
    std::string text;
    for (const wchar_t c : wide)
        text += c <= 0xFF ? static_cast<char>(c) : '?';
    return text;
}

template <typename Condition>
bool WaitUntil(Condition condition)
{
    const auto end = std::chrono::steady_clock::now() + kPatience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

std::wstring ClassOf(HWND window)
{
    wchar_t name[64] = {};
    ::GetClassNameW(window, name, 64);
    return name;
}

} // namespace

std::string WindowText(HWND window)
{
    wchar_t text[4096] = {};
    DWORD_PTR result = 0;
    ::SendMessageTimeoutW(window, WM_GETTEXT, 4096, reinterpret_cast<LPARAM>(text), SMTO_NORMAL, kAskMilliseconds,
                          &result);
    return Narrow(text);
}

std::wstring Wide(const std::string& utf8) { return std::filesystem::path(std::u8string(utf8.begin(), utf8.end())).wstring(); }

std::wstring ProgramUnderTest()
{
    const char* exe = std::getenv("TENDRA_EXE");
    return exe ? Wide(exe) : std::wstring();
}

std::unique_ptr<Run> StartOn(const char* example)
{
    auto run = std::make_unique<Run>();
    run->folder.CopyFrom(ExamplePath(example));
    ForgetSettings();
    run->window = DrivenWindow::Start(ProgramUnderTest(), Wide(run->folder.Path()));
    return run;
}

std::unique_ptr<DrivenWindow> DrivenWindow::Start(const std::wstring& exe, const std::wstring& folder)
{
    std::unique_ptr<DrivenWindow> run(new DrivenWindow);
    // Without its last separator: a backslash before the closing quote would escape it.
    std::wstring folderArgument = folder;
    while (folderArgument.size() > 3 && (folderArgument.back() == L'\\' || folderArgument.back() == L'/'))
        folderArgument.pop_back();
    std::wstring commandLine = L"\"" + exe + L"\" --folder \"" + folderArgument + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    if (!::CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                          &run->m_process))
        return nullptr;
    ::WaitForInputIdle(run->m_process.hProcess, 20000);
    if (!WaitUntil([&] {
            const std::optional<HWND> frame = run->FindTopLevel(L"TendraMainFrame");
            run->m_frame = frame.value_or(nullptr);
            return run->m_frame && ::IsWindowVisible(run->m_frame);
        }))
        return nullptr;
    run->m_form = ::FindWindowExW(run->m_frame, nullptr, L"#32770", nullptr);
    return run->m_form ? std::move(run) : nullptr;
}

DrivenWindow::~DrivenWindow()
{
    if (!m_process.hProcess)
        return;
    if (::WaitForSingleObject(m_process.hProcess, 0) == WAIT_TIMEOUT)
        ::TerminateProcess(m_process.hProcess, 99);
    ::WaitForSingleObject(m_process.hProcess, 5000);
    ::CloseHandle(m_process.hThread);
    ::CloseHandle(m_process.hProcess);
}

std::optional<HWND> DrivenWindow::FindTopLevel(const wchar_t* className) const
{
    struct Search {
        DWORD process;
        const wchar_t* className;
        HWND found = nullptr;
    } search{m_process.dwProcessId, className};
    ::EnumWindows(
        [](HWND window, LPARAM param) -> BOOL {
            auto& s = *reinterpret_cast<Search*>(param);
            DWORD process = 0;
            ::GetWindowThreadProcessId(window, &process);
            if (process == s.process && ClassOf(window) == s.className && ::IsWindowVisible(window)) {
                s.found = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found ? std::optional<HWND>(search.found) : std::nullopt;
}

void DrivenWindow::Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam) const
{
    DWORD_PTR result = 0;
    ::SendMessageTimeoutW(window, message, wParam, lParam, SMTO_NORMAL, kSendMilliseconds, &result);
}

std::string DrivenWindow::Text(int id) const { return WindowText(Control(id)); }

std::string DrivenWindow::Title() const { return WindowText(m_frame); }

void DrivenWindow::Focus(int id)
{
    Send(m_form, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Control(id)), TRUE);
    Send(Control(id), EM_SETSEL, 0, -1);
}

void DrivenWindow::Type(int id, const std::string& text)
{
    Focus(id);
    for (const char c : text)
        Send(Control(id), WM_CHAR, static_cast<unsigned char>(c), 1);
}

void DrivenWindow::Drag(int fromId, int toId)
{
    const HWND from = Control(fromId);
    RECT start{};
    RECT end{};
    ::GetWindowRect(from, &start);
    ::GetWindowRect(Control(toId), &end);
    // Points in the pressed cell's own coordinates, which keeps the mouse while the button is down.
    const LPARAM inside = MAKELPARAM(2, 2);
    const LPARAM over = MAKELPARAM(end.left - start.left + 2, end.top - start.top + 2);
    Send(from, WM_LBUTTONDOWN, MK_LBUTTON, inside);
    Send(from, WM_MOUSEMOVE, MK_LBUTTON, over);
    Send(from, WM_LBUTTONUP, 0, over);
}

void DrivenWindow::Command(int command) { Send(m_frame, WM_COMMAND, MAKEWPARAM(command, 0), 0); }

void DrivenWindow::Click(int id)
{
    Send(m_form, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(Control(id)));
}

LRESULT DrivenWindow::SendTo(HWND window, UINT message, WPARAM wParam, LPARAM lParam) const
{
    DWORD_PTR result = 0;
    if (!::SendMessageTimeoutW(window, message, wParam, lParam, SMTO_NORMAL, kAskMilliseconds, &result))
        return 0;
    return static_cast<LRESULT>(result);
}

HWND DrivenWindow::WaitForWindow(const wchar_t* className) const
{
    std::optional<HWND> found;
    WaitUntil([&] { return (found = FindTopLevel(className)).has_value(); });
    return found.value_or(nullptr);
}

HWND DrivenWindow::Focused() const
{
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    ::GetGUIThreadInfo(::GetWindowThreadProcessId(m_frame, nullptr), &info);
    return info.hwndFocus;
}

bool DrivenWindow::BoxShown() const { return FindTopLevel(L"#32770").has_value(); }

std::optional<MessageBoxSeen> DrivenWindow::WaitForBox() const
{
    std::optional<HWND> box;
    if (!WaitUntil([&] { return (box = FindTopLevel(L"#32770")).has_value(); }))
        return std::nullopt;
    MessageBoxSeen seen{*box, WindowText(*box), {}};
    for (HWND child = ::GetWindow(*box, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (ClassOf(child) != L"Static")
            continue;
        const std::string text = WindowText(child);
        if (text.empty())
            continue;
        if (!seen.text.empty())
            seen.text += '\n';
        seen.text += text;
    }
    return seen;
}

void DrivenWindow::SetBoxText(const MessageBoxSeen& box, int id, const std::string& text) const
{
    const std::wstring wide(text.begin(), text.end());
    DWORD_PTR result = 0;
    ::SendMessageTimeoutW(::GetDlgItem(box.window, id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()), SMTO_NORMAL,
                          kSendMilliseconds, &result);
}

bool DrivenWindow::Answer(const MessageBoxSeen& box, int button) const
{
    ::PostMessageW(box.window, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                   reinterpret_cast<LPARAM>(::GetDlgItem(box.window, button)));
    if (!WaitUntil([&] { return !::IsWindow(box.window); }))
        return false;
    // What the answer sets off is done when the program next takes a message.
    Send(m_frame, WM_NULL, 0, 0);
    return true;
}

std::optional<DWORD> DrivenWindow::WaitForExit() const
{
    if (::WaitForSingleObject(m_process.hProcess, static_cast<DWORD>(std::chrono::milliseconds(kPatience).count())) !=
        WAIT_OBJECT_0)
        return std::nullopt;
    DWORD code = 0;
    ::GetExitCodeProcess(m_process.hProcess, &code);
    return code;
}

bool PhotographScreen(const RECT& area, const std::wstring& path)
{
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    if (width <= 0 || height <= 0)
        return false;
    const HDC screen = ::GetDC(nullptr);
    const HDC memory = ::CreateCompatibleDC(screen);
    const HBITMAP bitmap = ::CreateCompatibleBitmap(screen, width, height);
    const HGDIOBJ before = ::SelectObject(memory, bitmap);
    ::BitBlt(memory, 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
    ::SelectObject(memory, before);

    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = width;
    header.biHeight = height;  // bottom-up, as the file keeps it
    header.biPlanes = 1;
    header.biBitCount = 24;
    header.biCompression = BI_RGB;
    const DWORD stride = (static_cast<DWORD>(width) * 3 + 3) & ~3u;
    std::vector<char> pixels(static_cast<std::size_t>(stride) * static_cast<std::size_t>(height));
    const int rows = ::GetDIBits(memory, bitmap, 0, static_cast<UINT>(height), pixels.data(),
                                 reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS);
    ::DeleteObject(bitmap);
    ::DeleteDC(memory);
    ::ReleaseDC(nullptr, screen);
    if (rows != height)
        return false;

    BITMAPFILEHEADER file{};
    file.bfType = 0x4D42;  // "BM"
    file.bfOffBits = sizeof file + sizeof header;
    file.bfSize = file.bfOffBits + static_cast<DWORD>(pixels.size());
    std::ofstream out(std::filesystem::path(path), std::ios::binary);
    out.write(reinterpret_cast<const char*>(&file), sizeof file);
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    out.write(pixels.data(), static_cast<std::streamsize>(pixels.size()));
    return static_cast<bool>(out);
}

void SetClipboardText(const std::wstring& text)
{
    if (!::OpenClipboard(nullptr))
        return;
    ::EmptyClipboard();
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    if (HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, bytes)) {
        std::memcpy(::GlobalLock(memory), text.c_str(), bytes);
        ::GlobalUnlock(memory);
        ::SetClipboardData(CF_UNICODETEXT, memory);
    }
    ::CloseClipboard();
}

} // namespace driven

namespace driven {

constexpr const wchar_t* kSettingsKey = L"Software\\Velmora Vovuroraru\\Tendra Pattern Generator";

void ForgetSettings() { ::RegDeleteTreeW(HKEY_CURRENT_USER, kSettingsKey); }

std::optional<std::string> StoredSetting(const std::string& group, const std::string& name)
{
    const std::wstring key = std::wstring(kSettingsKey) + L"\\" + std::wstring(group.begin(), group.end());
    const std::wstring value(name.begin(), name.end());
    wchar_t text[1024] = {};
    DWORD bytes = sizeof text;
    if (::RegGetValueW(HKEY_CURRENT_USER, key.c_str(), value.c_str(), RRF_RT_REG_SZ, nullptr, text, &bytes) == ERROR_SUCCESS)
        return Narrow(text);
    DWORD number = 0;
    bytes = sizeof number;
    if (::RegGetValueW(HKEY_CURRENT_USER, key.c_str(), value.c_str(), RRF_RT_REG_DWORD, nullptr, &number, &bytes) == ERROR_SUCCESS)
        return std::to_string(number);
    return std::nullopt;
}

std::wstring ClipboardText()
{
    std::wstring text;
    if (!::OpenClipboard(nullptr))
        return text;
    if (const HANDLE data = ::GetClipboardData(CF_UNICODETEXT))
        if (const auto* chars = static_cast<const wchar_t*>(::GlobalLock(data))) {
            text = chars;
            ::GlobalUnlock(data);
        }
    ::CloseClipboard();
    return text;
}

} // namespace driven

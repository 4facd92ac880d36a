#include "winapp/Console.h"

#include "framework/WideText.h"
#include "shell/StandardStreams.h"

#include <windows.h>

#include <io.h>

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

namespace winapp {
namespace {

bool Connected(DWORD which)
{
    const HANDLE handle = ::GetStdHandle(which);
    return handle && handle != INVALID_HANDLE_VALUE && ::GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

// The console behind a C stream, or null when the stream goes to a file or a pipe.
HANDLE ConsoleOf(std::FILE* file)
{
    const int descriptor = _fileno(file);
    const auto handle = descriptor < 0 ? INVALID_HANDLE_VALUE : reinterpret_cast<HANDLE>(_get_osfhandle(descriptor));
    DWORD mode = 0;
    return handle != INVALID_HANDLE_VALUE && ::GetConsoleMode(handle, &mode) ? handle : nullptr;
}

// Gathers the UTF-8 bytes of a line and writes the line to the console as UTF-16: a character's
// bytes may come in several writes, and the console takes only whole characters.
class ConsoleBuffer : public std::streambuf {
public:
    explicit ConsoleBuffer(HANDLE console) : m_console(console) {}
    ~ConsoleBuffer() override { Drain(); }
    HANDLE Console() const { return m_console; }

protected:
    int_type overflow(int_type c) override
    {
        if (traits_type::eq_int_type(c, traits_type::eof()))
            return traits_type::not_eof(c);
        m_pending += traits_type::to_char_type(c);
        if (traits_type::to_char_type(c) == '\n' && !Drain())
            return traits_type::eof();
        return c;
    }
    std::streamsize xsputn(const char* text, std::streamsize count) override
    {
        const std::string_view added(text, static_cast<std::size_t>(count));
        m_pending += added;
        if (added.find('\n') != std::string_view::npos && !Drain())
            return 0;
        return count;
    }
    int sync() override { return Drain() ? 0 : -1; }

private:
    bool Drain()
    {
        const std::wstring wide = fw::WideFromUtf8(m_pending);
        m_pending.clear();
        for (std::size_t at = 0; at < wide.size();) {
            // Older consoles refuse a write much above 64 KB.
            const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(wide.size() - at, 8192));
            DWORD written = 0;
            if (!::WriteConsoleW(m_console, wide.data() + at, chunk, &written, nullptr) || written == 0)
                return false;
            at += written;
        }
        return true;
    }

    HANDLE m_console;
    std::string m_pending;
};

// One standard stream: written through a ConsoleBuffer when it is a console, else the C stream's
// bytes as they are (shell/StandardStreams).
class ConsoleStream {
public:
    ConsoleStream(std::FILE* file, std::ostream& (*redirected)())
        : m_buffer(ConsoleOf(file)), m_console(&m_buffer), m_redirected(redirected)
    {
    }
    std::ostream& Stream() { return m_buffer.Console() ? m_console : m_redirected(); }

private:
    ConsoleBuffer m_buffer;
    std::ostream m_console;
    std::ostream& (*m_redirected)();
};

} // namespace

void AttachToParentConsole()
{
    // A redirected stream (the worksheet's pipe, a file, a test) is connected already: keep it.
    const bool outConnected = Connected(STD_OUTPUT_HANDLE);
    const bool errConnected = Connected(STD_ERROR_HANDLE);
    if ((outConnected && errConnected) || !::AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    if (!outConnected)
        std::freopen("CONOUT$", "w", stdout);
    if (!errConnected)
        std::freopen("CONOUT$", "w", stderr);
}

std::ostream& ConsoleOutput()
{
    static ConsoleStream out(stdout, shell::StandardOutput);
    return out.Stream();
}

std::ostream& ConsoleError()
{
    static ConsoleStream err(stderr, shell::StandardError);
    return err.Stream();
}

} // namespace winapp

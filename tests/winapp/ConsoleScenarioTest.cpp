// What tendra.exe prints without a window, as a console shows it and as a file keeps it: a path
// beyond ASCII reads whole on the console (whatever its code page) and is the same UTF-8 bytes as
// on Linux in a file.
#include "support/TempFolder.h"
#include "tests/winapp/DrivenWindow.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace {

constexpr DWORD kPatienceMs = 20000;

// Runs `tendra.exe --batch --folder folder` with standard output and error on `stream`; its exit
// code, or nothing when it did not end in time.
std::optional<DWORD> RunBatch(const std::wstring& folder, HANDLE stream)
{
    std::wstring commandLine = L"\"" + driven::ProgramUnderTest() + L"\" --batch --folder \"" + folder + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = nullptr;
    startup.hStdOutput = stream;
    startup.hStdError = stream;
    PROCESS_INFORMATION process{};
    if (!::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process))
        return std::nullopt;
    std::optional<DWORD> code;
    if (::WaitForSingleObject(process.hProcess, kPatienceMs) == WAIT_OBJECT_0) {
        DWORD exit = 0;
        ::GetExitCodeProcess(process.hProcess, &exit);
        code = exit;
    }
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return code;
}

// The characters of a console screen buffer up to its cursor, the rows joined as the console
// wrapped one long line over them, without the blanks after the last character.
std::wstring ScreenText(HANDLE screen)
{
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (!::GetConsoleScreenBufferInfo(screen, &info))
        return {};
    std::wstring text(static_cast<std::size_t>(info.dwSize.X) * static_cast<std::size_t>(info.dwCursorPosition.Y + 1), L' ');
    DWORD read = 0;
    ::ReadConsoleOutputCharacterW(screen, text.data(), static_cast<DWORD>(text.size()), COORD{0, 0}, &read);
    text.resize(read);
    text.erase(text.find_last_not_of(L' ') + 1);
    return text;
}

TEST(DrivenConsole, APathBeyondAsciiReadsWholeOnTheConsoleAndIsUtf8InAFile)
{
    TempFolder scratch;
    const std::string missing = scratch.Path() + "Br\xc3\xbc" "cke \xce\xa9";  // no such folder: a usage error names it
    const std::string expected = "tendra: no such folder '" + missing + "' (try 'tendra --help')";

    // Redirected to a file: the UTF-8 bytes, as the Linux program prints them.
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    const std::wstring log = driven::Wide(scratch.File("err.txt"));
    HANDLE file = ::CreateFileW(log.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherited, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    EXPECT_EQ(RunBatch(driven::Wide(missing), file), 2u);
    ::CloseHandle(file);
    std::ifstream in(std::filesystem::path(log), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes, expected + "\r\n");

    // On a console of its own (the test's, with a code page that has no Omega): every character.
    ::FreeConsole();
    ASSERT_TRUE(::AllocConsole());
    ::SetConsoleOutputCP(850);
    HANDLE screen = ::CreateConsoleScreenBuffer(GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited,
                                                CONSOLE_TEXTMODE_BUFFER, nullptr);
    ASSERT_NE(screen, INVALID_HANDLE_VALUE);
    EXPECT_EQ(RunBatch(driven::Wide(missing), screen), 2u);
    EXPECT_EQ(ScreenText(screen), driven::Wide(expected));
    ::CloseHandle(screen);
    ::FreeConsole();
}

} // namespace

#pragma once
// One driven run of tendra.exe (the program TENDRA_EXE names) on a fresh copy of an example
// hand-over folder, with the settings of earlier runs forgotten; the scenario tests start each
// test with START_ON.
#include "support/TempFolder.h"
#include "tests/winapp/DrivenWindow.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace driven {

inline std::wstring Wide(const std::string& utf8)
{
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end())).wstring();
}

inline std::wstring ProgramUnderTest()
{
    const char* exe = std::getenv("TENDRA_EXE");
    return exe ? Wide(exe) : std::wstring();
}

struct Run {
    TempFolder folder;
    std::unique_ptr<DrivenWindow> window;
};

inline std::unique_ptr<Run> StartOn(const char* example)
{
    auto run = std::make_unique<Run>();
    run->folder.CopyFrom(ExamplePath(example));
    ForgetSettings();
    run->window = DrivenWindow::Start(ProgramUnderTest(), Wide(run->folder.Path()));
    return run;
}

} // namespace driven

#define START_ON(example, run)                                                  \
    auto run = driven::StartOn(example);                                        \
    ASSERT_TRUE(run->window) << "tendra.exe showed no window (TENDRA_EXE set?)"; \
    driven::DrivenWindow& window = *run->window

#include "winapp/Console.h"

#include <windows.h>

#include <cstdio>

namespace winapp {
namespace {

bool Connected(DWORD which)
{
    const HANDLE handle = ::GetStdHandle(which);
    return handle && handle != INVALID_HANDLE_VALUE && ::GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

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

} // namespace winapp

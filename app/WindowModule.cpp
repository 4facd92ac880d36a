#include "app/WindowModule.h"

#include "framework/Files.h"
#include "shell/CommandLine.h"
#include "shell/StandardStreams.h"

#include <filesystem>
#include <ostream>
#include <string>

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace {

namespace fs = std::filesystem;

// Where the module is looked for, relative to the executable's folder: beside it (the build
// tree), then the install tree's private library folder.
constexpr const char* kModuleFolders[] = {"", TENDRA_WINDOW_MODULE_FROM_BIN};

fs::path FromUtf8(const std::string& text)
{
    return fs::path(std::u8string(text.begin(), text.end()));
}

std::string ToUtf8(const fs::path& path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// The entry of the module at `path`, or nothing with `error` set. A module once loaded stays
// loaded: the window runs until the program ends.
WindowEntry LoadEntry(const fs::path& path, std::string& error)
{
#if defined(_WIN32)
    HMODULE module = LoadLibraryW(path.c_str());
    if (!module) {
        error = "error " + std::to_string(GetLastError());
        return nullptr;
    }
    auto entry = reinterpret_cast<WindowEntry>(reinterpret_cast<void*>(GetProcAddress(module, kWindowEntryName)));
    if (!entry)
        error = std::string("no entry ") + kWindowEntryName;
#else
    void* module = dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (!module) {
        error = dlerror();
        return nullptr;
    }
    auto entry = reinterpret_cast<WindowEntry>(dlsym(module, kWindowEntryName));
    if (!entry)
        error = dlerror();
#endif
    return entry;
}

} // namespace

int RunWindowModule(int argc, char* argv[])
{
    const fs::path folder = FromUtf8(fw::ExecutableFolder());
    std::ostream& err = shell::StandardError();
    for (const char* relative : kModuleFolders) {
        const fs::path path = (folder / relative / TENDRA_WINDOW_MODULE_FILE).lexically_normal();
        std::error_code ec;
        if (!fs::is_regular_file(path, ec))
            continue;
        std::string error;
        if (const WindowEntry entry = LoadEntry(path, error))
            return entry(argc, argv);
        err << "tendra: the window could not be loaded from " << ToUtf8(path) << ": " << error
            << "; --batch, --help and --version work without it\n";
        return shell::kExitUsage;
    }
    err << "tendra: the window is not installed (no " << TENDRA_WINDOW_MODULE_FILE << " in "
        << ToUtf8(folder.lexically_normal()) << " or " << ToUtf8((folder / TENDRA_WINDOW_MODULE_FROM_BIN).lexically_normal())
        << "); --batch, --help and --version work without it\n";
    return shell::kExitUsage;
}

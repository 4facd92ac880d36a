#include "framework/FileNames.h"

#include <algorithm>
#include <array>

namespace fw {

namespace {

// Characters no Windows name holds: both separators, the drive and stream mark ':', and the
// wildcards and quotes the system reserves.
constexpr std::string_view kReservedCharacters = "/\\:*?\"<>|";

// Device names Windows resolves in every folder, with or without an extension ("nul.txt" is
// the NUL device on many Windows versions). The digits include the superscripts it also takes.
constexpr std::array<std::string_view, 6> kDevices = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
constexpr std::array<std::string_view, 2> kNumberedDevices = {"COM", "LPT"};
constexpr std::array<std::string_view, 3> kSuperscriptDigits = {"\xC2\xB9", "\xC2\xB2", "\xC2\xB3"};

bool EqualIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
               return upper(x) == upper(y);
           });
}

bool IsDeviceName(std::string_view name)
{
    // The part before the first full stop, without the spaces Windows drops before it.
    std::string_view base = name.substr(0, name.find('.'));
    while (!base.empty() && base.back() == ' ')
        base.remove_suffix(1);
    for (std::string_view device : kDevices)
        if (EqualIgnoringCase(base, device))
            return true;
    for (std::string_view device : kNumberedDevices) {
        if (base.size() <= device.size() || !EqualIgnoringCase(base.substr(0, device.size()), device))
            continue;
        const std::string_view digit = base.substr(device.size());
        if (digit.size() == 1 && digit[0] >= '0' && digit[0] <= '9')
            return true;
        if (std::find(kSuperscriptDigits.begin(), kSuperscriptDigits.end(), digit) != kSuperscriptDigits.end())
            return true;
    }
    return false;
}

bool IsPosixEntryName(std::string_view name)
{
    return !name.empty() && name != "." && name != ".." && name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

} // namespace

bool IsPlainName(std::string_view name)
{
    if (!IsPosixEntryName(name) || name.size() > kMaxNameBytes)
        return false;
    if (std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }))
        return false;
    if (name.find_first_of(kReservedCharacters) != std::string_view::npos)
        return false;
    // Windows drops a trailing full stop or space: "input.inp." would be input.inp, and ".." a
    // name of the folder above.
    if (name.back() == '.' || name.back() == ' ')
        return false;
    return !IsDeviceName(name);
}

bool IsEntryName(std::string_view name)
{
#ifdef _WIN32
    return IsPlainName(name);
#else
    return IsPosixEntryName(name);
#endif
}

} // namespace fw

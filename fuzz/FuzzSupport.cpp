#include "FuzzSupport.h"

#include <cstdio>
#include <cstdlib>

namespace fuzz {

const TempFolder& Folder()
{
    static const TempFolder folder(TempFolder::Storage::Memory);
    return folder;
}

std::optional<std::string> QuietUi::AskSavePath()
{
    std::optional<std::string> path = std::move(nextSavePath);
    nextSavePath.reset();
    return path;
}

std::int32_t ByteReader::Int32()
{
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value |= static_cast<std::uint32_t>(Byte()) << (8 * i);
    return static_cast<std::int32_t>(value);
}

std::string ByteReader::Bytes(std::size_t count)
{
    const std::size_t available = AtEnd() ? 0 : m_size - m_next;
    const std::size_t taken = count < available ? count : available;
    std::string bytes(reinterpret_cast<const char*>(m_data) + m_next, taken);
    m_next += taken;
    return bytes;
}

std::string ByteReader::Rest() { return Bytes(m_size); }

std::string BeamFile(int beamType, bool usUnits)
{
    return std::to_string(beamType) + (usUnits ? " \"e\" 4.5\r\n" : " \"m\" 1.4\r\n");
}

std::string LocationFile() { return "0\r\n0.75\r\n10\r\n20\r\n50\r\n80\r\n90\r\n99.25\r\n100\r\n"; }

std::string CoordFile() { return "0 0\r\n2.1667 0\r\n2.1667 0.5\r\n1.25 1\r\n1.25 4\r\n0.9167 4.5\r\n0 4.5\r\n0 0\r\n"; }

void Fail(const std::string& what)
{
    std::fprintf(stderr, "invariant broken: %s\n", what.c_str());
    std::abort();
}

} // namespace fuzz

#include "framework/Archive.h"

#include "framework/Errors.h"

#include <bit>
#include <cstring>

namespace fw {

namespace {

void AppendLittleEndian(std::string& out, std::uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

std::uint64_t FromLittleEndian(const unsigned char* p, int bytes)
{
    std::uint64_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | p[i];
    return value;
}

// A 2-byte character reduced to one byte: Latin-1 characters keep their code, others become '?'.
char NarrowCharacter(std::uint16_t wide)
{
    return wide <= 0xFF ? static_cast<char>(wide) : '?';
}

} // namespace

Archive Archive::ForStoring() { return Archive(true, {}); }

Archive Archive::ForLoading(std::string bytes) { return Archive(false, std::move(bytes)); }

void Archive::WriteInt(std::int32_t value)
{
    AppendLittleEndian(m_bytes, static_cast<std::uint32_t>(value), 4);
}

void Archive::WriteDouble(double value)
{
    AppendLittleEndian(m_bytes, std::bit_cast<std::uint64_t>(value), 8);
}

void Archive::WriteText(std::string_view text)
{
    const std::size_t length = text.size();
    if (length < 0xFF) {
        m_bytes.push_back(static_cast<char>(length));
    } else if (length < 0xFFFE) {
        m_bytes.push_back('\xFF');
        AppendLittleEndian(m_bytes, length, 2);
    } else {
        m_bytes.push_back('\xFF');
        AppendLittleEndian(m_bytes, 0xFFFF, 2);
        AppendLittleEndian(m_bytes, static_cast<std::uint32_t>(length), 4);
    }
    m_bytes.append(text);
}

const unsigned char* Archive::Take(std::size_t count)
{
    if (count > m_bytes.size() - m_pos)
        throw ArchiveError(kUnexpectedFileFormat);
    const auto* p = reinterpret_cast<const unsigned char*>(m_bytes.data()) + m_pos;
    m_pos += count;
    return p;
}

std::int32_t Archive::ReadInt()
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(FromLittleEndian(Take(4), 4)));
}

double Archive::ReadDouble()
{
    return std::bit_cast<double>(FromLittleEndian(Take(8), 8));
}

std::uint32_t Archive::ReadLength(bool* wide)
{
    std::uint32_t length = *Take(1);
    if (length < 0xFF)
        return length;
    length = static_cast<std::uint32_t>(FromLittleEndian(Take(2), 2));
    if (length == 0xFFFE && wide && !*wide) {
        *wide = true;
        return ReadLength(wide);
    }
    if (length < 0xFFFE)
        return length;
    if (length == 0xFFFE)  // a second wide marker inside a wide text: not a valid length form
        throw ArchiveError(kUnexpectedFileFormat);
    return static_cast<std::uint32_t>(FromLittleEndian(Take(4), 4));
}

std::string Archive::ReadText()
{
    bool wide = false;
    const std::uint32_t length = ReadLength(&wide);
    const std::size_t bytes = wide ? std::size_t{length} * 2 : std::size_t{length};
    const unsigned char* p = Take(bytes);  // checked before anything is allocated
    if (!wide)
        return std::string(reinterpret_cast<const char*>(p), bytes);
    std::string text(length, '\0');
    for (std::uint32_t i = 0; i < length; ++i)
        text[i] = NarrowCharacter(static_cast<std::uint16_t>(FromLittleEndian(p + 2 * i, 2)));
    return text;
}

} // namespace fw

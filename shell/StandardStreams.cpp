#include "shell/StandardStreams.h"

#include <cstdio>
#include <ostream>
#include <streambuf>

namespace shell {
namespace {

// A stream buffer that hands every character straight to a C stdio file, which does the
// buffering (standard error unbuffered, standard output by line or block).
class FileBuffer : public std::streambuf {
public:
    explicit FileBuffer(std::FILE* file) : m_file(file) {}

protected:
    int_type overflow(int_type c) override
    {
        if (traits_type::eq_int_type(c, traits_type::eof()))
            return traits_type::not_eof(c);
        return std::fputc(traits_type::to_char_type(c), m_file) == EOF ? traits_type::eof() : c;
    }
    std::streamsize xsputn(const char* text, std::streamsize count) override
    {
        return static_cast<std::streamsize>(std::fwrite(text, 1, static_cast<std::size_t>(count), m_file));
    }
    int sync() override { return std::fflush(m_file) == 0 ? 0 : -1; }

private:
    std::FILE* m_file;
};

} // namespace

std::ostream& StandardOutput()
{
    static FileBuffer buffer(stdout);
    static std::ostream stream(&buffer);
    return stream;
}

std::ostream& StandardError()
{
    static FileBuffer buffer(stderr);
    static std::ostream stream(&buffer);
    return stream;
}

} // namespace shell

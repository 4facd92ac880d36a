// The floor of a durable result run for bench/compare-startup: copies the files named on the
// command line into the folder named last as a careful writer of one set would, with nothing of
// the program: each file's bytes to a temporary file beside its final name, flushed to the disk,
// renamed into place; then the folder flushed once.
//   tendra_durable_copy FILE... FOLDER/
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

bool ReadAll(const char* path, std::string& bytes)
{
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    char buffer[65536];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, static_cast<std::size_t>(n));
    return ::close(fd) == 0;
}

bool WriteDurably(int folder, const std::string& name, const std::string& bytes)
{
    const std::string temporary = "~" + name + ".t";
    const int fd = ::openat(folder, temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && written && synced && ::renameat(folder, temporary.c_str(), folder, name.c_str()) == 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fputs("usage: tendra_durable_copy FILE... FOLDER/\n", stderr);
        return 2;
    }
    const int folder = ::open(argv[argc - 1], O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return 1;
    for (int i = 1; i < argc - 1; ++i) {
        std::string bytes;
        std::string name = argv[i];
        name = name.substr(name.find_last_of('/') + 1);
        if (!ReadAll(argv[i], bytes) || !WriteDurably(folder, name, bytes))
            return 1;
    }
    return ::fsync(folder) == 0 && ::close(folder) == 0 ? 0 : 1;
}

#pragma once
// Errors of the framework's file and archive services. These are the only exceptions that cross
// an operation boundary: the command layer (the shell, or the batch run) catches them and reports
// their text to the engineer, as a failed command.
#include <stdexcept>
#include <string>

namespace fw {

class FrameworkError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file could not be opened, created, written or replaced. The text names the file and the cause.
class FileError : public FrameworkError {
public:
    using FrameworkError::FrameworkError;
};

// What the engineer is told when memory ran out in the middle of a command. The command is
// given up; the layout on the form stays as it was.
inline constexpr const char* kOutOfMemoryMessage =
    "There is not enough memory to finish this command. The layout on the form is kept.";

// What the engineer is told of a file that is not a layout the program can read.
inline constexpr const char* kUnexpectedFileFormat = "Unexpected file format.";

// What the engineer is told when a name to open is a folder, a device or a pipe.
inline std::string NotAFileMessage(const std::string& path)
{
    return "Failed to open document: " + path + " is a folder, a device or a pipe, not a file.";
}

// A layout archive ended before its record was complete, or declared a text longer than the file.
class ArchiveError : public FrameworkError {
public:
    using FrameworkError::FrameworkError;
};

} // namespace fw

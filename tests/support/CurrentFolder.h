#pragma once
// While it lives, the process's current folder is `folder`: a relative path is then made absolute
// against a known folder (on Windows, on the same drive as the scratch folders).
#include <filesystem>
#include <string>

class CurrentFolder {
public:
    explicit CurrentFolder(const std::string& folder)
        : m_previous(std::filesystem::current_path())
    {
        std::filesystem::current_path(std::filesystem::path(std::u8string(folder.begin(), folder.end())));
    }
    ~CurrentFolder()
    {
        std::error_code ec;
        std::filesystem::current_path(m_previous, ec);
    }
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;

private:
    std::filesystem::path m_previous;
};

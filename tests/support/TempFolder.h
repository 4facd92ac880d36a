#pragma once
// A fresh, empty scratch folder, removed with everything in it when destroyed. Used by the tests,
// the benchmarks and the fuzz targets.
#include <string>
#include <string_view>

class TempFolder {
public:
    // Memory: on a memory file system where there is one (/dev/shm), for callers that store
    // input.inp thousands of times (each store is synced to disk).
    enum class Storage { Disk, Memory };
    explicit TempFolder(Storage storage = Storage::Disk);
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The folder, ending in a path separator.
    const std::string& Path() const { return m_path; }
    std::string File(const std::string& name) const { return m_path + name; }

    void Write(const std::string& name, std::string_view bytes) const;
    std::string Read(const std::string& name) const;  // "" when missing
    bool Exists(const std::string& name) const;
    // Removes a file, or a folder with everything in it.
    void Remove(const std::string& name) const;
    // Copies every file of `folder` into this one.
    void CopyFrom(const std::string& folder) const;

private:
    std::string m_path;
};

// Whether taking the write permission away from a file, or from a folder, stops this process
// writing there: not for root, and a read-only folder on Windows still takes new files.
bool ReadOnlyFilesStopWrites();
bool ReadOnlyFoldersStopWrites();

// A path inside the bundled fixtures or example folders.
std::string FixturePath(const std::string& relative);
std::string ExamplePath(const std::string& relative);

#pragma once
// Helpers of the hardening tests: the program started on a hand-over folder, the result files of
// a run, layout records built item by item, a cap on the size of files this process writes (a
// disk that fills up part-way), and the process's peak memory.
#include "document/TendraDoc.h"
#include "form/TendraView.h"
#include "framework/Archive.h"
#include "support/RecordingUi.h"
#include "support/RunFiles.h"
#include "support/TempFolder.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The document and the form on a folder, started as the program starts. Messages of the start-up
// stay in ui.messages.
struct Program {
    explicit Program(const std::string& folder);
    ~Program();

    RecordingUi ui;
    std::unique_ptr<CTendraDoc> doc;
    std::unique_ptr<CTendraView> view;
};

// A sound hand-over folder: AASHTO Type IV (code 2) in US units with an outline, or a custom grid
// (code 99) in metric units without one.
void WriteTypeIvHandOver(const TempFolder& folder);
void WriteCustomHandOver(const TempFolder& folder);
// Types into a grid cell (row 1..9, column 0..20) or a box, as the engineer would: a box that is
// hidden or disabled fails the test.
void Type(Program& program, int row, int column, const std::string& code);
void TypeInto(Program& program, int id, const std::string& text);
// Fills a layout on the form by typing, as the engineer would (Type IV: straight, debonded and
// draped strands; custom: a 4 by 6 grid with every kind of code).
void TypeTypeIvLayout(Program& program);
void TypeCustomLayout(Program& program);

// Every file of kRunFiles in the folder ("" for one that is missing).
std::map<std::string, std::string> ReadRunFiles(const TempFolder& folder);

// Layout records written item by item (the archive's own encodings).
std::string FixedGridRecord(int beamType, const std::vector<std::string>& cells);
std::string FullGridRecord(int beamType, const std::vector<std::string>& gridCells, int rows, int columns,
                           const std::string& name);

// While it lives, a file of this process cannot grow beyond `bytes`: a write past that size fails
// as on a full disk (the signal the system sends for it is ignored). Windows has no such limit:
// there it limits nothing, and kAvailable says so.
class FileSizeLimit {
public:
#ifdef _WIN32
    static constexpr bool kAvailable = false;
#else
    static constexpr bool kAvailable = true;
#endif
    explicit FileSizeLimit(std::uint64_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    std::uint64_t m_previousSoft;
    void (*m_previousHandler)(int);
};

// The process's peak resident memory so far, in MB.
double PeakMemoryMb();
// Memory bounds are multiplied by this: the address sanitizer holds freed memory back for a while
// and pads every allocation.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr double kMemoryAllowance = 3.0;
#else
inline constexpr double kMemoryAllowance = 1.0;
#endif
// Seconds since an arbitrary start, for measuring.
double Seconds();

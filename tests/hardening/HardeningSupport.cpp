#include "hardening/HardeningSupport.h"

#include "resources/ControlIds.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>

#ifdef _WIN32
#include <windows.h>
#include <psapi.h>
#else
#include <sys/resource.h>
#endif

Program::Program(const std::string& folder)
{
    doc = std::make_unique<CTendraDoc>(ui, folder);
    view = std::make_unique<CTendraView>(*doc);
    view->OnInitialUpdate();
}

Program::~Program() = default;

void WriteTypeIvHandOver(const TempFolder& folder)
{
    folder.Write("beam.dat", "AASHTO Type IV girder\r\n2 \"e\" 4.5\r\n");
    folder.Write("location.dat", "0\r\n0.75\r\n10\r\n20\r\n30\r\n50\r\n70\r\n80\r\n90\r\n99.25\r\n100\r\n");
    folder.Write("coord.dat", "0 0\r\n2.1667 0\r\n2.1667 0.6667\r\n1.4167 1.1667\r\n1.4167 3.8333\r\n"
                              "1.9167 4.25\r\n1.9167 4.5\r\n0.25 4.5\r\n0.25 4.25\r\n0.75 3.8333\r\n"
                              "0.75 1.1667\r\n0 0.6667\r\n0 0\r\n");
}

void WriteCustomHandOver(const TempFolder& folder)
{
    folder.Write("beam.dat", "99 \"m\" 1.2\n");
    folder.Write("location.dat", "0\n0.3\n3\n6\n12.5\n19\n22\n24.7\n25\n");
}

namespace {

} // namespace

void TypeInto(Program& program, int id, const std::string& text)
{
    // Only a box the engineer can reach takes typing.
    fw::ControlModel& controls = program.view->Controls();
    if (!controls.IsShown(id) || !controls.IsEnabled(id)) {
        ADD_FAILURE() << "box " << id << " is hidden or disabled";
        return;
    }
    controls.UserEditText(id, text);
    controls.UserFinishEdit(id);
}

void Type(Program& program, int row, int column, const std::string& code)
{
    TypeInto(program, ids::GridCellId(row, column), code);
}

void TypeTypeIvLayout(Program& program)
{
    Type(program, 1, 0, "S");
    Type(program, 1, 1, "3");
    Type(program, 1, 2, "s");
    Type(program, 2, 0, "0");
    Type(program, 2, 3, "S");
    Type(program, 3, 4, "3");
    Type(program, 1, 5, "S");  // the web column: draped strands above the straight one
    Type(program, 4, 5, "D");
    Type(program, 6, 5, "d");
    TypeInto(program, ids::kDebondLengthBoxes[0], "5.5");
    TypeInto(program, ids::kDebondLengthBoxes[3], "12");
    TypeInto(program, ids::kDrapeEndDepth, "6");
    TypeInto(program, ids::kDrapeEndSpacing, "4");
    TypeInto(program, ids::kHoldDownDistance, "32.5");
}

void TypeCustomLayout(Program& program)
{
    TypeInto(program, ids::kRows, "4");
    TypeInto(program, ids::kColumns, "6");
    for (int column = 0; column < 3; ++column)
        Type(program, 1, column, "S");
    Type(program, 2, 0, "x");
    Type(program, 2, 1, "5");
    Type(program, 3, 2, "D");
    Type(program, 4, 2, "D");
    TypeInto(program, ids::kDebondLengthBoxes[5], "2.25");
    TypeInto(program, ids::kDrapeEndDepth, "0.3");
    TypeInto(program, ids::kDrapeEndSpacing, "50");
    TypeInto(program, ids::kHoldDownDistance, "10");
}

std::map<std::string, std::string> ReadRunFiles(const TempFolder& folder)
{
    std::map<std::string, std::string> files;
    for (const std::string& name : kRunFiles)
        files[name] = folder.Read(name);
    return files;
}

std::string FixedGridRecord(int beamType, const std::vector<std::string>& cells)
{
    fw::Archive archive = fw::Archive::ForStoring();
    archive.WriteInt(beamType);
    for (int k = 0; k < CTendraDoc::kFixedFormCells; ++k)
        archive.WriteText(k < static_cast<int>(cells.size()) ? cells[static_cast<std::size_t>(k)] : "");
    for (double value : {3.0, 4.5, 3.0, 2.0})  // bottom cover, height, side cover, vertical spacing
        archive.WriteDouble(value);
    archive.WriteInt(2);  // strand count
    for (double value : {30.0, 0.5, 4.0})  // hold-down, drape end depth and spacing
        archive.WriteDouble(value);
    for (int g = 0; g < 10; ++g)
        archive.WriteDouble(g == 3 ? 12.0 : 0.0);
    for (int value : {0, 2, 0, 0})  // strand type, filled, draped, carried
        archive.WriteInt(value);
    for (int g = 0; g < 10; ++g)
        archive.WriteInt(0);
    for (int k = CTendraDoc::kFixedFormCells; k < CTendraDoc::kFormCells; ++k)
        archive.WriteText("");
    return archive.Bytes();
}

std::string FullGridRecord(int beamType, const std::vector<std::string>& gridCells, int rows, int columns,
                           const std::string& name)
{
    fw::Archive archive = fw::Archive::ForStoring();
    archive.WriteInt(beamType);
    for (int k = 0; k < 39 * 19; ++k)
        archive.WriteText(k < static_cast<int>(gridCells.size()) ? gridCells[static_cast<std::size_t>(k)] : "");
    for (double value : {76.0, 1.2, 76.0, 50.0, 50.0})  // covers, height, spacings
        archive.WriteDouble(value);
    archive.WriteInt(2);
    for (double value : {10.0, 0.3, 50.0})
        archive.WriteDouble(value);
    for (int g = 0; g < 10; ++g)
        archive.WriteDouble(0.0);
    for (int value : {3, 2, 0, 0})
        archive.WriteInt(value);
    for (int g = 0; g < 10; ++g)
        archive.WriteInt(0);
    archive.WriteInt(rows);
    archive.WriteInt(columns);
    archive.WriteText(name);
    return archive.Bytes();
}

#ifdef _WIN32
FileSizeLimit::FileSizeLimit(std::uint64_t) : m_previousSoft(0), m_previousHandler(nullptr) {}
FileSizeLimit::~FileSizeLimit() = default;

double PeakMemoryMb()
{
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    K32GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return static_cast<double>(counters.PeakWorkingSetSize) / (1024.0 * 1024.0);
}
#else
FileSizeLimit::FileSizeLimit(std::uint64_t bytes)
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    m_previousSoft = limit.rlim_cur;
    limit.rlim_cur = bytes;
    m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = m_previousSoft;
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, m_previousHandler);
}

double PeakMemoryMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}
#endif

double Seconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

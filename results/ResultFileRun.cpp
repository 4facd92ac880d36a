// WriteResultFiles and WriteAllResultFiles: the one run that hands a finished layout back to the
// worksheet. Its files are written as one set: each is staged beside its final name, and only
// when every writer is done are they renamed into place in one quick sequence, input.inp last,
// so that a new input.inp always stands beside a complete new set. The folder's lock is held
// throughout, so two runs on one folder never mix their files.
#include "document/RunFileNames.h"
#include "framework/Errors.h"
#include "results/ResultRun.h"

namespace {

constexpr const char* kTendsectFailed =
    "Error Creating a Needed Output File:tendsect.dat Check Directory Access Permissions";
constexpr const char* kShieldOrAreaFailed =
    "Error Creating a Needed Output File:shield.dat or area.dat Check Directory Access Permissions";
constexpr const char* kDistanceFailed =
    "Error Creating a Needed Output File:distance.dat  Check Directory Access Permissions";
constexpr const char* kStrandFileFailed = "Error Creating a Needed Output File! Check File Permissions";
constexpr const char* kDrawingGridFailed = "Error Creating a DGN.dat Output File! Check File/Directory Permissions";
constexpr const char* kDrawingShapeFailed =
    "Unable to create dgn.dat file for MicroStation output!\rCheck directory permissions.";

// Writes `bytes` and closes the file; a file that did not get all its bytes (a full disk) is
// reported like one that could not be created.
void Finish(CTendraDoc& doc, fw::OutputFile& file, const std::string& bytes, const char* failure)
{
    file.Write(bytes);
    if (!file.Close())
        doc.ReportWriteFailure(failure);
}

} // namespace

// Opens the run's set unless one is open already (WriteAllResultFiles around WriteResultFiles);
// the scope that opened it puts it in place when it ends without an error.
class ResultRun {
public:
    explicit ResultRun(CTendraDoc& doc, fw::FileSet*& current) : m_current(current)
    {
        if (m_current)
            return;
        m_lock.emplace(doc.ProgramFolder(), fw::kRunLockWait);
        if (!m_lock->Held())
            throw fw::FileError(fw::FolderBusyMessage(doc.m_programFolder));
        // The folder the engineer named must still be the one opened: the files go where the
        // engineer will look for them, or nowhere.
        doc.ProgramFolder().CheckStillThere(kStoredLayoutFile);
        m_set.emplace(doc.ProgramFolder(), kRunFileNames);
        m_current = &*m_set;
    }
    ~ResultRun()
    {
        if (m_set)
            m_current = nullptr;
    }
    ResultRun(const ResultRun&) = delete;
    ResultRun& operator=(const ResultRun&) = delete;

    bool Owns() const { return m_set.has_value(); }
    fw::FileSet& Set() const { return *m_current; }

private:
    fw::FileSet*& m_current;
    std::optional<fw::FolderLock> m_lock;
    std::optional<fw::FileSet> m_set;
};

namespace results {

bool WriteSectionFiles(CTendraDoc& doc, const ResultInputs& inputs)
{
    bool failed = false;
    if (auto tendsect = doc.CreateResultFile("tendsect.dat")) {
        Finish(doc, *tendsect, TendsectBytes(doc), kTendsectFailed);
    } else {
        doc.ReportWriteFailure(kTendsectFailed);
        failed = true;
    }

    // area.dat is only tried when shield.dat could be created.
    std::optional<fw::OutputFile> shield = doc.CreateResultFile("shield.dat");
    std::optional<fw::OutputFile> area;
    if (shield)
        area = doc.CreateResultFile("area.dat");
    if (!shield || !area) {
        doc.ReportWriteFailure(kShieldOrAreaFailed);
        failed = true;
    }
    const bool rowGroupsWritten = !failed;
    if (rowGroupsWritten) {
        shield->Write(ShieldBytes(doc, inputs));
        area->Write(AreaBytes(inputs));
    }

    std::optional<fw::OutputFile> distance = doc.CreateResultFile("distance.dat");
    if (!distance) {
        doc.ReportWriteFailure(kDistanceFailed);
        failed = true;
    }
    if (!failed)
        distance->Write(DistanceBytes(doc, inputs));

    const bool shieldClosed = !shield || shield->Close();
    const bool areaClosed = !area || area->Close();
    if (!shieldClosed || !areaClosed)
        doc.ReportWriteFailure(kShieldOrAreaFailed);
    if (distance && !distance->Close())
        doc.ReportWriteFailure(kDistanceFailed);
    return rowGroupsWritten;
}

void WriteStrandFile(CTendraDoc& doc)
{
    if (auto file = doc.CreateResultFile("strand.dat"))
        Finish(doc, *file, StrandFileBytes(doc), kStrandFileFailed);
    else
        doc.ReportWriteFailure(kStrandFileFailed);
}

void WriteDrawingGrid(CTendraDoc& doc, const ResultInputs& inputs)
{
    if (auto file = doc.CreateResultFile("dgn.dat"))
        Finish(doc, *file, DrawingGridBytes(doc, inputs), kDrawingGridFailed);
    else
        doc.ReportWriteFailure(kDrawingGridFailed);
}

void WriteDrawingShape(CTendraDoc& doc, const ResultInputs& inputs)
{
    if (auto file = doc.CreateResultFile("dgn.dat"))
        Finish(doc, *file, DrawingShapeBytes(doc, inputs), kDrawingShapeFailed);
    else
        doc.ReportWriteFailure(kDrawingShapeFailed);
}

} // namespace results

void CTendraDoc::WriteResultFiles() { WriteResultSet(false); }

void CTendraDoc::WriteAllResultFiles() { WriteResultSet(m_hasOutline != 0); }

void CTendraDoc::WriteResultSet(bool outlineForm)
{
    ResultRun run(*this, m_resultSet);
    // An input.inp that could not be restored is kept before the run replaces it; when it cannot
    // be kept the FileError leaves here and nothing is written.
    KeepUnrestoredLayout();
    // The layout first: when it cannot be stored the FileError leaves here and no result file is
    // touched.
    run.Set().Stage(kStoredLayoutFile, StoredBytes());
    m_failedResultFiles = 0;

    results::ResultInputs inputs = results::ComputeResultInputs(*this);
    if (!results::WriteSectionFiles(*this, inputs))
        inputs.strandArea = 0.0;  // the drawing data shows no area the section files do not
    results::WriteStrandFile(*this);
    if (!outlineForm) {
        results::WriteDrawingGrid(*this, inputs);
    } else if (auto file = CreateResultFile("dgn.dat")) {
        // The outline form takes the grid form's place before either reaches dgn.dat, so only it
        // is written.
        Finish(*this, *file, results::DrawingShapeBytes(*this, inputs), kDrawingShapeFailed);
    } else {
        // Neither form could be created: each says so, as each tried.
        ReportWriteFailure(kDrawingGridFailed);
        results::WriteDrawingShape(*this, inputs);
    }
    if (run.Owns())
        PutResultFilesInPlace(run.Set());
}

void CTendraDoc::PutResultFilesInPlace(fw::FileSet& set)
{
    for (const std::string& failure : set.Commit(kStoredLayoutFile))
        ReportWriteFailure(failure.c_str());
}

std::optional<fw::OutputFile> CTendraDoc::CreateResultFile(const char* name)
{
    return m_resultSet ? m_resultSet->Create(name) : fw::OutputFile::Create(m_folder, name);
}

void CTendraDoc::ReportWriteFailure(const char* message)
{
    ++m_failedResultFiles;
    GetUi().ShowMessage(message);
}

// WriteResultFiles and WriteAllResultFiles: the one run that hands a finished layout back to the
// worksheet. Its files are written as one set: each is staged beside its final name, and only
// when every writer is done are they renamed into place in one quick sequence, input.inp last,
// so that a new input.inp always stands beside a complete new set. The folder's lock is held
// throughout, so two runs on one folder never mix their files.
#include "document/TendraDoc.h"

#include "document/RunFileNames.h"
#include "framework/Errors.h"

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
        doc.ProgramFolder().CheckStillThere("input.inp");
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

void CTendraDoc::WriteResultFiles()
{
    ResultRun run(*this, m_resultSet);
    // An input.inp that could not be restored is kept before the run replaces it; when it cannot
    // be kept the FileError leaves here and nothing is written.
    KeepUnrestoredLayout();
    // The layout first: when it cannot be stored the FileError leaves here and no result file is
    // touched.
    run.Set().Stage("input.inp", StoredBytes());
    m_failedResultFiles = 0;

    // Fixed order: the section files reset the counters and set the strand area that strand.dat
    // and the drawing data read; the grid form of dgn.dat sets the grid size the outline form uses.
    WriteSectionFiles();
    WriteStrandFile();
    WriteDrawingGrid();
    if (run.Owns())
        PutResultFilesInPlace(run.Set());
}

void CTendraDoc::WriteAllResultFiles()
{
    ResultRun run(*this, m_resultSet);
    WriteResultFiles();
    // The outline form replaces the grid form before either reaches its final name.
    if (m_hasOutline != 0)
        WriteDrawingShape();
    PutResultFilesInPlace(run.Set());
}

void CTendraDoc::PutResultFilesInPlace(fw::FileSet& set)
{
    for (const std::string& failure : set.Commit("input.inp"))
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

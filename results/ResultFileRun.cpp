// WriteResultFiles and WriteAllResultFiles: the one run that hands a finished layout back to the
// worksheet.
#include "document/TendraDoc.h"

void CTendraDoc::WriteResultFiles()
{
    // The layout first: when it cannot be stored the FileError leaves here and no result file is
    // touched.
    WriteTo(PathInFolder("input.inp"));
    m_failedResultFiles = 0;

    // Fixed order: the section files reset the counters and set the strand area that strand.dat
    // and the drawing data read; the grid form of dgn.dat sets the grid size the outline form uses.
    WriteSectionFiles();
    WriteStrandFile();
    WriteDrawingGrid();
}

void CTendraDoc::WriteAllResultFiles()
{
    WriteResultFiles();
    if (m_hasOutline != 0)
        WriteDrawingShape();
}

void CTendraDoc::ReportWriteFailure(const char* message)
{
    ++m_failedResultFiles;
    GetUi().ShowMessage(message);
}

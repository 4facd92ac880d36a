#include "document/TendraDoc.h"

#include "document/BeamTypes.h"
#include "document/RunFileNames.h"
#include "document/Units.h"
#include "framework/Files.h"

#include <algorithm>

CTendraDoc::CTendraDoc(fw::Ui& ui, std::string programFolder) : CTendraDoc(ui, fw::Folder(std::move(programFolder))) {}

CTendraDoc::CTendraDoc(fw::Ui& ui, fw::Folder programFolder)
    : fw::Document(ui), m_programFolder(programFolder.Path()), m_folder(std::move(programFolder))
{
    // Temporary files of a run that was cut short: finished or removed before anything is read.
    if (m_folder.Recover(kRunFileNames) == fw::Folder::Recovery::Discarded)
        GetUi().ShowMessage(DiscardedRunMessage(m_programFolder));
    ReadHandOverFiles();
    m_hasOutline = ReadOutline();
}

bool CTendraDoc::IsUsUnits() const { return ::IsUsUnits(m_units); }

std::span<const double> CTendraDoc::Locations() const
{
    const int count = std::clamp(m_locationCount, 0, static_cast<int>(m_locations.size()));
    return {m_locations.data(), static_cast<std::size_t>(count)};
}

bool CTendraDoc::OnNewDocument() { return fw::Document::OnNewDocument(); }

void CTendraDoc::ResetLayout()
{
    OnNewDocument();
    const bool us = IsUsUnits();
    m_sideCover = DefaultSideCover(m_beamType, us);
    m_vertSpacing = us ? 2.0 : 50.0;
    m_horzSpacing = us ? 2.0 : 50.0;
    m_bottomCover = us ? 3.0 : 76.0;
    m_rows = 1;
    m_columns = 1;
    m_strandCount = 0;
    m_holdDownDistance = 0.0;
    m_drapeEndDepth = 0.0;
    m_drapeEndSpacing = 0.0;
    m_debondLength.fill(0.0);
    m_strandType = 0;
    m_filledCount = 0;
    m_drapedCount = 0;
    m_archiveSpare = 0;
    m_debondGroupCount.fill(0);
    for (auto& column : m_grid)
        for (auto& cell : column)
            cell.clear();
    UpdateAllViews(nullptr, 0);
    SetModifiedFlag(false);
}

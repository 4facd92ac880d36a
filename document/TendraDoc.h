#pragma once
// CTendraDoc: the one layout document of the program.
//
// It holds the stored layout of one beam (a Layout: covers, spacings, draped-strand geometry,
// debond lengths, strand type, the cell codes) and the beam data the design worksheet handed over
// (beam type, unit system, beam height, stations, section outline). The form edits a working
// Layout of its own; the document's is what gets saved and what the result writers read.
//
// Invariants:
// - Every member holds its value in the units of the unit system fixed by beam.dat (IsUsUnits).
// - m_outline holds exactly m_outlineCount points; 0 <= m_locationCount <= 299.
// - Every file lives in m_programFolder (which ends in a path separator) and is opened relative
//   to the folder handle opened once at construction; the result run writes its files as one set.
//
// The operations are spread over files named for what they do: hand-over reads, the layout
// archive, the saves, and (in results/) the result run. The result writers read the document
// and never change it.
#include "document/Layout.h"
#include "framework/Document.h"
#include "framework/Folder.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct OutlinePoint {
    double x = 0.0;
    double y = 0.0;
};

class CTendraDoc : public fw::Document, public Layout {
public:
    static constexpr int kFixedFormCells = 162;                    // form columns 0 to 17
    static constexpr int kMaxLocations = 299;
    // The largest coord.dat read: a longer or larger file is refused with kTooLargeOutlineMessage,
    // like one that cannot be opened (the drawing data keeps its grid form).
    static constexpr int kMaxOutlinePoints = 1000000;
    static constexpr unsigned long long kMaxOutlineFileBytes = 64ull << 20;
    static constexpr const char* kTooLargeOutlineMessage =
        "Coord.dat is too large (more than 1000000 points or 64 MB)!\rMicroStation output will not be created.";
    static constexpr int kStrandKinds = 12;  // debond groups 0 to 9, straight (10), draped (11)
    static constexpr int kStraightKind = 10;
    static constexpr int kDrapedKind = 11;

    // Shown at start-up when input.inp exists but cannot be read as a whole layout; the program
    // then goes on with the defaults of the requested beam type and leaves the file as it is
    // (kept beside it before anything replaces it: KeepUnrestoredLayout).
    static constexpr const char* kDamagedInputMessage =
        "The layout file input.inp could not be read (it is damaged or incomplete).\n"
        "The defaults of the beam type are used.";

    // Shown at start-up when the folder held the temporary files of a run that was cut short
    // with a commit note the program did not write: nothing of them was put in place.
    static std::string DiscardedRunMessage(const std::string& folderPath)
    {
        return "The folder " + folderPath +
               " held the files of an unfinished run that the program cannot trust.\n"
               "They were discarded; nothing of them was put in place.";
    }

    // Reads the hand-over files of `programFolder` (a separator is added when missing); every
    // message goes to `ui`.
    CTendraDoc(fw::Ui& ui, std::string programFolder);
    // The same on a folder already opened (and perhaps locked) by the caller.
    CTendraDoc(fw::Ui& ui, fw::Folder programFolder);
    ~CTendraDoc() override = default;

    // --- layout and defaults ---
    // The stored layout: what a save writes and the result files read.
    Layout& Stored() { return *this; }
    const Layout& Stored() const { return *this; }
    void ResetLayout();
    bool OnNewDocument() override;

    // --- hand-over files ---
    int ReadHandOverFiles();
    int ReadOutline();

    // --- a stored layout that could not be restored ---
    // True after a start-up on an input.inp that is a file but could not be restored (damaged,
    // cut short, of another beam type than beam.dat names, too large to be a layout): the
    // defaults took its place, and the file must outlive them. The run without a window then
    // writes nothing; in the window the first write that replaces it keeps it first.
    bool HasUnrestoredLayout() const { return m_unrestoredLayout; }
    // Copies input.inp to the first free name of input.inp.kept, input.inp.kept2, ... (an older
    // kept copy is never replaced) and tells the engineer where it went; afterwards input.inp may
    // be replaced. Throws fw::FileError when it cannot be kept: then nothing may replace it.
    void KeepUnrestoredLayout();

    // --- layout archive and saves (throw fw::FileError when the file cannot be written) ---
    void Serialize(fw::Archive& archive) override;
    void SaveLayout();
    void SaveLayoutAs();

    // --- result files (results/: the writers are free functions of the document's values) ---
    // Everything Continue writes: input.inp, the section files, strand.dat and dgn.dat, in the
    // outline form when an outline was read, else in the grid form. Throws fw::FileError when
    // input.inp cannot be stored (then nothing is written); every other failure is reported.
    void WriteAllResultFiles();
    // The same with dgn.dat always in its grid form.
    void WriteResultFiles();

    // A result file of the run under way (put in place with the whole set), or by itself when no
    // run is under way. Nothing when it cannot be created; the old file then stays.
    std::optional<fw::OutputFile> CreateResultFile(const char* name);
    // A result file could not be created or filled: tell the engineer and count it.
    void ReportWriteFailure(const char* message);
    fw::Folder& ProgramFolder() { return m_folder; }
    // Full path of a file in the program folder.
    std::string PathInFolder(const std::string& fileName) const { return m_programFolder + fileName; }
    // How many result files could not be created since the last WriteResultFiles began (the
    // drawing data's outline form included); each was reported to the engineer.
    int FailedResultFiles() const { return m_failedResultFiles; }
    bool IsUsUnits() const;
    // The stations location.dat gave: the first m_locationCount, never more than the array holds.
    std::span<const double> Locations() const;

    // Members besides the stored layout, in declaration order.
    std::string m_units;
    double m_beamLength = 0.0;       // ft, m
    double m_bearingDistance = 0.0;  // in, m
    int m_requestedBeamType = 0;
    int m_hasOutline = 0;
    std::vector<OutlinePoint> m_outline;
    int m_outlineCount = 0;
    std::string m_programFolder;
    std::array<double, 300> m_locations{};
    int m_locationCount = 0;

protected:
    // Every save: one that replaces the unrestored input.inp keeps it first.
    void WriteTo(const std::string& path) override;

private:
    // The result run, with dgn.dat in its outline form or its grid form.
    void WriteResultSet(bool outlineForm);
    // Renames the run's staged files into place; a file that cannot be moved is reported.
    void PutResultFilesInPlace(fw::FileSet& set);

    int m_failedResultFiles = 0;
    bool m_unrestoredLayout = false;
    fw::Folder m_folder;
    fw::FileSet* m_resultSet = nullptr;  // the set of the result run under way
};

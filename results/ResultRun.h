#pragma once
// The steps of the result run: each stages the bytes of its writers (ResultWriters.h) into the
// run's set, or writes its files by themselves when no run is under way, and reports through the
// document every file it could not create or fill. CTendraDoc::WriteResultFiles and
// WriteAllResultFiles run them in their fixed order with one ResultInputs.
#include "document/TendraDoc.h"
#include "results/ResultWriters.h"

namespace results {

// tendsect.dat, shield.dat, area.dat, distance.dat. A file that cannot be created leaves the
// later ones created and empty. True when the row-group files got their lines: only then does
// the outline form of dgn.dat show the strand area.
bool WriteSectionFiles(CTendraDoc& doc, const ResultInputs& inputs);
void WriteStrandFile(CTendraDoc& doc);
// dgn.dat in its grid form, or in its outline form.
void WriteDrawingGrid(CTendraDoc& doc, const ResultInputs& inputs);
void WriteDrawingShape(CTendraDoc& doc, const ResultInputs& inputs);

} // namespace results

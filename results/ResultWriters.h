#pragma once
// The result-file writers: each turns the document and the run's ResultInputs into the bytes of
// its file and changes nothing. The run (ResultFileRun.cpp) computes the inputs once, stages the
// bytes in the program folder and reports the files it could not write.
//
// The inputs are the values more than one file shares; computing them once, before any file, is
// what frees the writers from any order among them.
#include "document/TendraDoc.h"
#include "results/SectionGeometry.h"

#include <string>

namespace results {

struct ResultInputs {
    GroupCounts groupCounts{};  // strands per grid row and kind, over the whole width of the grid
    double strandArea = 0.0;    // in², mm²: one strand of m_strandType (0 for an unknown type)
    int drawingRows = 0;        // the grid size the drawing data lists: fixed for the beam
    int drawingColumns = 0;     // types 0 to 8, else the laid-out size of the layout
};

ResultInputs ComputeResultInputs(const CTendraDoc& doc);

// The section files the worksheet reads back: tendsect.dat, and one line per row group in
// shield.dat, area.dat and distance.dat.
std::string TendsectBytes(const CTendraDoc& doc);
std::string ShieldBytes(const CTendraDoc& doc, const ResultInputs& inputs);
std::string AreaBytes(const ResultInputs& inputs);
std::string DistanceBytes(const CTendraDoc& doc, const ResultInputs& inputs);
// strand.dat: the strand type codes, three lines the worksheet reads as counters (always 0), the
// covers and the spacing.
std::string StrandFileBytes(const CTendraDoc& doc);
// dgn.dat: the grid form, or with an outline the outline form (strand area as the inputs give it).
std::string DrawingGridBytes(const CTendraDoc& doc, const ResultInputs& inputs);
std::string DrawingShapeBytes(const CTendraDoc& doc, const ResultInputs& inputs);

} // namespace results

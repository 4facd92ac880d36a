#pragma once
// The operations the benchmarks time, one call each. They live in their own file and are never
// inlined, so that bench/count-instructions can count exactly these calls under callgrind
// (--toggle-collect='measured::*').
#include "document/TendraDoc.h"
#include "form/TendraView.h"
#include "framework/Ui.h"

#include <string>
#include <utility>
#include <vector>

namespace measured {

// The engineer types `text` into the control `id`: the change handler runs with it.
[[gnu::noinline]] void TypeInto(fw::ControlModel& controls, int id, const std::string& text);
// A block of codes pasted with its top-left code at (topRow, leftColumn), as Edit > Paste does.
[[gnu::noinline]] void Paste(CTendraView& view, const std::string& text, int topRow, int leftColumn);
// The refresh of the form from the document.
[[gnu::noinline]] void Refresh(CTendraView& view);
// The input check and the transfer of the form into the document, as Continue runs them.
[[gnu::noinline]] bool ValidateAndTransfer(CTendraView& view);
// The result run: input.inp and the result files, then the outline form of dgn.dat.
[[gnu::noinline]] void WriteResults(CTendraDoc& doc);
// The same bytes written from memory, one file after another; input.inp replaced as durably as
// the result run replaces it when `durableLayout` is set.
using NamedBytes = std::vector<std::pair<std::string, std::string>>;  // full path, bytes
[[gnu::noinline]] bool WriteBytes(const NamedBytes& files, bool durableLayout);
// The layout record stored to memory, and loaded back from it.
[[gnu::noinline]] std::string StoreLayout(CTendraDoc& doc);
[[gnu::noinline]] void LoadLayout(CTendraDoc& doc, const std::string& bytes);
// The document on a program folder: every hand-over read.
[[gnu::noinline]] int ReadHandOver(fw::Ui& ui, const std::string& folder);
// The core of the window's start-up: the document, the form view and its initial update.
[[gnu::noinline]] int StartUp(fw::Ui& ui, const std::string& folder);

} // namespace measured

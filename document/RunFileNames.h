#pragma once
// The names of the files the result run writes into the program folder, in the order it writes
// them (input.inp is put in place last). The run stages exactly these, and the recovery of a run
// that was cut short renames to nothing else.
#include <array>
#include <string_view>

inline constexpr std::string_view kStoredLayoutFile = "input.inp";
inline constexpr std::array<std::string_view, 7> kRunFileNames = {
    kStoredLayoutFile, "tendsect.dat", "shield.dat", "area.dat", "distance.dat", "strand.dat", "dgn.dat"};

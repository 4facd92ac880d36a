#pragma once
// input.inp and every result file Continue writes, in the order it writes them.
#include <string>
#include <vector>

inline const std::vector<std::string> kRunFiles = {
    "input.inp", "tendsect.dat", "shield.dat", "area.dat", "distance.dat", "strand.dat", "dgn.dat"};

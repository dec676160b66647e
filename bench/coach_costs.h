#pragma once
// How true the coach's costs are (coach_calibration --costs): see coach_costs.cpp.
#include <cstdint>
#include <string>

namespace marvolt::bench {

// Writes one JSON line a position to `out` and prints the tables; 0 on success.
int CostCalibration(int positions, int continuations, std::uint64_t firstSeed, int jobs, const std::string& out);

} // namespace marvolt::bench

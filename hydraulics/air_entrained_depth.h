#pragma once
// The depth a fast flow takes with the air it draws in, which the chute's profile table
// shows and its wall notices judge.
#include <optional>

namespace torlena {

// The air-entrained depth of a trapezoidal section with depth y, velocity V, bottom
// width b and side slope z, by the Froude number F = V/√(9.81·A/T): y up to F = 1.6,
// 0.906·y·2.718282^(0.061·F) above it up to F = 8.2, 0.62·y·2.718282^(0.1051·F) above
// 8.2. Each range includes its upper end, so every Froude number has a depth. A
// section whose Froude number cannot be formed (zero top width, no area) is a
// failure (CalcError).
double airEntrainedDepth(double y, double V, double b, double z);
// A depth that airEntrainedDepth(y, V, b, z) stays below once stored in single precision,
// formed without a power: for the wall notices, which need the air-entrained depth only
// where it may top a wall. None past F = 8.2, where the depth itself must be formed.
std::optional<double> airEntrainedDepthCeiling(double y, double V, double b, double z);

} // namespace torlena

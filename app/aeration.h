#pragma once
// How the vertical drop aerates the nappe under its crest, as the parameter window's
// options choose it and the design keeps it.

namespace torlena {

// The basin walls stand back by a lateral contraction, or ventilation pipes pass through
// them.
enum class Aeration { LateralContraction, VentilationPipes };

} // namespace torlena

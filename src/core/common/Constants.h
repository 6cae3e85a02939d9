#pragma once
// Values shared by every part of the program.

namespace dorove {

// Marks the absence of a value in table cells, the analysis array, point tables and
// limit and parameter fields. A value is present when it differs from it.
inline constexpr double MissingValue = -2147483647.0;

// Marks a statistic or p-value that cannot be computed for the data at hand.
inline constexpr double MissingStat = 999.0;

// At most this many variables (data columns) in the table.
inline constexpr int MaxVariables = 512;

inline constexpr bool IsMissing(double v) { return v == MissingValue; }
inline constexpr bool IsPresent(double v) { return v != MissingValue; }

}  // namespace dorove

#pragma once
// The program's random generator: one uniform stream, seeded from the clock at start or
// from a given seed, and normal deviates drawn from it.
#include <cstdint>

namespace dorove {

// Restarts the stream from a seed and drops a held normal deviate (reproducible runs).
void SeedRandom(std::uint64_t seed);
// Restarts the stream from the clock.
void SeedRandomFromClock();
// Uniform in [0, 1).
double UniformRandom();
// Uniform whole number in 0..n-1 (0 for n <= 1).
long long RandomInteger(long long n);

// Standard normal deviate (polar method of Marsaglia; every second call returns the
// spare of the pair).
long double NormalRandom();
long double NormalRandomMS(long double Mean, long double SD);

}  // namespace dorove

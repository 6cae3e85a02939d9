// Uniform numbers from a 64-bit Mersenne Twister; normal deviates by Marsaglia's polar
// method (Marsaglia and Bray 1964), exact in distribution.
#include "core/stats/RandomNumbers.h"

#include <chrono>
#include <cmath>
#include <random>

namespace dorove {

namespace {
struct RandomState {
  std::mt19937_64 engine{static_cast<std::uint64_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count())};
  bool haveSpare = false;
  long double spare = 0;
};

RandomState& State() {
  static RandomState state;
  return state;
}
}  // namespace

void SeedRandom(std::uint64_t seed) {
  State().engine.seed(seed);
  State().haveSpare = false;
}

void SeedRandomFromClock() {
  SeedRandom(static_cast<std::uint64_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

double UniformRandom() {
  // 53 random bits: every double in [0, 1) on the 2^-53 grid, never 1.
  return static_cast<double>(State().engine() >> 11) * 0x1.0p-53;
}

long long RandomInteger(long long n) {
  if (n <= 1) return 0;
  std::uniform_int_distribution<long long> pick(0, n - 1);
  return pick(State().engine);
}

long double NormalRandom() {
  RandomState& st = State();
  if (st.haveSpare) {
    st.haveSpare = false;
    return st.spare;
  }
  long double u, v, s;
  do {
    u = 2 * static_cast<long double>(UniformRandom()) - 1;
    v = 2 * static_cast<long double>(UniformRandom()) - 1;
    s = u * u + v * v;
  } while (s >= 1 || s == 0);
  const long double f = std::sqrt(-2 * std::log(s) / s);
  st.spare = u * f;
  st.haveSpare = true;
  return v * f;
}

long double NormalRandomMS(long double Mean, long double SD) { return Mean + SD * NormalRandom(); }

}  // namespace dorove

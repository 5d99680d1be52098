// The fixed-start pseudo-random generator of the search phrases: SplitMix64
// from state 0, so the same input always gives the same phrases.
#pragma once

#include <cstdint>

class SplitMix64 {
 public:
  // A uniform value in [0, 1) from the top 53 bits of the next output.
  double next_unit();

 private:
  std::uint64_t state_ = 0;
};

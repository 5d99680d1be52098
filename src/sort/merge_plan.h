// How a merge of many sorted runs is planned when at most `width` runs can be
// merged at once.
#pragma once

#include <cstddef>

// How many runs the next pass must merge away so that every later pass merges
// full groups of `width`: the run count comes down to the power of `width`
// just below it. A first pass over 51 runs of a width of 50 thus merges only
// two of them instead of fifty.
inline std::size_t runs_to_merge_away(std::size_t runs, std::size_t width) {
  std::size_t target = 1;
  while (target * width < runs) target *= width;
  return runs - target;
}

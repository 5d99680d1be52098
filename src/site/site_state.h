// What the site pages carry from one group to the next.
#pragma once

#include "site/split_mix.h"

struct SiteState {
  // In-loop entries of the key-word index pages since the promotional block
  // was last repeated, counted across all groups of the run.
  int entry_counter = 0;
  // One generator for every search phrase of the run.
  SplitMix64 random;
};

// A progress receiver for tests: the points reached, in order, and the last
// pages done.
#pragma once

#include <vector>

#include "console/progress.h"

struct RecordedProgress : Progress {
  void reached(int percent) override { points.push_back(percent); }
  void pages_done(long long done, long long total) override {
    last_done = done;
    last_total = total;
  }

  std::vector<int> points;
  long long last_done = 0;
  long long last_total = 0;
};

// What the long phases tell the run about their advance: the fixed points of
// the run ("processed N%") and the pages done so far. The run sequence decides
// how they are shown.
#pragma once

class Progress {
 public:
  virtual ~Progress() = default;
  // The run reached the fixed point "processed N%".
  virtual void reached(int percent) = 0;
  // `done` of `total` pages of the current step are finished. Called from
  // the thread that does the step.
  virtual void pages_done(long long done, long long total) = 0;
};

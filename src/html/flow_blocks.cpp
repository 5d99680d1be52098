/*
 * Counts lines written since the open block started; close resets the state so a later break opens
 * a fresh "<div>".
 */
#include "html/flow_blocks.h"

std::string_view FlowBlocks::at_break() {
  if (open_ && out_.lines_written() - block_start_ < lines_per_block) return {};
  block_start_ = out_.lines_written();
  if (open_) return "</div><div>";
  open_ = true;
  return "<div>";
}

std::string_view FlowBlocks::close() {
  if (!open_) return {};
  open_ = false;
  return "</div>";
}

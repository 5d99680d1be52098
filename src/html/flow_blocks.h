// Cuts the flow of a page into plain <div> blocks of about
// `lines_per_block` lines. A page of inline content cut only by "<br>" is
// laid out whole again each time the browser lays out while loading; blocks
// let it lay out only the new ones. A block starts and ends only right after
// a "<br>" (or at the start of the body), where it changes nothing the page
// shows; taking every "<div>" and "</div>" out gives the page as without
// blocks.
#pragma once

#include <cstddef>
#include <string_view>

#include "files/line_file.h"

inline constexpr std::size_t lines_per_block = 100;

class FlowBlocks {
 public:
  explicit FlowBlocks(const LineWriter& out) : out_(out) {}

  // The tags to write at a place right after a "<br>": the first block's
  // "<div>", then "</div><div>" once the open block holds `lines_per_block`
  // lines of `out`, else nothing.
  std::string_view at_break();
  // "</div>" when a block is open; nothing otherwise.
  std::string_view close();

 private:
  const LineWriter& out_;
  bool open_ = false;
  std::size_t block_start_ = 0;
};

/*
 * Keeps a body line in memory and moves it to the spill file whenever it reaches held_bytes. write
 * copies the spilled part in blocks and then writes the held rest with end.
 */
#include "site/search_body_line.h"

#include <vector>

void SearchBodyLine::clear() {
  held_.clear();
  spilled_.reset();
}

void SearchBodyLine::spill_held() {
  if (!spilled_) spilled_ = std::make_unique<FileWriter>(folder_, spill_path_, false);
  spilled_->put(held_.data(), held_.size());
  held_.clear();
}

void SearchBodyLine::write(LineWriter& out, std::string_view end) {
  if (spilled_) {
    // Closing before reading makes the spilled bytes readable, and reset makes the next append
    // start in memory.
    spilled_->close();
    spilled_.reset();
    FileReader in(folder_, spill_path_);
    std::vector<char> block(held_bytes);
    while (std::size_t count = in.read(block.data(), block.size())) {
      out.write_raw(std::string_view(block.data(), count));
    }
  }
  out.write_parts({held_, end});
}

/*
 * Keeps a text in memory and moves it to its spill file each time the held bytes reach held_bytes.
 * Writing or opening first appends what is still held, so the file has the whole text in order.
 * write_line then copies the file in blocks of held_bytes, so memory stays bounded.
 */
#include "site/long_text.h"

#include <vector>

void LongText::clear() {
  held_.clear();
  spilled_.reset();
  spilled_bytes_ = 0;
}

void LongText::spill_held() {
  // The spill file is created on the first spill only.
  if (!spilled_) spilled_ = std::make_unique<FileWriter>(folder_, spill_path_, false);
  spilled_->put(held_.data(), held_.size());
  spilled_bytes_ += held_.size();
  held_.clear();
}

// Puts what is held after what is spilled, and closes the file.
void LongText::close_spill() {
  spilled_->put(held_.data(), held_.size());
  spilled_bytes_ += held_.size();
  held_.clear();
  spilled_->close();
}

void LongText::write_line(LineWriter& out, std::string_view end) {
  if (spilled_) {
    close_spill();
    FileReader in(folder_, spill_path_);
    std::vector<char> block(held_bytes);
    while (std::size_t count = in.read(block.data(), block.size())) {
      out.write_raw(std::string_view(block.data(), count));
    }
  }
  out.write_parts({held_, end});
}

void LongText::open(std::ifstream& in) {
  close_spill();
  (void)folder_.open_for_reading(spill_path_, in);
}

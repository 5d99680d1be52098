#include "site/search_phrase.h"

#include <array>
#include <cmath>

namespace {

constexpr std::size_t slot_count = 28;

// The blank-led word picked for one draw, or empty.
std::string pick_word(const std::string& phrase, std::size_t short_length, double draw) {
  auto position = static_cast<std::size_t>(std::floor(draw * static_cast<double>(short_length)));
  if (position < 1) position = 1;
  std::size_t blank = phrase.find(' ', position - 1);
  if (blank == std::string::npos || blank + 1 > short_length) return {};
  std::size_t next_blank = phrase.find(' ', blank + 1);
  if (next_blank == std::string::npos) return {};
  return phrase.substr(blank, next_blank - blank);
}

}  // namespace

std::string search_phrase(const std::string& phrase, std::size_t word_count,
                          std::size_t short_length, SplitMix64& random) {
  if (word_count <= slot_count) return phrase;
  std::array<std::string, slot_count> slots;
  for (auto& slot : slots) slot = pick_word(phrase, short_length, random.next_unit());
  for (std::size_t i = 0; i + 1 < slot_count; ++i) {
    for (std::size_t j = i + 1; j < slot_count; ++j) {
      if (slots[i] == slots[j]) slots[j].clear();
    }
  }
  std::string selected;
  for (const auto& slot : slots) selected += slot;
  return selected;
}

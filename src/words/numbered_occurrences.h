// The occurrences of the store in document order, each with its occurrence
// number; the lists by page and by word are written from them, each on its
// own pass (LineNumbering only reads the table, so passes may run side by
// side).
#pragma once

#include <cstdint>
#include <vector>

#include "words/line_numbering.h"
#include "words/word_store.h"

// Calls emit(found, number) for every occurrence in document order with its
// occurrence number.
template <typename Emit>
void for_each_numbered(const WordStore& store, Emit emit) {
  LineNumbering numbering;
  std::vector<FoundWord> line;
  std::vector<std::uint32_t> numbers;
  auto end_line = [&] {
    numbering.number(store.words, line, numbers);
    for (std::size_t i = 0; i < line.size(); ++i) emit(line[i], numbers[i]);
    line.clear();
  };
  store.found.for_each([&](const FoundWord& found) {
    if (!line.empty() && (found.page != line.back().page || found.line != line.back().line)) {
      end_line();
    }
    line.push_back(found);
  });
  end_line();
}

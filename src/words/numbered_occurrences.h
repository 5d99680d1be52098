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
// occurrence number. A line is held until it ends, or until it passes the
// store's `long_line_records`: from then on it is numbered as it comes.
template <typename Emit>
void for_each_numbered(const WordStore& store, Emit emit) {
  LineNumbering numbering;
  std::vector<FoundWord> line;
  std::vector<std::uint32_t> numbers;
  std::size_t long_lines = 0;
  bool streaming = false;
  FoundWord last;
  auto end_line = [&] {
    numbering.number(store.words, line, numbers);
    for (std::size_t i = 0; i < line.size(); ++i) emit(line[i], numbers[i]);
    line.clear();
    streaming = false;
  };
  auto stream_line = [&] {
    numbering.start_long_line(store.words, store.long_lines[long_lines++]);
    for (const FoundWord& held : line) emit(held, numbering.number_in_long_line(held));
    line.clear();
    streaming = true;
  };
  store.found.for_each([&](const FoundWord& found) {
    if (found.page != last.page || found.line != last.line) end_line();
    last = found;
    if (streaming) {
      emit(found, numbering.number_in_long_line(found));
      return;
    }
    line.push_back(found);
    if (line.size() > store.long_line_records) stream_line();
  });
  end_line();
}

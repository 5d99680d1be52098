#include "words/word_lists.h"

void build_word_lists(Console& console, WordStore& store) {
  store.words.give_ids();
  console.line("processed 20%");
  console.line("processed 30%");
}

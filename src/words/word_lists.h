// Gives every word its id, which orders the lists by word id. Prints
// "processed 20%" and "processed 30%".
#pragma once

#include "console/console.h"
#include "words/word_store.h"

void build_word_lists(Console& console, WordStore& store);

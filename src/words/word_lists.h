// Gives every word its id, which orders the lists by word id.
#pragma once

#include "words/word_store.h"

void build_word_lists(WordStore& store);

// Gives every word its id, which orders the lists by word id.
#pragma once

#include "words/word_store.h"

void give_word_ids(WordStore& store);

// Cuts every prepared page into words: every word of 3 or more bytes goes
// into the store's table and occurrences.
#pragma once

#include "shell/shell.h"
#include "words/word_store.h"

void extract_words(Shell& shell, WordStore& store);

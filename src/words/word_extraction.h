// Cuts every prepared page into words: every word of 3 or more bytes goes
// into the store's table and occurrences. Prints "processed 10%".
#pragma once

#include "console/console.h"
#include "shell/shell.h"
#include "words/word_store.h"

void extract_words(Console& console, Shell& shell, WordStore& store);

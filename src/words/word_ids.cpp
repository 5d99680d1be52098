/*
 * Hands the work wholly to the word table's give_ids.
 */
#include "words/word_ids.h"

void give_word_ids(WordStore& store) { store.words.give_ids(); }

/*
 * Hands the work wholly to the word table's give_ids.
 */
#include "words/word_lists.h"

void build_word_lists(WordStore& store) { store.words.give_ids(); }

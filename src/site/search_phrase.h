// The search phrase of one text line of a search page.
#pragma once

#include <cstddef>
#include <istream>
#include <string>

#include "site/split_mix.h"

// `phrase` holds the line's words, each followed by one blank; `short_length`
// is its length before the last word was appended. A line of at most 28 words
// searches for the whole phrase. A longer line searches for at most 28
// distinct words picked at random, each with the blank before it: 28 draws,
// one per slot, each picking the word after the first blank at or after a
// random position below `short_length` (so never the first word); a word
// picked again is kept only in its earlier slot.
std::string search_phrase(const std::string& phrase, std::size_t word_count,
                          std::size_t short_length, SplitMix64& random);

// The same over a phrase read from `phrase` (a stream of `size` bytes that
// can be positioned), for a phrase too long to hold: the stream is read only
// where the draws fall.
std::string search_phrase(std::istream& phrase, std::size_t size, std::size_t word_count,
                          std::size_t short_length, SplitMix64& random);

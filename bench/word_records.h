// Word-record-like test data for the sort benchmark.
#pragma once

#include <cstddef>
#include <filesystem>

// Writes `count` quoted records like those of the word lists (lower-cased
// word, page, line, position, word as written), drawn from a fixed seed, one
// per line ended by CR LF.
void write_word_records(const std::filesystem::path& file, std::size_t count);

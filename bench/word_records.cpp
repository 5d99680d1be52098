/*
 * Builds the same records on every run, from a fixed seed: random_word joins one to four syllables
 * from a fixed table, quoted_line quotes and joins the fields, and write_word_records writes
 * `count` lines, each keyed by a lower-cased copy of its word.
 */
#include "word_records.h"

#include <fstream>
#include <initializer_list>
#include <random>
#include <string>

#include "files/text.h"

namespace {

constexpr const char* syllables[] = {"ka",  "lo",  "mi",  "ne",  "ru",  "sa",  "ti",  "vo",
                                     "ber", "dan", "gol", "hum", "per", "str", "ung", "\xC3\xA4r"};

std::string random_word(std::mt19937& random) {
  std::string word;
  // One to four syllables: a draw of 7 gives 1 + 7 % 4 = 4.
  std::size_t parts = 1 + random() % 4;
  for (std::size_t i = 0; i < parts; ++i) word += syllables[random() % std::size(syllables)];
  // In one case of four, the first byte is shifted by 'A' - 'a', so 'k' becomes 'K'.
  if (random() % 4 == 0) word[0] = static_cast<char>(word[0] - 'a' + 'A');
  return word;
}

// The fields, each in double quotes, separated by commas.
std::string quoted_line(std::initializer_list<std::string> fields) {
  std::string line;
  // Only the first field lacks a leading comma, so {a, b} gives "a","b".
  for (const std::string& field : fields) line += (line.empty() ? "\"" : ",\"") + field + "\"";
  return line;
}

}  // namespace

void write_word_records(const std::filesystem::path& file, std::size_t count) {
  std::mt19937 random(1);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  std::string line;
  for (std::size_t n = 0; n < count; ++n) {
    std::string word = random_word(random);
    std::string page = "page_" + zero_padded(1 + random() % 99, 2) + ".htm";
    std::string line_number = right_align(std::to_string(1 + random() % 5000), 10);
    std::string position = right_align(std::to_string(1 + random() % 200), 6);
    line = quoted_line({lower_ascii(word), page, line_number, position, word});
    line += "\r\n";
    out.write(line.data(), static_cast<std::streamsize>(line.size()));
  }
}

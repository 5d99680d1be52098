/*
 * Builds a line's search phrase from either an in-memory string or a seekable stream through one
 * template, phrase_of, which needs only find_blank, text and whole from its phrase type. Up to 28
 * words it returns the whole phrase and takes no draw. For more words it fills 28 slots from the
 * caller's generator, empties later repeats and joins the slots in order.
 */
#include "site/search_phrase.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr std::size_t slot_count = 28;
constexpr std::size_t npos = std::string::npos;

// A phrase held in memory.
class HeldPhrase {
 public:
  explicit HeldPhrase(const std::string& text) : text_(text) {}
  std::size_t find_blank(std::size_t from) { return text_.find(' ', from); }
  std::string text(std::size_t from, std::size_t count) { return text_.substr(from, count); }
  std::string whole() { return text_; }

 private:
  // Held by reference, so a HeldPhrase must not outlive the string it was given.
  const std::string& text_;
};

// A phrase read from a stream where it is needed.
class StreamedPhrase {
 public:
  StreamedPhrase(std::istream& in, std::size_t size) : in_(in), size_(size) {}

  std::size_t find_blank(std::size_t from) {
    char block[4096];
    // Reads blocks of 4096 bytes from `from` up to size_ and returns the absolute position of the
    // first blank. A read that yields nothing ends the search with npos.
    for (std::size_t at = from; at < size_;) {
      const std::size_t count = read(at, block, std::min(sizeof block, size_ - at));
      if (count == 0) break;
      for (std::size_t i = 0; i < count; ++i) {
        if (block[i] == ' ') return at + i;
      }
      at += count;
    }
    return npos;
  }
  std::string text(std::size_t from, std::size_t count) {
    // `from` is clamped to size_ and `count` to the bytes left, and the result is cut down to what
    // the read actually returned.
    std::string text(std::min(count, size_ - std::min(from, size_)), '\0');
    text.resize(read(from, text.data(), text.size()));
    return text;
  }
  std::string whole() { return text(0, size_); }

 private:
  std::size_t read(std::size_t at, char* bytes, std::size_t count) {
    // Clears the eof and fail state left by an earlier read, because seekg fails while failbit is
    // set.
    in_.clear();
    in_.seekg(static_cast<std::streamoff>(at));
    in_.read(bytes, static_cast<std::streamsize>(count));
    return static_cast<std::size_t>(in_.gcount());
  }

  std::istream& in_;
  std::size_t size_;
};

// The blank-led word picked for one draw, or empty.
template <typename Phrase>
std::string pick_word(Phrase& phrase, std::size_t short_length, double draw) {
  // For "a b c " with short_length 4, draw 0.88 gives position 3. The search from 2 finds the
  // blank at 3, the next blank is at 5, and the word is " c". Draw 0.43 gives position 1 and " b".
  // A position of 0 is raised to 1, so the search then starts at 0.
  auto position = static_cast<std::size_t>(std::floor(draw * static_cast<double>(short_length)));
  if (position < 1) position = 1;
  std::size_t blank = phrase.find_blank(position - 1);
  // A blank at or past short_length is the trailing blank after the last word, and no word follows
  // it.
  if (blank == npos || blank + 1 > short_length) return {};
  std::size_t next_blank = phrase.find_blank(blank + 1);
  if (next_blank == npos) return {};
  return phrase.text(blank, next_blank - blank);
}

template <typename Phrase>
std::string phrase_of(Phrase& phrase, std::size_t word_count, std::size_t short_length,
                      SplitMix64& random) {
  // The decision rests on word_count, not on the phrase itself, so a short line takes no draws.
  if (word_count <= slot_count) return phrase.whole();
  std::array<std::string, slot_count> slots;
  for (auto& slot : slots) slot = pick_word(phrase, short_length, random.next_unit());
  // Later repeats are emptied. Empty slots also compare equal, which only clears them again.
  for (std::size_t i = 0; i + 1 < slot_count; ++i) {
    for (std::size_t j = i + 1; j < slot_count; ++j) {
      if (slots[i] == slots[j]) slots[j].clear();
    }
  }
  std::string selected;
  // Empty slots add nothing, so the result can hold fewer than 28 words.
  for (const auto& slot : slots) selected += slot;
  return selected;
}

}  // namespace

std::string search_phrase(const std::string& phrase, std::size_t word_count,
                          std::size_t short_length, SplitMix64& random) {
  HeldPhrase held(phrase);
  return phrase_of(held, word_count, short_length, random);
}

std::string search_phrase(std::istream& phrase, std::size_t size, std::size_t word_count,
                          std::size_t short_length, SplitMix64& random) {
  StreamedPhrase streamed(phrase, size);
  return phrase_of(streamed, word_count, short_length, random);
}

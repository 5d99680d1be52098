// Shared pieces of the site page tests: a clock that always reads zero and the
// CR LF lines of a written page.
#pragma once

#include <string>
#include <vector>

#include "files/clock.h"

struct ZeroClock : Clock {
  LocalTime now() const override { return {}; }
};

// The lines of `text`, each ended by CR LF there; a last line without one is dropped.
inline std::vector<std::string> crlf_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t begin = 0;
  for (std::size_t end; (end = text.find("\r\n", begin)) != std::string::npos; begin = end + 2) {
    lines.push_back(text.substr(begin, end - begin));
  }
  return lines;
}

/*
 * Text helpers shared by the tests: whole-file reading, CR LF joining and splitting, and removal
 * of the block tags.
 */
#include "test_support/test_text.h"

#include <fstream>
#include <sstream>

std::string file_bytes(const std::filesystem::path& file) {
  // Binary mode keeps the CR LF pairs exactly as they are stored.
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::string crlf_joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

std::vector<std::string> crlf_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  // Example: "a\r\nb" gives "a" and "b(no line end)", while "a\r\n" gives only "a".
  if (start < text.size()) lines.push_back(text.substr(start) + "(no line end)");
  return lines;
}

std::string without_blocks(std::string text) {
  for (const std::string tag : {"<div>", "</div>"}) {
    // Each search starts from the beginning again after an erase, so every occurrence of the tag
    // goes.
    for (std::size_t at; (at = text.find(tag)) != std::string::npos;) text.erase(at, tag.size());
  }
  return text;
}

#include "run/quoted_record.h"

void append_record(std::string& line, std::initializer_list<std::string_view> fields) {
  bool first = true;
  for (std::string_view field : fields) {
    if (!first) line += ',';
    first = false;
    line += '"';
    line.append(field);
    line += '"';
  }
}

std::string format_record(std::initializer_list<std::string_view> fields) {
  std::string line;
  append_record(line, fields);
  return line;
}

void parse_record(std::string_view line, std::vector<std::string_view>& fields) {
  fields.clear();
  std::size_t pos = 0;
  for (;;) {
    std::size_t open = line.find('"', pos);
    if (open == std::string_view::npos) return;
    std::size_t close = line.find('"', open + 1);
    if (close == std::string_view::npos) {
      fields.push_back(line.substr(open + 1));
      return;
    }
    fields.push_back(line.substr(open + 1, close - open - 1));
    pos = close + 1;
  }
}

std::vector<std::string> parse_record(std::string_view line) {
  std::vector<std::string_view> views;
  parse_record(line, views);
  return std::vector<std::string>(views.begin(), views.end());
}

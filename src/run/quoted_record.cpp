/*
 * Writes and reads one line of fields, each wrapped in double quotes and separated by commas;
 * format_record builds on append_record, and the string-returning parse_record copies the views
 * that the other one fills, which point into `line` and must not outlive it.
 */
#include "run/quoted_record.h"

void append_record(std::string& line, std::initializer_list<std::string_view> fields) {
  bool first = true;
  for (std::string_view field : fields) {
    // A comma goes only between fields, so one field gives a single quoted field and no fields
    // give nothing.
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

// A plain byte loop: fields are short, so it beats a library search per quote.
void parse_record(std::string_view line, std::vector<std::string_view>& fields) {
  fields.clear();
  const char* at = line.data();
  const char* end = at + line.size();
  for (;;) {
    while (at != end && *at != '"') ++at;
    // Text outside quotes, such as the commas, is skipped; a field ends at the next quote, and a
    // field left open runs to the end of the line.
    if (at == end) return;
    const char* start = ++at;
    while (at != end && *at != '"') ++at;
    fields.emplace_back(start, static_cast<std::size_t>(at - start));
    if (at == end) return;
    ++at;
  }
}

std::vector<std::string> parse_record(std::string_view line) {
  std::vector<std::string_view> views;
  parse_record(line, views);
  return std::vector<std::string>(views.begin(), views.end());
}

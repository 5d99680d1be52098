// Reading a word list record by record.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "files/line_file.h"
#include "files/quoted_record.h"

// Calls each(line, fields) for every record of the list `name`; the field
// views point into the line and live until the next call.
template <typename Each>
void for_each_record(const ProgramFolder& folder, std::string_view name, Each each) {
  LineReader reader(folder, name);
  std::string line;
  std::vector<std::string_view> fields;
  while (reader.next(line)) {
    parse_record(line, fields);
    each(line, fields);
  }
}

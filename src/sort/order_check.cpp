/*
 * Reads the file line by line, keeping only the previous line, and returns at the first line
 * ordered before it.
 */
#include "sort/order_check.h"

#include <string>

#include "run/line_file.h"

bool lines_in_order(const WorkFolder& folder, std::string_view path, LineOrder order) {
  LineReader reader(folder, path);
  std::string previous;
  std::string line;
  if (!reader.next(previous)) return true;
  while (reader.next(line)) {
    if (order(line, previous)) return false;
    previous.swap(line);
  }
  return true;
}

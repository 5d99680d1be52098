/*
 * Picks the first item of a typed line, honouring double quotes and cutting it to
 * max_target_address_bytes.
 */
#include "staging/target_address.h"

std::string first_typed_item(std::string_view line) {
  std::size_t start = line.find_first_not_of(" \t");
  if (start == std::string_view::npos) return {};
  std::string_view rest = line.substr(start);
  std::string_view item;
  if (rest.front() == '"') {
    rest.remove_prefix(1);
    // Without a closing quote, find returns npos, so the item runs to the line end.
    item = rest.substr(0, rest.find('"'));
  } else {
    item = rest.substr(0, rest.find(','));
  }
  // The cap is applied after the quotes are stripped, so a quoted 5000-byte item also yields 4096
  // bytes.
  return std::string(item.substr(0, max_target_address_bytes));
}

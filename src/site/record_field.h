// Field access for word-list records that tolerates short (damaged) records.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

// Field `index` of a parsed record, or empty when the record has fewer fields.
inline std::string_view record_field(const std::vector<std::string_view>& fields,
                                     std::size_t index) {
  return index < fields.size() ? fields[index] : std::string_view{};
}

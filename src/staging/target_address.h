// The address typed at the targeted-search prompt: the first item of the line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

constexpr std::size_t max_target_address_bytes = 4096;

// Leading blanks and tabs are dropped. An item in double quotes runs to the
// next double quote (commas inside belong to it; the rest of the line is
// ignored; without a closing quote it runs to the line end). Any other item
// ends at the first comma or the line end and keeps its trailing blanks. At
// most max_target_address_bytes bytes are kept.
std::string first_typed_item(std::string_view line);

// The width of page numbers, as a string of zeros, from a count of pages (or
// of input files, which gives a first value before the pages are counted).
#pragma once

#include <string>

// "00" for 2 to 10, "000" for 11 to 100, ... "00000000" from 1000001 on; a
// count below 2 keeps `current`.
std::string page_pad_for_count(long long count, const std::string& current);

// Quoted records: the lines of every word list. Each field stands in double
// quotes, fields are separated by commas; a field never holds a double quote.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// `"a","b","c"` for the fields a, b, c.
std::string format_record(std::initializer_list<std::string_view> fields);
void append_record(std::string& line, std::initializer_list<std::string_view> fields);

// Splits a record into its fields, quotes removed and the text between them
// unchanged. Views point into `line`. Text outside quotes is ignored.
void parse_record(std::string_view line, std::vector<std::string_view>& fields);
std::vector<std::string> parse_record(std::string_view line);

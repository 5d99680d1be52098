/*
 * Writes a hyphen rule of the given length, the message and an empty line.
 */
#include "staging/folder_notice.h"

#include <string>

void print_folder_notice(Console& console, std::size_t rule_length, std::string_view message) {
  console.line(std::string(rule_length, '-'));
  console.line(message);
  console.line();
}

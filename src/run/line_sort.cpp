/*
 * Orders whole lines by a LineSortPlan's comparison and writes them out in that order. byte_order
 * compares raw bytes, while shell_order compares ASCII-lower-cased bytes, then length, then raw
 * bytes.
 */
#include "run/line_sort.h"

#include <algorithm>
#include <vector>

#include "run/line_file.h"
#include "run/text.h"

bool byte_order(std::string_view a, std::string_view b) {
  return a < b;  // char_traits<char> compares as unsigned char
}

bool shell_order(std::string_view a, std::string_view b) {
  // Only the common prefix is compared lower-cased. If it ties, the shorter line comes first.
  // "Abc" and "abc" tie on both, so the raw bytes decide: 'A' (65) is below 'a' (97).
  std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    auto la = static_cast<unsigned char>(lower_ascii(a[i]));
    auto lb = static_cast<unsigned char>(lower_ascii(b[i]));
    if (la != lb) return la < lb;
  }
  if (a.size() != b.size()) return a.size() < b.size();
  return a < b;
}

// Placeholder until the external merge lands: sorts in memory.
void sort_line_file(WorkFolder& folder, std::string_view input, std::string_view output,
                    const LineSortPlan& plan) {
  // Every line is read before the output is opened, so `output` may name the same file as `input`.
  std::vector<std::string> lines = read_lines(folder, input);
  // The stable sort keeps lines that the order calls equal in their input order.
  std::stable_sort(lines.begin(), lines.end(),
                   [&](const std::string& a, const std::string& b) { return plan.order(a, b); });
  LineWriter writer(folder, output);
  for (const auto& line : lines) writer.write(line);
}

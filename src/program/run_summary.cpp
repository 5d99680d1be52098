#include "program/run_summary.h"

#include <cstdio>

#include "staging/input_conversion.h"

namespace {

std::string one_decimal(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

// The bytes of the files of a folder (htm_out holds no subfolders).
unsigned long long folder_size(const ProgramFolder& folder, const std::filesystem::path& host) {
  unsigned long long total = 0;
  for (const auto& entry : folder.list(host)) total += entry.size;
  return total;
}

std::string labelled(const std::string& label, const std::string& value) {
  return label + std::string(label.size() < 17 ? 17 - label.size() : 1, ' ') + value;
}

}  // namespace

std::string size_text(unsigned long long bytes) {
  if (bytes >= 1000ULL * 1000) return one_decimal(static_cast<double>(bytes) / 1e6) + " MB";
  if (bytes >= 1000) return one_decimal(static_cast<double>(bytes) / 1e3) + " kB";
  return std::to_string(bytes) + " bytes";
}

std::vector<std::string> run_summary(const Run& run, const ProgramFolder& folder,
                                     double elapsed_seconds) {
  const std::filesystem::path output_folder =
      folder.resolve("htm_out").value_or(folder.root() / "htm_out");
  std::vector<std::string> lines{
      labelled("pages:", std::to_string(run.page_count)),
      labelled("words indexed:", std::to_string(run.word_count)),
      labelled("distinct words:", std::to_string(run.distinct_word_count)),
      labelled("groups:", std::to_string(run.group_count)),
      labelled("size of htm_out:", size_text(folder_size(folder, output_folder))),
      labelled("indexing time:", one_decimal(elapsed_seconds) + " s"),
      labelled("open:", host_text(output_folder / "index.htm")),
  };
  for (const std::string& input : run.not_utf8_inputs) {
    lines.push_back(std::string(not_utf8_notice) + input);
  }
  lines.emplace_back();
  return lines;
}

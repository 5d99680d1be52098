/*
 * Builds the summary lines of a finished run from the counts kept in Run, the total and largest
 * file of htm_out read from one pass over the folder listing, the elapsed time and the index page
 * to open. One notice follows for each input that was not UTF-8, then a closing blank line.
 * labelled lines the values up and size_text picks the unit.
 */
#include "program/run_summary.h"

#include <cstdio>

#include "staging/input_conversion.h"

namespace {

std::string one_decimal(double value) {
  char text[32];
  // %.1f rounds to one decimal, so 1.24 gives "1.2" and 142.94 gives "142.9".
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

struct FolderSizes {
  unsigned long long total = 0;
  // The largest file, the first listed of equal ones.
  std::string largest;
  unsigned long long largest_size = 0;
};

// The bytes of the files of a folder (htm_out holds no subfolders).
FolderSizes folder_sizes(const ProgramFolder& folder, const std::filesystem::path& host) {
  FolderSizes sizes;
  for (const auto& entry : folder.list(host)) {
    sizes.total += entry.size;
    // The first entry is always taken, and a later one only when strictly larger, so a tie keeps
    // the earlier name; an empty folder leaves an empty name and size 0.
    if (sizes.largest.empty() || entry.size > sizes.largest_size) {
      sizes.largest = entry.name;
      sizes.largest_size = entry.size;
    }
  }
  return sizes;
}

std::string labelled(const std::string& label, const std::string& value) {
  // Pads the label to 17 columns so the values line up: "pages:" gets 11 spaces, and a label of 17
  // or more characters still gets one.
  return label + std::string(label.size() < 17 ? 17 - label.size() : 1, ' ') + value;
}

}  // namespace

std::string size_text(unsigned long long bytes) {
  // The thresholds are decimal: 1500 bytes gives "1.5 kB" and 2500000 gives "2.5 MB".
  if (bytes >= 1000ULL * 1000) return one_decimal(static_cast<double>(bytes) / 1e6) + " MB";
  if (bytes >= 1000) return one_decimal(static_cast<double>(bytes) / 1e3) + " kB";
  return std::to_string(bytes) + " bytes";
}

std::vector<std::string> run_summary(const Run& run, const ProgramFolder& folder,
                                     double elapsed_seconds) {
  // When resolve gives nothing, the path is still built under the root, so the summary names an
  // htm_out either way.
  const std::filesystem::path output_folder =
      folder.resolve("htm_out").value_or(folder.root() / "htm_out");
  const FolderSizes sizes = folder_sizes(folder, output_folder);
  std::vector<std::string> lines{
      labelled("pages:", std::to_string(run.page_count)),
      labelled("words indexed:", std::to_string(run.word_count)),
      labelled("distinct words:", std::to_string(run.distinct_word_count)),
      labelled("groups:", std::to_string(run.group_count)),
      labelled("size of htm_out:", size_text(sizes.total)),
      labelled("largest file:", sizes.largest + ", " + size_text(sizes.largest_size)),
      labelled("indexing time:", one_decimal(elapsed_seconds) + " s"),
      labelled("open:", host_text(output_folder / "index.htm")),
  };
  for (const std::string& input : run.not_utf8_inputs) {
    lines.push_back(std::string(not_utf8_notice) + input);
  }
  lines.emplace_back();
  return lines;
}

#include "sort/line_sort.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "files/line_file.h"
#include "files/text.h"
#include "sort/line_merge.h"
#include "sort/merge_plan.h"

bool byte_order(std::string_view a, std::string_view b) {
  return a < b;  // char_traits<char> compares as unsigned char
}

namespace {

// The lines of one chunk, kept between chunks so that their buffers are reused.
struct ChunkTable {
  std::vector<std::string> lines;
  std::vector<std::size_t> positions;
  std::size_t count = 0;
};

// Writes the table's lines to run file `name` in stable sorted order.
bool write_run(ProgramFolder& folder, const std::string& name, ChunkTable& table, LineOrder order) {
  table.positions.resize(table.count);
  std::iota(table.positions.begin(), table.positions.end(), std::size_t{0});
  const auto& lines = table.lines;
  std::stable_sort(table.positions.begin(), table.positions.end(),
                   [&](std::size_t a, std::size_t b) { return order(lines[a], lines[b]); });
  LineWriter writer(folder, name);
  if (!writer.is_open()) return false;
  for (std::size_t position : table.positions) writer.write(lines[position]);
  table.count = 0;
  return true;
}

// Writes the lines in the table, if any, as the next run file.
bool flush_chunk(ProgramFolder& folder, ChunkTable& table, const LineSortPlan& plan,
                 std::vector<std::string>& runs, LineSortReport& report) {
  if (table.count == 0) return true;
  std::string name = plan.chunk_name(runs.size() + 1);
  if (!write_run(folder, name, table, plan.order)) {
    report.unwritable_file = name;
    return false;
  }
  runs.push_back(name);
  report.chunk_count = runs.size();
  return true;
}

// Cuts the input into sorted runs of at most chunk_size lines, named in
// `runs`. False when a run file cannot be written.
bool cut_runs(ProgramFolder& folder, std::string_view input, const LineSortPlan& plan,
              std::vector<std::string>& runs, LineSortReport& report) {
  ChunkTable table;
  table.lines.resize(std::max<std::size_t>(plan.chunk_size, 1));
  LineReader reader(folder, input);
  while (reader.next(table.lines[table.count])) {
    ++report.line_count;
    if (++table.count == table.lines.size() && !flush_chunk(folder, table, plan, runs, report)) {
      return false;
    }
  }
  return flush_chunk(folder, table, plan, runs, report);
}

// One pass: merges consecutive groups of at most `width` runs from the front
// into new runs, numbered from `next_number`, until the run count is down by
// runs_to_merge_away, and removes the merged ones. On return `runs` names
// every run file that exists; false when a new run cannot be written.
bool merge_round(ProgramFolder& folder, std::vector<std::string>& runs, std::size_t width,
                 const LineSortPlan& plan, std::size_t& next_number, LineSortReport& report) {
  std::size_t away = runs_to_merge_away(runs.size(), width);
  std::vector<std::string> merged;
  auto begin = runs.begin();
  bool complete = true;
  while (away > 0) {
    std::size_t size = std::min(width, away + 1);
    std::vector<std::string> group(begin, begin + static_cast<long>(size));
    std::string name = plan.chunk_name(next_number++);
    if (!merge_line_files(folder, group, name, plan.order)) {
      report.unwritable_file = name;
      report.last_pass_width = size;
      complete = false;
      break;
    }
    folder.remove_files(group);
    merged.push_back(name);
    begin += static_cast<long>(size);
    away -= size - 1;
  }
  merged.insert(merged.end(), begin, runs.end());
  runs = std::move(merged);
  return complete;
}

bool merge_runs(ProgramFolder& folder, std::vector<std::string>& runs, std::string_view output,
                const LineSortPlan& plan, LineSortReport& report) {
  std::size_t width = std::max<std::size_t>(plan.file_max, 2);
  std::size_t next_number = runs.size() + 1;
  while (runs.size() > width) {
    ++report.merge_passes;
    if (!merge_round(folder, runs, width, plan, next_number, report)) return false;
  }
  if (!runs.empty()) ++report.merge_passes;
  report.last_pass_width = runs.size();
  if (merge_line_files(folder, runs, output, plan.order, &report.output_in_order)) return true;
  report.unwritable_file = std::string(output);
  return false;
}

}  // namespace

LineSortReport sort_line_file(ProgramFolder& folder, std::string_view input,
                              std::string_view output, const LineSortPlan& plan) {
  LineSortReport report;
  std::vector<std::string> runs;
  if (cut_runs(folder, input, plan, runs, report)) merge_runs(folder, runs, output, plan, report);
  if (!plan.keep_chunk_files) folder.remove_files(runs);
  return report;
}

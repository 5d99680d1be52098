#include "words/page_groups.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "run/line_file.h"
#include "run/quoted_record.h"
#include "sort/external_sort.h"
#include "words/record_reading.h"
#include "words/file_spool.h"
#include "words/page_grouping.h"
#include "words/work_names.h"

namespace {
constexpr std::string_view all_pages = "group_page_all.txt";
constexpr std::string_view all_pages_sorted = "group_page_all_sort.txt";

using Groups = std::vector<std::vector<std::string>>;

// Groups the pages of "wrd_07.txt" and writes "group_page_all.txt" and the
// group files.
Groups form_groups(WorkFolder& folder, int group_size) {
  PageGrouper grouper(group_size);
  LineWriter page_list(folder, all_pages);
  for_each_record(folder, "wrd_07.txt", [&](const std::string&, const auto& f) {
    if (f.size() >= 3 && grouper.add(f[2])) page_list.write(f[2]);
  });
  const Groups& groups = grouper.groups();
  for (std::size_t g = 1; g <= groups.size(); ++g) {
    LineWriter group_file(folder, group_file_name(static_cast<long long>(g)));
    for (const std::string& page : groups[g - 1]) group_file.write(format_record({page}));
  }
  return groups;
}

// "wrd_08.txt" cut into one file per page ("wrd_10_" files), each page's
// records in their order there: page, line, pos, word, id, n.
void write_page_lists(WorkFolder& folder, const Groups& groups) {
  std::vector<std::string> names;
  std::unordered_map<std::string, std::size_t> file_of_page;
  for (const auto& group : groups) {
    for (const std::string& page : group) {
      file_of_page.emplace(page, names.size());
      names.push_back(page_list_name(page));
    }
  }
  FileSpool spool(folder, std::move(names));
  std::string record;
  for_each_record(folder, "wrd_08.txt", [&](const std::string&, const auto& f) {
    if (f.size() < 8) return;
    auto found = file_of_page.find(std::string(f[2]));
    if (found == file_of_page.end()) return;
    record.clear();
    append_record(record, {f[2], f[3], f[4], f[5], f[6], f[7]});
    spool.write(found->second, record);
  });
}

// The group's page lists one after the other as "wrd_11_" + g, the same
// behind their ids as "wrd_13_" + g, and into "wrd_15.txt" with the group.
void write_group_lists(WorkFolder& folder, long long g, const std::vector<std::string>& pages,
                       LineWriter& all_groups) {
  LineWriter by_page(folder, numbered_list_name("wrd_11_", g));
  LineWriter by_id(folder, numbered_list_name("wrd_13_", g));
  std::string field = group_field(g);
  std::string record;
  for (const std::string& page : pages) {
    for_each_record(folder, page_list_name(page), [&](const std::string& line, const auto& f) {
      if (f.size() < 6) return;
      by_page.write(line);
      record.clear();
      append_record(record, {f[4]});
      record += ',';
      record += line;
      by_id.write(record);
      record.clear();
      append_record(record, {f[4], field, f[0], f[1], f[2], f[3], f[5]});
      all_groups.write(record);
    });
  }
}

void sort_group_lists(Shell& shell, long long g) {
  std::string number = std::to_string(g);
  shell.run_command("sort wrd_11_" + number + ".txt /o wrd_12_" + number + ".txt");
  shell.run_command("sort wrd_13_" + number + ".txt /o wrd_14_" + number + ".txt");
}

// One pass over "wrd_03.txt": the occurrence file of every id (the records
// whose id field is that id, in file order) and the pages of every id.
void write_occurrence_files(WorkFolder& folder, NextPageIndex& next_pages) {
  std::string current_id;
  std::optional<LineWriter> occurrences;
  for_each_record(folder, "wrd_03.txt", [&](const std::string& line, const auto& f) {
    if (f.size() < 5) return;
    if (!occurrences || f[4] != current_id) {
      current_id.assign(f[4]);
      occurrences.emplace(folder, occurrence_file_name(current_id));
    }
    occurrences->write(line);
    next_pages.add(f[4], f[0]);
  });
}
}  // namespace

namespace {
// "wrd_12_" + g in its order, each record followed by the next page that
// holds its word, as "wrd_24_" + g.
void write_next_pages(WorkFolder& folder, long long g, const NextPageIndex& next_pages) {
  LineWriter out(folder, numbered_list_name("wrd_24_", g));
  std::string record;
  for_each_record(folder, numbered_list_name("wrd_12_", g), [&](const std::string& line,
                                                                 const auto& f) {
    if (f.size() < 6) return;
    record.assign(line);
    record += ',';
    append_record(record, {next_pages.next_page(f[4], f[0])});
    out.write(record);
  });
}

std::vector<std::string> pages_of(const Groups& groups) {
  std::vector<std::string> pages;
  for (const auto& group : groups) pages.insert(pages.end(), group.begin(), group.end());
  return pages;
}
}  // namespace

void build_page_groups(Run& run, Console& console, Shell& shell) {
  WorkFolder& folder = shell.folder();
  Groups groups = form_groups(folder, run.input_count);
  run.group_count = static_cast<int>(groups.size());
  external_sort(shell, std::string(all_pages), std::string(all_pages_sorted));
  console.line("processed 40%");

  write_page_lists(folder, groups);
  {
    LineWriter all_groups(folder, "wrd_15.txt");
    for (long long g = 1; g <= run.group_count; ++g) {
      write_group_lists(folder, g, groups[g - 1], all_groups);
      sort_group_lists(shell, g);
    }
  }

  NextPageIndex next_pages(pages_of(groups));
  write_occurrence_files(folder, next_pages);
  for (long long g = 1; g <= run.group_count; ++g) write_next_pages(folder, g, next_pages);
  console.line("processed 50%");
}

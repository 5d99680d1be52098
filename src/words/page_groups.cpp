#include "words/page_groups.h"

#include <algorithm>
#include <charconv>
#include <future>
#include <memory>
#include <numeric>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "files/line_file.h"
#include "files/quoted_record.h"
#include "sort/external_sort.h"
#include "words/file_spool.h"
#include "words/page_grouping.h"
#include "words/record_reading.h"
#include "words/sorted_group_lists.h"
#include "worklists/work_names.h"

namespace {
constexpr std::string_view all_pages = "group_page_all.txt";
constexpr std::string_view all_pages_sorted = "group_page_all_sort.txt";

using Groups = std::vector<std::vector<std::string>>;

// The page groups, and for each group the number of records its lists
// "wrd_11_" + g and "wrd_13_" + g would take from "wrd_08.txt": those whose
// page is in the group.
struct PageGroups {
  Groups groups;
  std::vector<long long> line_counts;
};

// Records per page, counted as the pages come (the records of a page stand
// together).
class RecordsPerPage {
 public:
  void add(std::string_view page) {
    if (!last_ || page != last_page_) {
      last_page_.assign(page);
      last_ = &counts_[last_page_];
    }
    ++*last_;
  }

  long long of(const std::vector<std::string>& pages) const {
    long long sum = 0;
    for (const std::string& page : pages) {
      auto it = counts_.find(page);
      if (it != counts_.end()) sum += it->second;
    }
    return sum;
  }

 private:
  std::unordered_map<std::string, long long> counts_;
  std::string last_page_;
  long long* last_ = nullptr;
};

// Groups the pages of "wrd_07.txt", read from "wrd_06.txt", which holds its
// records in the same order without their order key and id (and those of
// fewer than six fields, which the key is never put before), and writes
// "group_page_all.txt" and the group files.
PageGroups form_groups(ProgramFolder& folder, int group_size) {
  PageGrouper grouper(group_size);
  RecordsPerPage records;
  LineWriter page_list(folder, all_pages);
  for_each_record(folder, "wrd_06.txt", [&](const std::string&, const auto& f) {
    if (f.size() < 6) return;
    if (grouper.add(f[0])) page_list.write(f[0]);
    records.add(f[0]);
  });
  PageGroups formed{grouper.groups(), {}};
  for (std::size_t g = 1; g <= formed.groups.size(); ++g) {
    const std::vector<std::string>& pages = formed.groups[g - 1];
    LineWriter group_file(folder, group_file_name(static_cast<long long>(g)));
    for (const std::string& page : pages) group_file.write(format_record({page}));
    formed.line_counts.push_back(records.of(pages));
  }
  return formed;
}

// "wrd_08.txt" cut into one file per page ("wrd_10_" files), each page's
// records in their order there: page, line, pos, word, id, n.
void write_page_lists(ProgramFolder& folder, const Groups& groups) {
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
void write_group_lists(ProgramFolder& folder, long long g, const std::vector<std::string>& pages,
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
    folder.remove_files({page_list_name(page)});
  }
}

// "wrd_07.txt": the records of "wrd_06.txt" behind their order key and id.
void write_order_keys(ProgramFolder& folder) {
  LineWriter keyed(folder, "wrd_07.txt");
  std::string record;
  for_each_record(folder, "wrd_06.txt", [&](const std::string& line, const auto& f) {
    if (f.size() < 6) return;
    long long n = 0;
    std::from_chars(f[5].data(), f[5].data() + f[5].size(), n);
    record.clear();
    append_record(record, {order_key(n), f[4]});
    record += ',';
    record += line;
    keyed.write(record);
  });
}

// The lists the sorted lists are sorted from: "wrd_07.txt", sorted into
// "wrd_08.txt", cut into page lists, these joined per group as "wrd_11_" + g
// and "wrd_13_" + g, and all of them as "wrd_15.txt". Only needed where a
// sorted list could not be written straight.
void write_unsorted_lists(Shell& shell, const Groups& groups) {
  ProgramFolder& folder = shell.folder();
  write_order_keys(folder);
  external_sort(shell.folder(), shell.console(), "wrd_07.txt", "wrd_08.txt");
  write_page_lists(folder, groups);
  folder.remove_files({"wrd_08.txt"});
  LineWriter all_groups(folder, "wrd_15.txt");
  for (std::size_t g = 1; g <= groups.size(); ++g) {
    write_group_lists(folder, static_cast<long long>(g), groups[g - 1], all_groups);
  }
}

// One group's records of "wrd_12_" + g in their order, each followed by the
// next page that holds its word, as "wrd_24_" + g.
class NextPageWriter {
 public:
  NextPageWriter(ProgramFolder& folder, long long g, const NextPageIndex& next_pages)
      : out_(folder, numbered_list_name("wrd_24_", g)), next_pages_(next_pages) {}

  void add(const std::string& line, const std::vector<std::string_view>& f) {
    if (f.size() < 6) return;
    record_.assign(line);
    record_ += ',';
    append_record(record_, {next_pages_.next_page(f[4], f[0])});
    out_.write(record_);
  }

 private:
  LineWriter out_;
  const NextPageIndex& next_pages_;
  std::string record_;
};

void write_next_pages(ProgramFolder& folder, long long g, const NextPageIndex& next_pages) {
  NextPageWriter out(folder, g, next_pages);
  for_each_record(folder, numbered_list_name("wrd_12_", g),
                  [&](const std::string& line, const auto& f) { out.add(line, f); });
}

// "wrd_12_" + g with "wrd_24_" + g, written straight from "wrd_06.txt".
std::vector<ListCheck> write_by_page_lists(ProgramFolder& folder, const Groups& groups,
                                           const NextPageIndex& next_pages) {
  std::vector<std::unique_ptr<NextPageWriter>> next_page_lists;
  for (std::size_t g = 1; g <= groups.size(); ++g) {
    next_page_lists.push_back(
        std::make_unique<NextPageWriter>(folder, static_cast<long long>(g), next_pages));
  }
  return write_by_page_group_lists(
      folder, groups,
      [&](std::size_t group, const std::string& line, const std::vector<std::string_view>& f) {
        next_page_lists[group]->add(line, f);
      });
}

// The sort commands for the sorted group lists that could not be written
// straight: "wrd_12_" + g (then "wrd_24_" + g) and "wrd_14_" + g.
void sort_group_lists(Shell& shell, const std::vector<bool>& by_page_done,
                      const std::vector<bool>& by_id_done, const NextPageIndex& next_pages) {
  for (std::size_t g = 1; g <= by_page_done.size(); ++g) {
    std::string number = std::to_string(g);
    if (!by_page_done[g - 1]) {
      shell.run_command("sort wrd_11_" + number + ".txt /o wrd_12_" + number + ".txt");
      write_next_pages(shell.folder(), static_cast<long long>(g), next_pages);
    }
    if (!by_id_done[g - 1]) {
      shell.run_command("sort wrd_13_" + number + ".txt /o wrd_14_" + number + ".txt");
    }
  }
}

// One pass over "wrd_04.txt": the pages of every id, for the next-page fields.
void index_next_pages(ProgramFolder& folder, NextPageIndex& next_pages) {
  for_each_record(folder, "wrd_04.txt", [&](const std::string&, const auto& f) {
    if (f.size() >= 5) next_pages.add(f[4], f[0]);
  });
}

// The lists the sorted lists were made from: nothing reads them later.
std::vector<std::string> spent_lists(long long group_count) {
  std::vector<std::string> names = {"wrd_04.txt", "wrd_06.txt", "wrd_07.txt"};
  for (long long g = 1; g <= group_count; ++g) names.push_back(numbered_list_name("wrd_13_", g));
  return names;
}

std::vector<std::string> pages_of(const Groups& groups) {
  std::vector<std::string> pages;
  for (const auto& group : groups) pages.insert(pages.end(), group.begin(), group.end());
  return pages;
}

// Which sorted lists came out as the sort would make them.
struct SortedLists {
  std::vector<bool> by_page_done;
  std::vector<bool> by_id_done;
  bool occurrence_list_done = false;

  bool all_done() const {
    auto all = [](const std::vector<bool>& done) {
      return std::all_of(done.begin(), done.end(), [](bool d) { return d; });
    };
    return occurrence_list_done && all(by_page_done) && all(by_id_done);
  }
};

// The sorted lists written straight from the run-wide lists: those by page
// here, those by word id and "wrd_16.txt" on a thread of their own.
SortedLists write_sorted_lists(ProgramFolder& folder, const PageGroups& formed,
                               const NextPageIndex& next_pages) {
  const Groups& groups = formed.groups;
  auto by_id = std::async(std::launch::async, [&] {
    return std::make_pair(write_by_id_group_lists(folder, groups),
                          write_sorted_occurrence_list(folder, groups));
  });
  SortedLists sorted;
  sorted.by_page_done =
      lists_done(write_by_page_lists(folder, groups, next_pages), formed.line_counts);
  auto [by_id_checks, occurrence_list] = by_id.get();
  sorted.by_id_done = lists_done(by_id_checks, formed.line_counts);
  const std::vector<long long>& counts = formed.line_counts;
  sorted.occurrence_list_done =
      occurrence_list.is_sort_of(std::accumulate(counts.begin(), counts.end(), 0LL));
  return sorted;
}
}  // namespace

void build_page_groups(Run& run, Progress& progress, Shell& shell) {
  ProgramFolder& folder = shell.folder();
  // The word lists' steps between the raw words and "wrd_06.txt".
  folder.remove_files({"wrd_01_01.txt", "wrd_01_02.txt", "wrd_05.txt"});
  PageGroups formed = form_groups(folder, run.group_size > 0 ? run.group_size : run.input_count);
  const Groups& groups = formed.groups;
  run.group_count = static_cast<int>(groups.size());
  external_sort(shell.folder(), shell.console(), std::string(all_pages),
                std::string(all_pages_sorted));
  progress.reached(40);

  NextPageIndex next_pages(pages_of(groups));
  index_next_pages(folder, next_pages);
  SortedLists sorted = write_sorted_lists(folder, formed, next_pages);
  run.occurrence_list_sorted = sorted.occurrence_list_done;
  // The sort commands, where a list could not be written so.
  if (!sorted.all_done()) {
    write_unsorted_lists(shell, groups);
    sort_group_lists(shell, sorted.by_page_done, sorted.by_id_done, next_pages);
  }
  folder.remove_files(spent_lists(run.group_count));
}

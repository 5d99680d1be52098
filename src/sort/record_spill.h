// Fixed-size records kept within a memory budget: what grows with the input
// is held in memory up to the budget and written to binary files of a spill
// folder beyond it. The files are this machine's bytes of the records; they
// live only while the run that wrote them.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <queue>
#include <string>
#include <vector>

#include "files/program_folder.h"
#include "files/record_file.h"
#include "files/scratch_folder.h"
#include "sort/merge_plan.h"
#include "sort/radix_sort.h"

// The files of one spill folder of the program folder, numbered as they are
// made. The folder is made at the first file and removed, with whatever it
// holds (also the leftovers of an interrupted run), when the SpillFiles ends.
class SpillFiles {
 public:
  SpillFiles(ProgramFolder& folder, std::string folder_name)
      : folder_(folder, std::move(folder_name)) {}

  ProgramFolder& program_folder() const { return folder_.program_folder(); }
  // Host path of a new file of the folder.
  std::filesystem::path next_file();
  // Removes one file made by next_file.
  void remove(const std::filesystem::path& file) { (void)program_folder().remove_file(file); }

 private:
  ScratchFolder folder_;
  long long files_ = 0;
};

// Records in the order they were added: held in memory up to the budget,
// appended to one spill file beyond it.
template <typename Record>
class RecordSpool {
 public:
  RecordSpool(SpillFiles& spill, std::size_t budget_bytes)
      : spill_(spill), capacity_(std::max<std::size_t>(1, budget_bytes / sizeof(Record))) {}

  void add(const Record& record) {
    if (held_.empty()) held_.reserve(capacity_);
    held_.push_back(record);
    if (held_.size() >= capacity_) spill_held();
  }

  // Ends the adding; then for_each may run on several threads at once.
  void finish() {
    if (file_) file_->close();
  }

  // Calls each(record) for every record in the order added; after finish.
  template <typename Each>
  void for_each(Each each) const {
    if (file_) {
      RecordReader<Record> in(spill_.program_folder(), file_->host());
      while (const Record* record = in.next()) each(*record);
    }
    for (const Record& record : held_) each(record);
  }

 private:
  void spill_held() {
    if (!file_) file_ = std::make_unique<RecordWriter<Record>>(spill_.program_folder(), spill_.next_file());
    for (const Record& record : held_) file_->add(record);
    held_.clear();
  }

  SpillFiles& spill_;
  std::size_t capacity_;
  std::vector<Record> held_;
  std::unique_ptr<RecordWriter<Record>> file_;
};

// Records sorted by a 64-bit key, those of equal key in the order they were
// added: held in memory up to the budget (half for the records, half for
// sorting them), then sorted and written as one run per full half; reading
// merges the runs, an earlier run first where keys are equal.
template <typename Record, typename Key>
class RecordSorter {
 public:
  RecordSorter(SpillFiles& spill, std::size_t budget_bytes, Key key)
      : spill_(spill),
        capacity_(std::max<std::size_t>(1, budget_bytes / 2 / sizeof(Record))),
        key_(key) {}

  void add(const Record& record) {
    if (held_.empty()) held_.reserve(capacity_);
    held_.push_back(record);
    if (held_.size() >= capacity_) write_run();
  }

  // Calls each(record) for every record in sorted order; once.
  template <typename Each>
  void for_each(Each each) {
    if (runs_.empty()) {
      sort_held();
      for (const Record& record : held_) each(record);
      return;
    }
    if (!held_.empty()) write_run();
    while (runs_.size() > merge_width) merge_round();
    merge_runs(runs_, each);
  }

 private:
  struct RunReader {
    RunReader(const ProgramFolder& folder, const std::filesystem::path& run) : in(folder, run) {}
    RecordReader<Record> in;
    const Record* head = nullptr;
  };

  void sort_held() {
    stable_radix_sort(held_, scratch_, key_);
    scratch_ = std::vector<Record>();
  }

  void write_run() {
    sort_held();
    runs_.push_back(spill_.next_file());
    RecordWriter<Record> out(spill_.program_folder(), runs_.back());
    for (const Record& record : held_) out.add(record);
    held_.clear();
  }

  // The most runs merged at once: few enough open files on every system.
  static constexpr std::size_t merge_width = 64;

  // One pass: merges consecutive groups of runs from the front, each into one
  // run in its place, until every later pass merges full groups
  // (runs_to_merge_away). The runs stay in the order their records were added.
  void merge_round() {
    std::size_t away = runs_to_merge_away(runs_.size(), merge_width);
    std::vector<std::filesystem::path> merged;
    auto begin = runs_.begin();
    while (away > 0) {
      const std::size_t size = std::min(merge_width, away + 1);
      std::vector<std::filesystem::path> group(begin, begin + static_cast<long>(size));
      merged.push_back(spill_.next_file());
      {
        RecordWriter<Record> out(spill_.program_folder(), merged.back());
        auto write = [&](const Record& record) { out.add(record); };
        merge_runs(group, write);
      }
      for (const auto& run : group) spill_.remove(run);
      begin += static_cast<long>(size);
      away -= size - 1;
    }
    merged.insert(merged.end(), begin, runs_.end());
    runs_ = std::move(merged);
  }

  // A k-way merge of the runs' heads; of equal keys the earlier run's first.
  template <typename Each>
  void merge_runs(const std::vector<std::filesystem::path>& runs, Each& each) {
    std::vector<std::unique_ptr<RunReader>> readers;
    auto later = [&](std::size_t a, std::size_t b) {
      const std::uint64_t key_a = key_(*readers[a]->head);
      const std::uint64_t key_b = key_(*readers[b]->head);
      return key_a != key_b ? key_b < key_a : b < a;
    };
    std::priority_queue<std::size_t, std::vector<std::size_t>, decltype(later)> heads(later);
    for (std::size_t i = 0; i < runs.size(); ++i) {
      readers.push_back(std::make_unique<RunReader>(spill_.program_folder(), runs[i]));
      if ((readers[i]->head = readers[i]->in.next())) heads.push(i);
    }
    while (!heads.empty()) {
      std::size_t i = heads.top();
      heads.pop();
      each(*readers[i]->head);
      if ((readers[i]->head = readers[i]->in.next())) heads.push(i);
    }
  }

  SpillFiles& spill_;
  std::size_t capacity_;
  Key key_;
  std::vector<Record> held_;
  std::vector<Record> scratch_;
  std::vector<std::filesystem::path> runs_;
};

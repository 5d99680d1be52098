// Fixed-size records kept within a memory budget: what grows with the input
// is held in memory up to the budget and written to binary files of a spill
// folder beyond it. The files are this machine's bytes of the records; they
// live only while the run that wrote them.
#pragma once

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <memory>
#include <queue>
#include <string>
#include <type_traits>
#include <vector>

#include "files/file_result.h"
#include "files/program_folder.h"

// The files of one spill folder of the program folder. The folder is made at
// the first file and removed, with whatever it holds (also the leftovers of
// an interrupted run), when the SpillFiles ends.
class SpillFiles {
 public:
  SpillFiles(ProgramFolder& folder, std::string folder_name)
      : folder_(folder), folder_name_(std::move(folder_name)) {}
  ~SpillFiles() { clear(); }
  SpillFiles(const SpillFiles&) = delete;
  SpillFiles& operator=(const SpillFiles&) = delete;

  // Host path of a new file of the folder.
  std::filesystem::path next_file();
  // Notes a write to `file` that failed, or a read that could not get all of
  // it, as the folder's failure, which the run checks after the phase.
  void check_written(std::ofstream& out, const std::filesystem::path& file) {
    out.close();
    if (out.fail()) (void)folder_.note(FileResult::from_last_error(), "write", file);
  }
  void check_read(const std::ifstream& in, const std::filesystem::path& file) {
    if (!in.is_open() || in.bad()) (void)folder_.note(FileResult::from_last_error(), "read", file);
  }
  // Removes one file made by next_file.
  void remove(const std::filesystem::path& file) { (void)folder_.remove_file(file); }
  // Removes the folder and every file in it; nothing when there is none.
  void clear();

 private:
  ProgramFolder& folder_;
  std::string folder_name_;
  long long files_ = 0;
};

namespace record_spill {

constexpr std::size_t read_batch = 4096;

template <typename Record>
void write_records(std::ofstream& out, const std::vector<Record>& records) {
  static_assert(std::is_trivially_copyable<Record>::value, "records are written as bytes");
  out.write(reinterpret_cast<const char*>(records.data()),
            static_cast<std::streamsize>(records.size() * sizeof(Record)));
}

// Reads up to read_batch records into `records`; false at the end.
template <typename Record>
bool read_records(std::ifstream& in, std::vector<Record>& records) {
  records.resize(read_batch);
  in.read(reinterpret_cast<char*>(records.data()),
          static_cast<std::streamsize>(read_batch * sizeof(Record)));
  records.resize(static_cast<std::size_t>(in.gcount()) / sizeof(Record));
  return !records.empty();
}

}  // namespace record_spill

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

  std::size_t size() const { return spilled_ + held_.size(); }

  // Ends the adding; then for_each may run on several threads at once.
  void finish() {
    if (file_) spill_.check_written(*file_, path_);
  }

  // Calls each(record) for every record in the order added; after finish.
  template <typename Each>
  void for_each(Each each) const {
    if (file_) replay_file(each);
    for (const Record& record : held_) each(record);
  }

 private:
  void spill_held() {
    if (!file_) {
      path_ = spill_.next_file();
      file_ = std::make_unique<std::ofstream>(path_, std::ios::binary);
    }
    record_spill::write_records(*file_, held_);
    spilled_ += held_.size();
    held_.clear();
  }

  template <typename Each>
  void replay_file(Each& each) const {
    std::ifstream in(path_, std::ios::binary);
    std::vector<Record> batch;
    while (record_spill::read_records(in, batch)) {
      for (const Record& record : batch) each(record);
    }
    spill_.check_read(in, path_);
  }

  SpillFiles& spill_;
  std::size_t capacity_;
  std::vector<Record> held_;
  std::unique_ptr<std::ofstream> file_;
  std::filesystem::path path_;
  std::size_t spilled_ = 0;
};

// Records sorted by `Less`, a strict total order on the records added (no two
// compare equal): held in memory up to the budget, then sorted and written as
// one run per full budget; reading merges the runs.
template <typename Record, typename Less>
class RecordSorter {
 public:
  RecordSorter(SpillFiles& spill, std::size_t budget_bytes, Less less)
      : spill_(spill),
        capacity_(std::max<std::size_t>(1, budget_bytes / sizeof(Record))),
        less_(less) {}

  void add(const Record& record) {
    if (held_.empty()) held_.reserve(capacity_);
    held_.push_back(record);
    if (held_.size() >= capacity_) write_run();
  }

  // Calls each(record) for every record in sorted order; once.
  template <typename Each>
  void for_each(Each each) {
    std::sort(held_.begin(), held_.end(), less_);
    if (runs_.empty()) {
      for (const Record& record : held_) each(record);
      return;
    }
    if (!held_.empty()) write_run();
    while (runs_.size() > merge_width) merge_first_runs();
    merge_runs(runs_, each);
  }

 private:
  struct RunReader {
    std::ifstream in;
    std::vector<Record> batch;
    std::size_t next = 0;

    bool advance() {
      if (++next < batch.size()) return true;
      next = 0;
      return record_spill::read_records(in, batch);
    }
    const Record& head() const { return batch[next]; }
  };

  void write_run() {
    std::sort(held_.begin(), held_.end(), less_);
    runs_.push_back(spill_.next_file());
    std::ofstream out(runs_.back(), std::ios::binary);
    record_spill::write_records(out, held_);
    spill_.check_written(out, runs_.back());
    held_.clear();
  }

  // The most runs merged at once: few enough open files on every system.
  static constexpr std::size_t merge_width = 64;

  // Merges the first merge_width runs into one run at the end.
  void merge_first_runs() {
    std::vector<std::filesystem::path> first(runs_.begin(), runs_.begin() + merge_width);
    runs_.erase(runs_.begin(), runs_.begin() + merge_width);
    runs_.push_back(spill_.next_file());
    {
      std::ofstream out(runs_.back(), std::ios::binary);
      std::vector<Record> batch;
      auto write = [&](const Record& record) {
        batch.push_back(record);
        if (batch.size() < record_spill::read_batch) return;
        record_spill::write_records(out, batch);
        batch.clear();
      };
      merge_runs(first, write);
      record_spill::write_records(out, batch);
      spill_.check_written(out, runs_.back());
    }
    for (const auto& run : first) spill_.remove(run);
  }

  // A k-way merge of the runs' heads.
  template <typename Each>
  void merge_runs(const std::vector<std::filesystem::path>& runs, Each& each) {
    std::vector<RunReader> readers(runs.size());
    auto later = [&](std::size_t a, std::size_t b) {
      const Record& x = readers[a].head();
      const Record& y = readers[b].head();
      return less_(y, x);
    };
    std::priority_queue<std::size_t, std::vector<std::size_t>, decltype(later)> heads(later);
    for (std::size_t i = 0; i < runs.size(); ++i) {
      readers[i].in.open(runs[i], std::ios::binary);
      spill_.check_read(readers[i].in, runs[i]);
      if (record_spill::read_records(readers[i].in, readers[i].batch)) heads.push(i);
    }
    while (!heads.empty()) {
      std::size_t i = heads.top();
      heads.pop();
      each(readers[i].head());
      if (readers[i].advance()) heads.push(i);
    }
  }

  SpillFiles& spill_;
  std::size_t capacity_;
  Less less_;
  std::vector<Record> held_;
  std::vector<std::filesystem::path> runs_;
};

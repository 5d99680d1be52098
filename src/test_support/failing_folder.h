// A program folder that fails on demand, to test every phase's failure path
// without a full disk: each chosen operation fails on every path that holds a
// chosen text, as a full disk would ("No space left on device").
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "files/program_folder.h"

class FailingFolder : public ProgramFolder {
 public:
  enum class Operation { read, open, write, close, remove, rename, copy, publish };

  using ProgramFolder::ProgramFolder;

  // From now on `operation` fails on every path whose text holds `path_part`.
  void fail(Operation operation, std::string path_part);

  FileResult open_for_reading(const std::filesystem::path& host,
                              std::ifstream& stream) const override;
  FileResult open_for_writing(const std::filesystem::path& host, std::ofstream& stream,
                              bool append) override;
  FileResult finish_writing(const std::filesystem::path& host, std::ofstream& stream) override;
  FileResult remove_file(const std::filesystem::path& host) override;
  FileResult rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
  FileResult copy_file(const std::filesystem::path& from, const std::filesystem::path& to) override;
  // A publish fault makes the published folder one whose files cannot be
  // removed, as a read-only folder is for a user other than root.
  FileResult check_replaceable(const std::filesystem::path& published) override;

 private:
  struct Fault {
    Operation operation;
    std::string path_part;
  };

  bool fails(Operation operation, const std::filesystem::path& host) const;
  FileResult injected(std::string_view action, const std::filesystem::path& host) const;

  std::vector<Fault> faults_;
};

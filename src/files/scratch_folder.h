// A work folder of the program folder that lives as long as the object that
// stands for it: made when first needed, removed with whatever it holds when
// the object ends. Whatever an interrupted run left in a folder of the same
// name is removed before the folder is made anew, links in it never
// followed: no file of this run is written through a link left there.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "files/program_folder.h"

class ScratchFolder {
 public:
  ScratchFolder(ProgramFolder& folder, std::string name)
      : folder_(folder), name_(std::move(name)) {}
  ~ScratchFolder() { clear(); }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  // Makes the folder anew at the first call; later calls make it again
  // where it is missing.
  void make();
  // Host path of the file `name` of the folder (made or not).
  std::filesystem::path file(std::string_view name) const;

  ProgramFolder& program_folder() const { return folder_; }

 private:
  // Removes the folder and every file in it; nothing when there is none.
  void clear();
  std::filesystem::path host() const;

  ProgramFolder& folder_;
  std::string name_;
  bool made_ = false;
};

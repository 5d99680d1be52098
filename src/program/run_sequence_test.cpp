#include "program/run_sequence.h"

#include <gtest/gtest.h>

#include <map>

#include "test_support/failing_folder.h"
#include "test_support/scripted_console.h"
#include "test_support/temp_folder.h"
#include "test_support/zero_clock.h"

namespace {

using Operation = FailingFolder::Operation;

struct Fault {
  Operation operation;
  const char* path_part;
  const char* message_start;
  // The occurrences' memory budget; a small one makes them spill to disk.
  std::size_t budget = ::Run().occurrence_budget;
};

// One failure in each phase, of each kind of operation.
const Fault faults[] = {
    {Operation::open, "check_01.txt", "Cannot write check_01.txt"},       // tool checks
    {Operation::remove, "check_01.txt", "Cannot delete check_01.txt"},    // tool checks
    {Operation::open, "txt_file.txt", "Cannot write txt_file.txt"},       // work folders
    {Operation::read, "txt_file.list", "Cannot read txt_file.list"},      // work folders
    {Operation::copy, "txt_wrk", "Cannot write txt_wrk"},                 // input copies
    {Operation::write, "htm_wrk", "Cannot write htm_wrk"},                // conversion
    {Operation::copy, "htm_in", "Cannot write htm_in"},                   // staging
    {Operation::close, "f_promote", "Cannot write f_promote"},            // promotional page
    {Operation::write, "by_page_1.bin", "Cannot write wrd_lists"},        // page groups
    {Operation::close, "word_groups.bin", "Cannot write wrd_lists"},      // page groups
    {Operation::write, "wrd_spill", "Cannot write wrd_spill", 64},        // word extraction
    {Operation::read, "wrd_spill", "Cannot read wrd_spill", 64},          // page groups
    {Operation::read, "by_word_1.bin", "Cannot read wrd_lists"},          // group site pages
    {Operation::close, "s_1.htm", "Cannot write s_1.htm"},                // group site pages
    {Operation::write, "page_02_02.htm", "Cannot write page_02_02.htm"},  // rendering
    {Operation::close, "index.htm", "Cannot write index.htm"},            // index page
    {Operation::copy, "htm_new", "Cannot write htm_new"},                 // collection
    {Operation::publish, "htm_out", "Cannot replace htm_out"},            // publishing
};

std::map<std::string, std::string> files_below(const TempFolder& temp, const std::string& prefix) {
  std::map<std::string, std::string> files;
  for (const auto& entry : temp.tree()) {
    if (entry.rfind(prefix, 0) == 0 && entry.back() != '/') files[entry] = temp.read(entry);
  }
  return files;
}

TEST(RunSequence, EveryFailedFileOperationStopsTheRunAndKeepsThePublishedBase) {
  for (const Fault& fault : faults) {
    TempFolder temp;
    temp.write("txt_in/a.txt", "Alpha beta\nGamma\n");
    temp.write("txt_in/b.txt", "River river sea\n");
    temp.write("htm_out/index.htm", "the published base");
    temp.write("www.example.com.exe", "the program");
    auto inputs = files_below(temp, "txt_in/");
    auto published = files_below(temp, "htm_out/");
    FailingFolder folder(temp.path());
    folder.fail(fault.operation, fault.path_part);
    ScriptedConsole console({"1", "1", "1", "1", "", ""});
    Shell shell(folder, console);
    ZeroClock clock;
    ::Run run;
    run.program_path = "./www.example.com.exe";
    run.occurrence_budget = fault.budget;
    try {
      run_program(run, console, shell, clock);
      ADD_FAILURE() << fault.path_part << ": the run did not stop";
    } catch (const StopRun& stop) {
      EXPECT_EQ(stop.status, exit_status::failed) << fault.path_part;
      EXPECT_EQ(stop.reason.rfind(fault.message_start, 0), 0u) << stop.reason;
    }
    EXPECT_TRUE(files_below(temp, "htm_out/") == published) << fault.path_part;
    // A publish that cannot happen (a read-only htm_out) leaves no new base behind.
    if (fault.operation == Operation::publish) {
      EXPECT_FALSE(temp.exists("htm_new"));
    }
    EXPECT_EQ(files_below(temp, "txt_in/"), inputs) << fault.path_part;
  }
}

TEST(RunSequence, AFullRunPublishesTheNewBaseInPlaceOfTheOld) {
  TempFolder temp;
  temp.write("txt_in/a.txt", "Alpha beta\nGamma\n");
  temp.write("htm_out/stale.htm", "the published base");
  temp.write("www.example.com.exe", "the program");
  FailingFolder folder(temp.path());
  ScriptedConsole console({"1", "1", "1", "1", "", ""});
  Shell shell(folder, console);
  ZeroClock clock;
  ::Run run;
  run.program_path = "./www.example.com.exe";
  try {
    run_program(run, console, shell, clock);
  } catch (const StopRun& stop) {
    EXPECT_EQ(stop.status, exit_status::done) << stop.reason;
  }
  EXPECT_FALSE(temp.exists("htm_out/stale.htm"));
  EXPECT_TRUE(temp.exists("htm_out/index.htm"));
  EXPECT_FALSE(temp.exists("htm_new"));
}

// Links an earlier run could not have left, planted in the work folders of
// the word lists and of the spilled occurrences (a small budget makes them
// spill): the folders are made anew and nothing is written through them.
TEST(RunSequence, LinksLeftInTheWorkFoldersAreRemovedNeverFollowed) {
  TempFolder temp;
  TempFolder outside;
  temp.write("txt_in/a.txt", "Alpha beta\nGamma\n");
  temp.write("txt_in/b.txt", "River river sea\n");
  temp.write("www.example.com.exe", "the program");
  outside.write("target.bin", "outside");
  for (const char* name :
       {"wrd_lists/by_page_1.bin", "wrd_spill/run_1.bin", "wrd_spill/run_2.bin"}) {
    temp.make_folder(std::filesystem::path(name).parent_path().string());
    std::filesystem::create_symlink(outside.path() / "target.bin", temp.path() / name);
  }
  ProgramFolder folder(temp.path());
  ScriptedConsole console({"1", "1", "1", "1", "", ""});
  Shell shell(folder, console);
  ZeroClock clock;
  ::Run run;
  run.program_path = "./www.example.com.exe";
  run.occurrence_budget = 64;
  try {
    run_program(run, console, shell, clock);
  } catch (const StopRun& stop) {
    EXPECT_EQ(stop.status, exit_status::done) << stop.reason;
  }
  EXPECT_EQ(outside.read("target.bin"), "outside");
  EXPECT_FALSE(temp.exists("wrd_lists"));
  EXPECT_FALSE(temp.exists("wrd_spill"));
  EXPECT_TRUE(temp.exists("htm_out/index.htm"));
}

}  // namespace

// Benchmark of the external sort.
//
//   bench_tool --make-records FILE COUNT   writes COUNT word records to FILE
//   bench_tool --sort FILE [OUTPUT]        sorts FILE into OUTPUT (default
//                                          sorted.txt) in FILE's folder
//   bench_tool [benchmark options]         runs the timed cases
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>

#include "console/terminal_console.h"
#include "files/program_folder.h"
#include "sort/external_sort.h"
#include "word_records.h"

namespace fs = std::filesystem;

namespace {

int sort_file(const fs::path& file, const std::string& output) {
  TerminalConsole console;
  ProgramFolder folder(fs::absolute(file).parent_path());
  try {
    external_sort(folder, console, file.filename().string(), output);
  } catch (const StopRun&) {
    return 1;
  }
  return 0;
}

// Sorts `state.range(0)` word records per iteration in a scratch folder.
void external_sort_records(benchmark::State& state) {
  fs::path scratch = fs::temp_directory_path() / "sort_bench_scratch";
  fs::remove_all(scratch);
  fs::create_directories(scratch);
  auto count = static_cast<std::size_t>(state.range(0));
  write_word_records(scratch / "records.txt", count);
  for (auto _ : state) sort_file(scratch / "records.txt", "sorted.txt");
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.SetBytesProcessed(state.iterations() *
                          static_cast<std::int64_t>(fs::file_size(scratch / "records.txt")));
  fs::remove_all(scratch);
}
BENCHMARK(external_sort_records)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 4 && std::strcmp(argv[1], "--make-records") == 0) {
    write_word_records(argv[2], std::strtoul(argv[3], nullptr, 10));
    return 0;
  }
  if (argc >= 3 && std::strcmp(argv[1], "--sort") == 0) {
    return sort_file(argv[2], argc >= 4 ? argv[3] : "sorted.txt");
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

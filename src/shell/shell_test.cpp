/*
 * Tests how the shell handles a line as a whole: redirection, where messages go, unknown verbs,
 * cd, chcp and for. It also tests that no line reaches outside the program folder or removes the
 * folder itself. In check_cases, {root} in an expected message stands for the folder's root path,
 * as the cd case shows.
 */
#include "shell/shell.h"

#include <gtest/gtest.h>

#include "files/text.h"
#include "shell/listing.h"
#include "test_support/shell_fixture.h"

TEST(ShellRedirection, TargetsAreMadeBeforeTheCommandRuns) {
  // Targets open left to right, and the first one in a missing folder stops the line, so out.txt
  // is made but b.txt is not and dir never runs. nul discards the output, a folder as target is
  // access denied, and > with no name is a syntax error.
  check_cases({
      // Both targets are created, left to right; the output goes to the last.
      {{"htm_out/a.htm"},
       "dir > htm_out\\f_01.txt > out_null.list",
       {"htm_out/", "htm_out/a.htm", "htm_out/f_01.txt", "out_null.list"},
       {}},
      // A failing command still leaves its (empty) target.
      {{},
       "del /q nosuch.txt > out_null.list",
       {"out_null.list"},
       {"Could Not Find {root}/nosuch.txt"}},
      // A target in a missing folder: the command does not run.
      {{"a.txt"},
       "del /q a.txt > htm_out\\f_01.txt",
       {"a.txt"},
       {"The system cannot find the path specified."}},
      {{"a.txt"},
       "dir > out.txt > nosuch\\x.txt > b.txt",
       {"a.txt", "out.txt"},
       {"The system cannot find the path specified."}},
      {{"a.txt"}, "copy a.txt b.txt>nul", {"a.txt", "b.txt"}, {}},
      {{"htm_in/"}, "dir > htm_in", {"htm_in/"}, {"Access is denied."}},
      {{}, "dir >", {}, {"The syntax of the command is incorrect."}},
  });
}

TEST(ShellRedirection, OneGreaterEmptiesTwoAppend) {
  ProgramFolderFixture box;
  // > empties out.txt and >> appends to it: chcp's line follows "old", then cd's single line
  // replaces both.
  box.write("out.txt", "old\r\n");
  box.run_command("chcp >> out.txt");
  EXPECT_EQ(box.lines("out.txt"), (std::vector<std::string>{"old", "Active code page: 65001"}));
  box.run_command("cd > out.txt");
  EXPECT_EQ(box.lines("out.txt"), std::vector<std::string>{box.folder.root_text()});
}

TEST(ShellRedirection, ErrorsNeverGoIntoTheTarget) {
  ProgramFolderFixture box;
  // Error messages reach the console despite redirection, so out.txt stays empty. The first md a
  // succeeds silently and the second reports that the folder exists.
  box.run_command("rd nosuch > out.txt");
  box.run_command("md a > out.txt");
  box.run_command("md a >> out.txt");
  EXPECT_EQ(box.read("out.txt"), "");
  EXPECT_EQ(box.console.lines(),
            (std::vector<std::string>{"The system cannot find the file specified.",
                                      "A subdirectory or file a already exists."}));
}

TEST(ShellVerbs, UnknownOrEmptyLinesChangeNothing) {
  // An unknown verb makes nothing, not even its redirection target. | is not a pipe here, so echo
  // is the unknown verb. An empty line, cmd alone and cmd /c with nothing after it do nothing.
  check_cases({
      {{"a.txt"},
       "xcopy a.txt b.txt > out.txt",
       {"a.txt"},
       {"'xcopy' is not recognized as an internal or external command,",
        "operable program or batch file."}},
      // "&" is data: three names to delete, of which only a.txt exists.
      {{"a.txt"},
       "del /q a.txt & del b.txt",
       {},
       {"Could Not Find {root}/&", "Could Not Find {root}/del", "Could Not Find {root}/b.txt"}},
      {{},
       "echo hi | sort",
       {},
       {"'echo' is not recognized as an internal or external command,",
        "operable program or batch file."}},
      {{"a.txt"}, "", {"a.txt"}, {}},
      {{"a.txt"}, "cmd", {"a.txt"}, {}},
      {{"a.txt"}, "cmd /c", {"a.txt"}, {}},
  });
}

TEST(ShellVerbs, CdAndChcp) {
  // cd with no argument prints the root, cd .. and cd sub succeed silently, and cd >
  // key.select.txt sends the root into that new file.
  check_cases({
      {{}, "chcp", {}, {"Active code page: 65001"}},
      {{}, "cd", {}, {"{root}"}},
      {{}, "CD ..", {}, {}},
      {{"sub/"}, "cd sub", {"sub/"}, {}},
      {{}, "cd nosuch", {}, {"The system cannot find the path specified."}},
      {{}, "cd > key.select.txt", {"key.select.txt"}, {}},
  });
}

TEST(ShellFor, RunsTheCommandOncePerMatchingFile) {
  check_cases({
      {{"check_01.txt", "check_02.txt", "check.txt", "out_null.txt=kept\r\n"},
       "cmd /c for %i in (check_*.txt) do del /q %i >> out_null.txt",
       {"check.txt", "out_null.txt"},
       {}},
      {{}, "cmd /c for %i in (check_*.txt) do del /q %i >> out_null.txt", {}, {}},
      // A name is data: blanks, quotes and ">" in it stay part of one argument.
      {{"check a.txt", "check >b.txt"}, "for %i in (check*.txt) do del /q %i", {}, {}},
      {{"sub/a.txt", "sub/b.txt"},
       "for %f in (sub\\*.txt) do copy %f %f.bak > out_null.list",
       {"out_null.list", "sub/", "sub/a.txt", "sub/a.txt.bak", "sub/b.txt", "sub/b.txt.bak"},
       {}},
      {{"a.txt"}, "for %i in (a.txt) do", {"a.txt"}, {"The syntax of the command is incorrect."}},
      {{"a.txt"},
       "for %i in (a.txt) do type %i",
       {"a.txt"},
       {"'type' is not recognized as an internal or external command,",
        "operable program or batch file."}},
  });
  // Appending del's empty output must leave the seeded contents exactly as they were.
  ProgramFolderFixture box;
  box.seed({"check_01.txt", "out_null.txt=kept\r\n"});
  box.run_command("cmd /c for %i in (check_*.txt) do del /q %i >> out_null.txt");
  EXPECT_EQ(box.read("out_null.txt"), "kept\r\n");
}

// Each line aims outside through .., an absolute path or a for expansion. It must print a message
// and leave both folders as they were. A fresh fixture per line keeps one line's effect from
// masking another's.
TEST(ShellSafety, NothingOutsideTheProgramFolderIsTouched) {
  TempFolder outside;
  outside.write("victim.txt", "keep");
  outside.make_folder("empty");
  std::string victim = host_text(outside.path() / "victim.txt");
  std::string empty = host_text(outside.path() / "empty");
  std::string folder = host_text(outside.path());
  std::vector<std::string> lines = {
      "del /q ..\\victim.txt",
      "del /q \"" + victim + "\"",
      "del /q " + folder + "/*.*",
      "rd \"" + empty + "\"",
      "md ..\\made",
      "md \"" + folder + "/made\"",
      "rename \"" + victim + "\" x",
      "copy a.txt \"" + folder + "\"",
      "copy a.txt ..\\a.txt",
      "dir > ..\\out.txt",
      "sort a.txt /o \"" + victim + "\"",
      "rd ..",
      "for %i in (a.txt) do copy %i ..\\%i",
  };
  for (const auto& line : lines) {
    ProgramFolderFixture box;
    box.seed({"a.txt"});
    std::vector<std::string> said = box.run_command(line);
    EXPECT_FALSE(said.empty()) << line;
    EXPECT_EQ(box.tree(), std::vector<std::string>{"a.txt"}) << line;
  }
  EXPECT_EQ(outside.tree(), (std::vector<std::string>{"empty/", "victim.txt"}));
  EXPECT_EQ(outside.read("victim.txt"), "keep");
}

TEST(ShellSafety, TheProgramFolderItselfStays) {
  ProgramFolderFixture box;
  box.seed({"a.txt"});
  std::string root = box.folder.root_text();
  // rd or rename of the folder itself, by . or by its full path, is access denied.
  for (const std::string& line : std::vector<std::string>{
           "rd .", "rd \"" + root + "\"", "rename . x", "rename \"" + root + "\" x"}) {
    EXPECT_EQ(box.run_command(line), std::vector<std::string>{"Access is denied."}) << line;
  }
  EXPECT_EQ(box.tree(), std::vector<std::string>{"a.txt"});
  // Its files may go: the folder's own path selects them.
  box.run_command("del /q \"" + root + "\"");
  EXPECT_EQ(box.tree(), std::vector<std::string>{});
}

// Names with blanks, quotes, &, |, a backslash, non-ASCII bytes, case twins and %i pass through
// copy, listing, rename and for as plain data.
TEST(ShellSafety, OddNamesAreData) {
  ProgramFolderFixture box;
  const std::vector<std::string> names = {"a b.txt",
                                          "it's.txt",
                                          "x&y|z.txt",
                                          "back\\slash.txt",
                                          "\xC3\xBC"
                                          "ber.txt",
                                          "Case.txt",
                                          "case.txt",
                                          "%i.txt"};
  for (const auto& name : names) box.write("txt_in/" + name, name);
  box.make_folder("txt_wrk");
  box.run_command("copy txt_in\\*.txt txt_wrk\\ > out_null.list");
  box.run_command("dir /b txt_wrk\\*.txt > txt_wrk.list");
  std::vector<std::string> listed = box.lines("txt_wrk.list");
  // Every name is copied and listed exactly once, the case twins Case.txt and case.txt included.
  EXPECT_EQ(listed.size(), names.size());
  EXPECT_EQ(box.read("txt_wrk/x&y|z.txt"), "x&y|z.txt");
  EXPECT_EQ(box.read("txt_wrk/\xC3\xBC"
                     "ber.txt"),
            "\xC3\xBC"
            "ber.txt");
  box.run_command("rename \"txt_wrk\\x&y|z.txt\" x_y_z.txt");
  EXPECT_EQ(box.read("txt_wrk/x_y_z.txt"), "x&y|z.txt");
  // %i expands to names holding & or %, yet del empties txt_wrk and leaves txt_in whole.
  box.run_command("for %i in (txt_wrk\\*.txt) do del /q %i");
  EXPECT_EQ(box.folder.list(box.path() / "txt_wrk").size(), 0u);
  EXPECT_EQ(box.folder.list(box.path() / "txt_in").size(), names.size());
}

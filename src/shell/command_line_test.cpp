/*
 * Tests the parser against table cases of verbs, arguments and redirections, against malformed
 * redirections, the switch rule and for-loop shapes, and against substitution into a loop command.
 */
#include "shell/command_line.h"

#include <gtest/gtest.h>

namespace {

// The argument texts alone, dropping each quoted flag, for comparison with the expected list.
std::vector<std::string> texts(const Command& command) {
  std::vector<std::string> result;
  for (const auto& argument : command.arguments) result.push_back(argument.text);
  return result;
}

// Each redirection as written, its `>` or `>>` before the target, so the append flag is checked
// too.
std::vector<std::string> targets(const Command& command) {
  std::vector<std::string> result;
  for (const auto& redirection : command.redirections) {
    result.push_back((redirection.append ? ">>" : ">") + redirection.target);
  }
  return result;
}

}  // namespace

TEST(CommandLine, SplitsVerbArgumentsAndRedirections) {
  // Each row gives a line with its expected verb, argument texts and redirections; an empty line,
  // a bare `cmd` and an unclosed quote must still be well formed.
  struct Case {
    const char* line;
    const char* verb;
    std::vector<std::string> arguments;
    std::vector<std::string> redirections;
  } cases[] = {
      {"dir /b *. > dir_01.txt", "dir", {"/b", "*."}, {">dir_01.txt"}},
      {"dir /b  txt_in\\*.txt > txt_file.txt", "dir", {"/b", "txt_in\\*.txt"}, {">txt_file.txt"}},
      {"dir /b txt_in\\*.txt  > txt_file.list", "dir", {"/b", "txt_in\\*.txt"}, {">txt_file.list"}},
      {"cmd /c dir *. > check_01.txt", "dir", {"*."}, {">check_01.txt"}},
      {"CMD /C Dir>x.txt", "Dir", {}, {">x.txt"}},
      {"cmd /c find /i \".exe\" check_01.txt >  check_02.txt",
       "find",
       {"/i", ".exe", "check_01.txt"},
       {">check_02.txt"}},
      {"dir > htm_out\\f_01.txt > out_null.list",
       "dir",
       {},
       {">htm_out\\f_01.txt", ">out_null.list"}},
      {"dir >>a.txt", "dir", {}, {">>a.txt"}},
      {"rename \"txt_wrk\\Report 2024.txt\" Report_2024.txt",
       "rename",
       {"txt_wrk\\Report 2024.txt", "Report_2024.txt"},
       {}},
      {"rename \"txt_wrk\\a b.txt\" \"a_b.txt\"", "rename", {"txt_wrk\\a b.txt", "a_b.txt"}, {}},
      {"copy x\"a b\"y.txt dest", "copy", {"xa by.txt", "dest"}, {}},
      {"copy \"a > b.txt\" c.txt", "copy", {"a > b.txt", "c.txt"}, {}},
      {"del a&b.txt|c", "del", {"a&b.txt|c"}, {}},
      {"dir/b", "dir", {"/b"}, {}},
      {"cmd /c \"dir /b\"", "dir", {"/b"}, {}},
      {"   ", "", {}, {}},
      {"cmd", "", {}, {}},
      {"\"unclosed quote", "unclosed quote", {}, {}},
  };
  // The line is streamed after each expectation so that a failure names its row.
  for (const auto& c : cases) {
    Command command = parse_command_line(c.line);
    EXPECT_EQ(command.verb, c.verb) << c.line;
    EXPECT_EQ(texts(command), c.arguments) << c.line;
    EXPECT_EQ(targets(command), c.redirections) << c.line;
    EXPECT_TRUE(command.well_formed) << c.line;
  }
}

TEST(CommandLine, RedirectionWithoutTargetIsMalformed) {
  // Each line ends, or meets another `>`, where a target should be.
  for (const char* line : {"dir >", "dir > ", "dir > > x.txt", "dir >>"}) {
    EXPECT_FALSE(parse_command_line(line).well_formed) << line;
  }
}

TEST(CommandLine, SwitchesAreUnquotedSlashWords) {
  EXPECT_TRUE(is_switch({"/b", false}));
  // `/-y` counts as a switch: only a further slash or backslash excludes a word.
  EXPECT_TRUE(is_switch({"/-y", false}));
  EXPECT_FALSE(is_switch({"/b", true}));
  EXPECT_FALSE(is_switch({"/etc/passwd", false}));
  EXPECT_FALSE(is_switch({"/", false}));
  EXPECT_FALSE(is_switch({"a/b", false}));
}

TEST(CommandLine, ForLoopKeepsItsCommandWithItsRedirection) {
  // The `>>` belongs to the `del` inside the loop, and is found only by parsing the tail of the
  // `for` line.
  Command line = parse_command_line("cmd /c for %i in (check_*.txt) do del /q %i >> out_null.txt");
  ASSERT_EQ(line.verb, "for");
  auto loop = parse_for_loop(line.tail);
  ASSERT_TRUE(loop.has_value());
  EXPECT_EQ(loop->variable, "%i");
  EXPECT_EQ(loop->items, std::vector<std::string>{"check_*.txt"});
  EXPECT_EQ(loop->command.verb, "del");
  EXPECT_EQ(texts(loop->command), (std::vector<std::string>{"/q", "%i"}));
  EXPECT_EQ(targets(loop->command), std::vector<std::string>{">>out_null.txt"});
}

TEST(CommandLine, ForLoopShapes) {
  // Upper-case `IN` and `DO` are accepted, and items may be patterns, quoted names or text holding
  // `>`.
  auto several = parse_for_loop(" %f IN (a*.txt \"b c.txt\" x>y) DO copy %f d\\");
  ASSERT_TRUE(several.has_value());
  EXPECT_EQ(several->items, (std::vector<std::string>{"a*.txt", "b c.txt", "x>y"}));
  // These lack, in turn, the `%`, the `in` word, the closing parenthesis, the `do` word, the
  // command after `do`, and any text at all.
  for (const char* bad : {" i in (a) do del %i", " %i of (a) do del %i", " %i in (a do del %i",
                          " %i in (a) del %i", " %i in (a) do", ""}) {
    EXPECT_FALSE(parse_for_loop(bad).has_value()) << bad;
  }
}

TEST(CommandLine, SubstitutedValueStaysOneArgument) {
  auto loop = parse_for_loop(" %i in (*.txt) do del /q %i >> %i.log");
  ASSERT_TRUE(loop.has_value());
  // The value holds quotes, a blank and a `>`, yet stays one argument and joins the redirection
  // target as plain text.
  Command command = substitute(loop->command, "%i", "a \"b\" > c.txt");
  EXPECT_EQ(texts(command), (std::vector<std::string>{"/q", "a \"b\" > c.txt"}));
  EXPECT_EQ(targets(command), std::vector<std::string>{">>a \"b\" > c.txt.log"});
}

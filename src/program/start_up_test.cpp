/*
 * Tests the address read from program paths, covering case, trailing blanks, several markers and a
 * missing extension, and tests the start-up screens driven by scripted keys.
 */
#include "program/start_up.h"

#include <gtest/gtest.h>

#include "test_support/scripted_console.h"

TEST(SiteAddress, ReadFromTheProgramName) {
  struct Case {
    const char* program_path;
    const char* site_address;
  } cases[] = {
      {"C:\\tools\\www.example.com.exe", "www.example.com"},
      {"./www.example.com.exe", "www.example.com"},
      {"/opt/http.example.org.exe", "http://example.org"},
      {"https.example.net.exe", "https://example.net"},
      {"D:\\WWW.Example.COM.EXE", "www.example.com"},
      {"www..exe", "www."},                                    // nothing after the marker
      {"C:\\www.old\\sites\\www.new.org.exe", "www.new.org"},  // path before the last marker cut
      {"www.example.com", "www.example"},  // typed without extension: loses ".com"
      {"http.a.www.b.exe", "www.b"},       // www. wins over http.
      {"www.example.com.exe  ", "www.example.com"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(site_address_from(c.program_path).value_or("<none>"), c.site_address)
        << c.program_path;
  }
}

TEST(SiteAddress, NameWithoutMarkerHasNone) {
  // Neither the built-in name nor an empty path carries a marker.
  EXPECT_FALSE(site_address_from("C:\\tools\\quorvane_free_01_030.exe").has_value());
  EXPECT_FALSE(site_address_from("").has_value());
}

TEST(StartUp, RenameNoticeEndsOnlyOnOne) {
  // The rename prompt refuses "2" and "x", ends the run on "1", and leaves the last "1" unread.
  ScriptedConsole console({"2", "x", "1", "1"});
  ::Run run;  // "Run" alone names testing::Test::Run here
  run.program_path = "./indexer.exe";
  EXPECT_THROW(start_up(run, console), StopRun);
  EXPECT_EQ(console.unread_input(), 1u);
  auto lines = console.lines();
  EXPECT_EQ(lines.back(), "<1> = continue and end");
  // The rename notice is framed by two rules of 28 hyphens.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string(28, '-')), 2);
}

TEST(StartUp, AcceptingEveryScreenSetsTheNames) {
  // The terms prompt refuses "7" without reprinting its options line; the three "1" keys then
  // accept the terms, font and install screens, leaving no key unread.
  ScriptedConsole console({"7", "1", "1", "1"});
  ::Run run;
  run.program_path = "C:\\x\\www.example.com.exe";
  start_up(run, console);
  EXPECT_EQ(run.program_name, "quorvane_free_01_030.exe");
  EXPECT_EQ(run.program_base_name, "quorvane_free_01_030");
  EXPECT_EQ(run.site_address, "www.example.com");
  EXPECT_EQ(console.unread_input(), 0u);
  auto lines = console.lines();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "<1> yes, continue"), 1);  // not reprinted
}

TEST(StartUp, DecliningEndsTheRun) {
  for (int declined_screen = 0; declined_screen < 3; ++declined_screen) {
    // With 0, 1 or 2 accepting keys first, the "2" lands on the terms, font or install screen in
    // turn, and each decline throws StopRun.
    std::vector<std::string> keys(static_cast<std::size_t>(declined_screen), "1");
    keys.push_back("2");
    ScriptedConsole console(keys);
    ::Run run;
    run.program_path = "www.example.com.exe";
    EXPECT_THROW(start_up(run, console), StopRun) << declined_screen;
  }
}

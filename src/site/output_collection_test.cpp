/*
 * Runs collect_output and then show_results on a folder seeded as a finished run leaves it. The
 * tests check the final folder tree and the last lines of the console. Only htm_out with the
 * copied pages, the input folder, the user's files, the program and the last listing may remain.
 */
#include "site/output_collection.h"

#include <gtest/gtest.h>

#include "test_support/program_folder_fixture.h"

namespace {

// These are the expected last lines of the console, in order.
const std::vector<std::string> results_screen = {
    "",
    "============ INDEXING RESULTS ===========",
    "",
    "Indexing is done.",
    "",
    "view subfolder: \\htm_out",
    "view files: page*.htm, index*.htm, i_*.htm, s_*.htm",
    "You can access the index of all words by double-clicking on any word.",
    "details: https://www.quorvane.example/",
    ""};

// A program folder as the rendering, the site pages and the index page leave
// it, with files of the user's beside the program.
void seed_finished_run(ProgramFolderFixture& f) {
  f.write("www.example.com.exe", "program");
  f.write("txt_in/a.txt", "text");
  f.write("txt_in/B.htm", "kept");
  // The listing of rendered pages. "Page_2.htm" is copied by its lower-cased name, while the blank
  // line and the .txt name are skipped.
  f.make("dir_02.txt", "page_1.htm\r\nPage_2.htm\r\n\r\nnot_a_page.txt\r\n");
  for (const char* page : {"page_1.htm", "page_2.htm", "files_list.htm", "i_1.htm", "i_2.htm",
                           "s_1.htm", "s_2.htm", "index.htm"}) {
    // Each page's content names the page, so a copied file can be matched to its source.
    f.make(page, std::string("<html>") + page);
  }
  // i_1_01.htm and s_2_01.htm: intermediate pages of inputs named i_1.txt and s_2.txt.
  for (const char* work : {"f_promote.htm", "wrd_16.txt", "wrd_11_1_count.txt", "out_null.list",
                           "page_3.htm", "i_1_01.htm", "s_2_01.htm"}) {
    f.make(work, "work");
  }
  // These are written with write rather than make, and they must stay although their names match
  // the *.htm*, *.txt and *.list listings.
  for (const char* mine : {"notes.TXT", "page.htm", "todo.list", "my.htm.bak"}) {
    f.write(mine, "the user's");
  }
  // There is one file in each work folder, and every one of these folders must be gone afterwards.
  for (const char* file : {"htm_in/x.htm", "htm_ndx/htm_in/y.htm", "htm_ndx/z.htm", "htm_wrk/a.htm",
                           "txt_wrk/a.txt", "wrd_24/page_1.htm"}) {
    f.write(file, "work");
  }
}

std::vector<std::string> collect(ProgramFolderFixture& f) {
  f.run.program_base_name = "www.example.com";
  // With two groups, i_1, i_2, s_1 and s_2 are copied.
  f.run.group_count = 2;
  collect_output(f.run, f.shell);
  show_results(f.run, f.console, f.shell);
  return f.tree();
}

}  // namespace

TEST(OutputCollection, LeavesTheDocumentBaseTheInputsAndTheLastListing) {
  ProgramFolderFixture f;
  seed_finished_run(f);
  // This file must vanish, because the new base takes the place of the whole published folder.
  f.write("htm_out/old.htm", "from an earlier run");
  // dir_01.txt stays because the last folder removal writes it after the work files have been
  // deleted.
  EXPECT_EQ(collect(f),
            (std::vector<std::string>{
                "dir_01.txt", "htm_out/", "htm_out/files_list.htm", "htm_out/i_1.htm",
                "htm_out/i_2.htm", "htm_out/index.htm", "htm_out/page_1.htm", "htm_out/page_2.htm",
                "htm_out/s_1.htm", "htm_out/s_2.htm", "my.htm.bak", "notes.TXT", "page.htm",
                "todo.list", "txt_in/", "txt_in/B.htm", "txt_in/a.txt", "www.example.com.exe"}));
  EXPECT_EQ(f.read("htm_out/page_2.htm"), "<html>page_2.htm");
}

TEST(OutputCollection, MakesAMissingOutputFolderAndEndsWithTheResultsScreen) {
  ProgramFolderFixture f;
  seed_finished_run(f);
  std::vector<std::string> tree = collect(f);
  EXPECT_NE(std::find(tree.begin(), tree.end(), "htm_out/index.htm"), tree.end());
  std::vector<std::string> lines = f.console.lines();
  ASSERT_GE(lines.size(), results_screen.size());
  // Only the last lines are compared, since earlier output may precede the results screen.
  EXPECT_EQ(std::vector<std::string>(lines.end() - results_screen.size(), lines.end()),
            results_screen);
}

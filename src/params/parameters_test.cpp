/*
 * Checks the parameter step as a whole and in parts. settle_parameters must leave the exact bytes
 * of the parameter file, the exact console lines of the overview ending in a clear screen, and
 * four fixed run values. The file as written must read back into 34 table rows, and overview_row
 * must pad a field that exactly fills a print zone on to the next zone. The tests that touch files
 * each build their own ProgramFolderFixture, so no file or console output carries over between
 * them.
 */
#include "params/parameters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "params/parameter_file.h"
#include "test_support/program_folder_fixture.h"

namespace {

// Every line ends in CR LF. The 45 lines are four section headings, eleven code-page pairs (22
// lines), nine colours, eight sizes and two answers.
const char* const expected_parameter_file =
    "====== CODE PAGE ======\r\n"
    "Windows-1250\r\n"
    "Central Europe languages: Albanian, Croatian, Czech, Hungarian, Polish, Romanian, Serbian "
    "(Latin), Slovak, Slovenian\r\n"
    "Windows-1251\r\n"
    "Cyrillic languages: Azeri, Belarusian, Bulgarian, Macedonian, Kazakh, Kyrgyz, Mongolian, "
    "Russian, Serbian, Tatar, Ukrainian, Uzbek\r\n"
    "Windows-1252\r\n"
    "Latin 1 languages: Afrikaans, Basque, Catalan, Danish, Dutch, English, Faroese, Finnish, "
    "French, Galician, German, Icelandic, Indonesian, Italian, Malay, Norwegian, Portuguese, "
    "Spanish, Swahili, Swedish\r\n"
    "Windows-1253\r\nGreek\r\n"
    "Windows-1254\r\nTurkic languages: Azeri (Latin), Turkish, Uzbek (Latin)\r\n"
    "Windows-1255\r\nHebrew\r\n"
    "Windows-1256\r\nArabic, Farsi, Urdu\r\n"
    "Windows-1257\r\nBaltic languages: Estonian, Latvian, Lithuanian\r\n"
    "Windows-1258\r\nVietnamese\r\n"
    "Windows-54936\r\nChina\r\n"
    "Windows-65001\r\nUnicode\r\n"
    "====== FONT COLOR ======\r\n"
    "black\r\nblue\r\nbrown\r\nchartreuse\r\ncoral\r\nforestgreen\r\ngreen\r\ncoralyellow\r\nred\r"
    "\n"
    "====== FONT SIZE ======\r\n"
    "60%\r\n80%\r\n100%\r\n120%\r\n140%\r\n160%\r\n180%\r\n200%\r\n"
    "====== FIND WORD MENU ======\r\n"
    "yes\r\nno\r\n";

// Number, item and description each start at a print zone (columns 1, 15,
// 29, ... counted from 1); the row ends with the three-blank marker.
const std::vector<std::string> expected_overview = {
    "",
    "====== OVERVIEW/SELECT PARAMETERS ======",
    "",
    " 1            ====== CODE PAGE ======                      ",
    " 2            Windows-1250  Central Europe languages: Albanian, Croatian, Czech, Hungarian"
    ", Polish, Romanian, Serbian (Latin), Slovak, Slovenian             ",
    " 3            Windows-1251  Cyrillic languages: Azeri, Belarusian, Bulgarian, Macedonian, "
    "Kazakh, Kyrgyz, Mongolian, Russian, Serbian, Tatar, Ukrainian, Uzbek             ",
    " 4            Windows-1252  Latin 1 languages: Afrikaans, Basque, Catalan, Danish, Dutch, "
    "English, Faroese, Finnish, French, Galician, German, Icelandic, Indonesian, Italian, Malay"
    ", Norwegian, Portuguese, Spanish, Swahili, Swedish           ",
    " 5            Windows-1253  Greek            ",
    " 6            Windows-1254  Turkic languages: Azeri (Latin), Turkish, Uzbek (Latin)    ",
    " 7            Windows-1255  Hebrew           ",
    " 8            Windows-1256  Arabic, Farsi, Urdu            ",
    " 9            Windows-1257  Baltic languages: Estonian, Latvian, Lithuanian            ",
    " 10           Windows-1258  Vietnamese       ",
    " 11           Windows-54936 China            ",
    " 12           Windows-65001 Unicode          ",
    " 13           ====== FONT COLOR ======                     ",
    " 14           black                          ",
    " 15           blue                           ",
    " 16           brown                          ",
    " 17           chartreuse                     ",
    " 18           coral                          ",
    " 19           forestgreen                    ",
    " 20           green                          ",
    " 21           coralyellow                    ",
    " 22           red                            ",
    " 23           ====== FONT SIZE ======                      ",
    " 24           60%                            ",
    " 25           80%                            ",
    " 26           100%                           ",
    " 27           120%                           ",
    " 28           140%                           ",
    " 29           160%                           ",
    " 30           180%                           ",
    " 31           200%                           ",
    " 32           ====== FIND WORD MENU ======                 ",
    " 33           yes                            ",
    " 34           no                             ",
    "<CLS>",
};

}  // namespace

// The 34 numbered overview lines come from 45 file lines, because each of the eleven code-page
// pairs folds into one row (45 - 11 = 34).
TEST(Parameters, FileOverviewValuesAndClearedScreen) {
  ProgramFolderFixture f;
  settle_parameters(f.run, f.console, f.shell);

  // The comparison is byte for byte, so the CR LF endings and the order of the menu lines are
  // checked too.
  EXPECT_EQ(f.read("publisher_para.txt"), expected_parameter_file);
  std::vector<std::string> shown = f.console.lines();
  // The sizes are asserted first so that the loop can index both vectors; a missing or extra line
  // stops the test here rather than reading past an end.
  ASSERT_EQ(shown.size(), expected_overview.size());
  for (std::size_t i = 0; i < shown.size(); ++i) {
    // The 1-based number in the message counts lines the way a reader of the overview does.
    EXPECT_EQ(shown[i], expected_overview[i]) << "console line " << i + 1;
  }
  // Clearing the screen is the last thing settle_parameters does, so the raw output must end in a
  // form feed, which the line list shows as "<CLS>".
  EXPECT_EQ(f.console.output().back(), '\f');
  // These four values are set by settle_parameters whatever the menu showed; the code-page items
  // in the menu are named Windows-..., not "UTF-8".
  EXPECT_EQ(f.run.code_page, "UTF-8");
  EXPECT_EQ(f.run.font_color, "red");
  EXPECT_EQ(f.run.font_size, "140%");
  EXPECT_TRUE(f.run.find_word);
}

// Writes and reads the file without settling the parameters, so the shape of the file alone
// decides the rows.
TEST(Parameters, TableRowsFollowTheFileShape) {
  ProgramFolderFixture f;
  write_parameter_file(f.folder);
  std::vector<ParameterRow> rows = read_parameter_table(f.folder);
  // 45 lines minus one per folded pair (11) gives 34 rows.
  ASSERT_EQ(rows.size(), 34u);
  // Index 11 is the twelfth row, the last code-page pair, whose item and description come from two
  // consecutive file lines.
  EXPECT_EQ(rows[11].item, "Windows-65001");
  EXPECT_EQ(rows[11].description, "Unicode");
  // The colour heading comes after the code-page section, so it is not folded and keeps the
  // default one-blank description.
  EXPECT_EQ(rows[12].item, "====== FONT COLOR ======");
  EXPECT_EQ(rows[12].description, " ");
  EXPECT_EQ(rows[33].item, "no");
  // The reader leaves this row's marker at its three-blank default.
  EXPECT_EQ(rows[33].marker, "   ");
}

// Zones start at columns 1, 15, 29 and 43. A 14-character item starting at column 15 ends at
// column 28, so the description starts right at column 29 with no padding. Then "d" plus 13 blanks
// fills the description's zone before the marker.
TEST(Parameters, FieldsReachingAZonePadToTheNextOne) {
  ParameterRow row{"12345678901234", "d"};
  EXPECT_EQ(overview_row(7, row),
            " 7            12345678901234d             "
            "   ");
  // One character more makes the item end at column 29, inside the next zone, so 13 blanks carry
  // the description on to column 43.
  row.item = "123456789012345";
  EXPECT_EQ(overview_row(7, row), " 7            123456789012345" + std::string(13, ' ') + "d" +
                                      std::string(13, ' ') + "   ");
}

/*
 * Writes a menu of parameter choices as a line file and reads it back as a table. Section headers
 * and single choices each become a row, and each pair in the code-page section becomes one row of
 * item and description. Reading takes two passes over the file: count_pass measures lines and
 * pairs, then read_parameter_table reads until the rows reach lines minus pairs. The overview
 * prints the rows, numbered from 1, in 14-column print zones.
 */
#include "params/parameter_file.h"

#include "files/line_file.h"
#include "files/text.h"

namespace {

// Each section opens with a "======" header. The code-page section alternates a name and its
// description, while the other sections list one choice per line: 45 lines in all.
constexpr const char* menu_lines[] = {
    "====== CODE PAGE ======",
    "Windows-1250",
    "Central Europe languages: Albanian, Croatian, Czech, Hungarian, Polish, Romanian, Serbian "
    "(Latin), Slovak, Slovenian",
    "Windows-1251",
    "Cyrillic languages: Azeri, Belarusian, Bulgarian, Macedonian, Kazakh, Kyrgyz, Mongolian, "
    "Russian, Serbian, Tatar, Ukrainian, Uzbek",
    "Windows-1252",
    "Latin 1 languages: Afrikaans, Basque, Catalan, Danish, Dutch, English, Faroese, Finnish, "
    "French, Galician, German, Icelandic, Indonesian, Italian, Malay, Norwegian, Portuguese, "
    "Spanish, Swahili, Swedish",
    "Windows-1253",
    "Greek",
    "Windows-1254",
    "Turkic languages: Azeri (Latin), Turkish, Uzbek (Latin)",
    "Windows-1255",
    "Hebrew",
    "Windows-1256",
    "Arabic, Farsi, Urdu",
    "Windows-1257",
    "Baltic languages: Estonian, Latvian, Lithuanian",
    "Windows-1258",
    "Vietnamese",
    "Windows-54936",
    "China",
    "Windows-65001",
    "Unicode",
    "====== FONT COLOR ======",
    "black",
    "blue",
    "brown",
    "chartreuse",
    "coral",
    "forestgreen",
    "green",
    "coralyellow",
    "red",
    "====== FONT SIZE ======",
    "60%",
    "80%",
    "100%",
    "120%",
    "140%",
    "160%",
    "180%",
    "200%",
    "====== FIND WORD MENU ======",
    "yes",
    "no",
};

// The section a line opens, if any. The code-page flag is cleared once its
// pairs are read; the others stay set.
struct SectionFlags {
  bool code_page = false;
  bool font_color = false;

  // Lower-cases the line first, so a header in any ASCII case opens its section; a line naming
  // both sets both flags.
  void update(const std::string& line) {
    std::string lowered = lower_ascii(line);
    if (contains(lowered, "code page")) code_page = true;
    if (contains(lowered, "font color")) font_color = true;
  }
};

struct FileShape {
  int line_count = 0;
  int pair_count = 0;
};

FileShape count_pass(const ProgramFolder& folder) {
  FileShape shape;
  SectionFlags flags;
  LineReader reader(folder, parameter_file_name);
  for (std::string line; reader.next(line);) {
    flags.update(line);
    ++shape.line_count;
    // (lines - 1) / 2 to the nearest integer, halves rounded up.
    if (!flags.font_color) shape.pair_count = shape.line_count / 2;
  }
  return shape;
}

}  // namespace

void write_parameter_file(ProgramFolder& folder) {
  LineWriter out(folder, parameter_file_name);
  for (const char* line : menu_lines) out.write(line);
}

std::vector<ParameterRow> read_parameter_table(const ProgramFolder& folder) {
  FileShape shape = count_pass(folder);
  std::vector<ParameterRow> rows;
  SectionFlags flags;
  LineReader reader(folder, parameter_file_name);
  std::string line;
  // Each pair becomes one row, so the table ends at line_count - pair_count rows: 45 - 11 = 34 for
  // the written menu (1 header, 11 pairs, 22 later lines).
  while (static_cast<int>(rows.size()) < shape.line_count - shape.pair_count && reader.next(line)) {
    flags.update(line);
    rows.push_back({line});
    if (!flags.code_page) continue;
    // The pairs are read without updating the flags, so text inside a pair never opens a section.
    for (int pair = 0; pair < shape.pair_count; ++pair) {
      ParameterRow row;
      reader.next(row.item);
      reader.next(row.description);
      rows.push_back(row);
    }
    // Cleared so that only another line naming the code page reads a further run of pairs.
    flags.code_page = false;
  }
  return rows;
}

// For number 1 and item "Windows-1250", " 1" pads to 14, the item brings it to 26, which pads to
// 28, so the description starts at column 29. A field longer than its zone pushes the next field
// into the following zone.
std::string overview_row(int number, const ParameterRow& row) {
  std::string text = console_number(number);
  for (const std::string* field : {&row.item, &row.description}) {
    pad_to_print_zone(text);
    text += *field;
  }
  pad_to_print_zone(text);
  return text + row.marker;
}

// Rows are numbered from 1, in table order, so a row's number is its index plus one.
void show_parameter_overview(Console& console, const std::vector<ParameterRow>& rows) {
  console.line();
  console.line("====== OVERVIEW/SELECT PARAMETERS ======");
  console.line();
  for (std::size_t index = 0; index < rows.size(); ++index) {
    console.line(overview_row(static_cast<int>(index + 1), rows[index]));
  }
}

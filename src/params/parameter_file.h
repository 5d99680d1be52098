// The parameter file "publisher_para.txt": the menu of every offered output
// parameter value, written by the program and read back into the parameter
// table that the overview shows.
#pragma once

#include <string>
#include <vector>

#include "console/console.h"
#include "files/program_folder.h"

constexpr const char* parameter_file_name = "publisher_para.txt";

// One row of the parameter table. A code page fills one row with its name and
// description; every other line of the file is a row of its own.
struct ParameterRow {
  std::string item;
  std::string description = " ";
  std::string marker = "   ";
};

// Writes the 45 menu lines (created or emptied).
void write_parameter_file(ProgramFolder& folder);

// Reads the file back: a first pass counts its lines and the code-page pairs
// in front of the font-colour section, a second fills the rows.
std::vector<ParameterRow> read_parameter_table(const ProgramFolder& folder);

// The overview line of row `number`: the number with one leading blank, the
// item and the description, each padded to the next 14-column print zone,
// then the marker.
std::string overview_row(int number, const ParameterRow& row);

// A blank line, the overview title, a blank line, then one line per row.
void show_parameter_overview(Console& console, const std::vector<ParameterRow>& rows);

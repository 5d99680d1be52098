/*
 * Runs the start-up sequence. It prints the built-in program name and the given path, reads the
 * site address from that path, then shows the terms, font and install screens in this order, each
 * waiting on its key prompt. A path without an address marker shows the rename notice instead, and
 * its prompt ends the run, so the later screens are reached only with an address set. The names
 * written into Run come from the built-in name, not from the path.
 */
#include "program/start_up.h"

#include <string>
#include <vector>

#include "console/key_prompt.h"
#include "files/text.h"
#include "html/maker_info.h"

namespace {

const std::string default_program_name = "quorvane_free_01_030.exe";

// A marker to find in the name, and the text that replaces it in the address.
struct AddressMarker {
  std::string_view marker;
  std::string_view prefix;
};
// Tested in this order: a name with both "http." and "www." takes "www.".
constexpr AddressMarker address_markers[] = {
    {"www.", "www."}, {"http.", "http://"}, {"https.", "https://"}};

std::string hyphens(std::size_t count) { return std::string(count, '-'); }

void print_lines(Console& console, const std::vector<std::string>& lines) {
  for (const auto& line : lines) console.line(line);
}

// Declared noreturn: ask_end_on_one is expected to leave by ending the run, and start_up relies on
// this before it reads the address.
[[noreturn]] void show_rename_notice(Console& console) {
  print_lines(
      console,
      {"", hyphens(28),
       "The program creates Google search queries that point to (your) website, which is "
       "summarized in the program name.",
       "Therefore, you must rename the program according to the name of (your) website, but "
       "the condition is that the",
       "new program name begins with www...(like www.example.com.exe), http...(like "
       "http.example.com.exe) or https...(like https.example.com.exe).",
       "BE CAREFUL AND COPY AND RENAME THE PROGRAM ACCORDING TO THE INSTRUCTIONS!", hyphens(28),
       ""});
  ask_end_on_one(console,
                 "The program must be named after a web site: www.NAME.exe, http.NAME.exe or "
                 "https.NAME.exe.");
}

void show_banner_and_terms(const Run& run, Console& console) {
  std::string rule(36, '=');
  print_lines(console,
              {rule,
               "",
               "THE PROGRAM INDEXES A GROUP OF TXT FILES ON EACH WORD AND CREATES A DOCUMENT BASE",
               "",
               "Program name:" + run.program_name,
               "Copyright (c) the program's makers. All rights reserved.",
               "Terms of use:",
               "The program is provided as it is, without any warranty of any kind.",
               "The makers are not liable for any damage arising from its use.",
               "",
               "You may use the program free of charge for personal or non-profit purposes.",
               "You may not:",
               "- sell the program or the document bases it creates as a product,",
               "- change the program or remove its notices.",
               "",
               std::string("Info: ") + maker_info_address,
               "",
               rule,
               "Do you accept the terms of use?",
               ""});
  ask_accept_terms(console);
}

void show_font_notice(Console& console) {
  print_lines(console,
              {"", hyphens(28),
               "FONT CONSOLAS OR LUCIDA CONSOLE MUST BE SELECTED IN THE PROGRAM EXECUTION WINDOW.",
               "Setting procedure (necessary for correct printing):",
               "- move the mouse to the center of the upper bold edge of the execution window;",
               "- right mouse click;", "- select Properties from the drop-down menu;",
               "- select the Font tab;", "- this tab includes the Consolas or Lucida Console font.",
               "", "In the Layout tab, select the size of the execution window.",
               "Selected settings work when the program is restarted.", hyphens(28), ""});
  ask_continue_or_end(console);
}

void show_install_notes(Console& console) {
  print_lines(
      console,
      {"", hyphens(28), "THE PROGRAM MUST BE INSTALLED IN YOUR OWN DIRECTORY.",
       "During execution, the program creates and also deletes most *.txt and other files.", "",
       "The TXT files you want to index must be written in UTF-8 format and copied to the "
       "TXT_IN subfolder.",
       "The TXT file names must not contain spaces or special characters (ASCII only).",
       hyphens(28), ""});
  ask_continue_or_end(console);
}

}  // namespace

std::optional<std::string> site_address_from(std::string_view program_path) {
  std::size_t kept = trim_blanks(program_path).size();
  kept = kept >= 4 ? kept - 4 : 0;
  std::string name = lower_ascii(program_path.substr(0, kept));
  for (const auto& [marker, prefix] : address_markers) {
    std::size_t at = name.rfind(marker);
    if (at != std::string::npos) {
      return std::string(prefix) + name.substr(at + marker.size());
    }
  }
  return std::nullopt;
}

void start_up(Run& run, Console& console) {
  console.line(default_program_name);
  console.line();
  // Both names come from the built-in name: the first keeps all but its last three characters and
  // appends "exe", and the second drops the last four.
  run.program_name = default_program_name.substr(0, default_program_name.size() - 3) + "exe";
  run.program_base_name = default_program_name.substr(0, default_program_name.size() - 4);
  console.line(run.program_path);

  std::optional<std::string> site = site_address_from(run.program_path);
  if (!site) show_rename_notice(console);
  // Reached only with a value, because show_rename_notice does not return.
  run.site_address = *site;
  console.line(run.site_address);
  console.line();

  show_banner_and_terms(run, console);
  show_font_notice(console);
  show_install_notes(console);
}

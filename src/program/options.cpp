/*
 * Parses the arguments after the program path into Options in one pass from left to right. Each
 * argument is first tried as a flag; any other argument is a name whose value is the next
 * argument. The first argument that fits neither ends the parse with action bad_option and a
 * problem naming it. A repeated option keeps its last value. Also supplies the usage and version
 * texts.
 */
#include "program/options.h"

#include <cstddef>

namespace {

// The upper bounds for --group-size and --max-group-mb; both fit in an int.
constexpr int largest_group_size = 1000000000;
constexpr int largest_group_mb = 1000000;

Options bad_option(std::string problem) {
  Options options;
  options.action = Options::Action::bad_option;
  options.problem = std::move(problem);
  return options;
}

// A whole number from `least` to `most`, digits only.
std::optional<int> whole_number_from(const std::string& text, int least, int most) {
  // Text longer than ten digits is refused before the loop, so the value stays below 10^10 and
  // cannot overflow a long long. An empty text is no number.
  if (text.empty() || text.size() > 10) return std::nullopt;
  long long value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    // Example: "42" gives 0*10+4 = 4, then 4*10+2 = 42.
    value = value * 10 + (c - '0');
  }
  if (value < least || value > most) return std::nullopt;
  return static_cast<int>(value);
}

// A flag without a value; false when `name` is none.
bool apply_flag(Options& options, const std::string& name) {
  if (name == "-h" || name == "--help") {
    options.action = Options::Action::help;
  } else if (name == "--version") {
    options.action = Options::Action::version;
  } else if (name == "-y" || name == "--yes") {
    options.yes = true;
  } else if (name == "-v" || name == "--verbose") {
    options.verbose = true;
  } else if (name == "--escape-markup") {
    options.escape_markup = true;
  } else {
    return false;
  }
  return true;
}

// An option with a value; false when `name` is none or the value is wrong.
bool apply_valued(Options& options, const std::string& name, const std::string& value) {
  // Any text is taken as the address, even an empty one or one that starts with a dash.
  if (name == "--address") {
    options.address = value;
    return true;
  }
  if (name == "--group-size") {
    // The grouping never closes a group at its first page, so 1 would put
    // every page into one group.
    std::optional<int> size = whole_number_from(value, 2, largest_group_size);
    if (size) options.group_size = *size;
    return size.has_value();
  }
  if (name != "--max-group-mb") return false;
  // 0 is accepted here and means no cap.
  std::optional<int> cap = whole_number_from(value, 0, largest_group_mb);
  if (cap) options.max_group_mb = *cap;
  return cap.has_value();
}

}  // namespace

Options parse_options(const std::vector<std::string>& arguments) {
  Options options;
  for (std::size_t at = 0; at < arguments.size(); ++at) {
    const std::string& name = arguments[at];
    if (apply_flag(options, name)) continue;
    // A name that is no flag needs a following argument. At the end of the list it counts as bad,
    // and so does an unknown name that has a value.
    bool has_value = at + 1 < arguments.size();
    if (!has_value || !apply_valued(options, name, arguments[at + 1])) {
      return bad_option("bad option or value: " + name);
    }
    // Skips the value just used, so it is never read as a name.
    ++at;
  }
  return options;
}

std::string usage_text(const std::string& program_path) {
  return "usage: " + program_path +
         " [options]\n"
         "Turns the UTF-8 .txt files of txt_in/ into a linked HTML document base in htm_out/.\n"
         "The program works in the current folder, which must hold it and txt_in/.\n"
         "\n"
         "  -h, --help          show this help and end\n"
         "      --version       show the program name and version and end\n"
         "  -y, --yes           answer \"continue\" at every key prompt\n"
         "      --address ADDR  narrow the searches also to ADDR, without the prompt\n"
         "      --group-size N  N pages per group, N >= 2 (keeps i_G.htm, s_G.htm small)\n"
         "      --max-group-mb M  close a group before its i_G.htm or s_G.htm passes\n"
         "                      M million bytes (default 4; 0: no cap)\n"
         "  -v, --verbose       show every interpreter command and its messages on stderr\n"
         "      --escape-markup show the texts' &, < and > as written: no markup of a text\n"
         "                      is live HTML (use it for texts you did not write)\n"
         "\n"
         "Exit status: 0 built or ended by choice, 1 error, 2 bad option,\n"
         "130 interrupted (Ctrl-C), 143 terminated.\n";
}

std::string version_text() { return "quorvane_free_01_030.exe version 01.030\n"; }

#include "console/console.h"

void Console::line(std::string_view text) {
  std::string out(text);
  out += "\r\n";
  write(out);
}

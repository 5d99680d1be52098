/*
 * Writes the Before, Next and Content links as separate output lines.
 */
#include "render/navigation.h"

#include <string>

namespace {

std::string link_line(const std::string& target, std::string_view tail) {
  return "<a href=\"" + target + "\"" + std::string(tail);
}

}  // namespace

void write_navigation(LineWriter& out, const Neighbours& targets, NavigationPlace place) {
  out.write("<br>");
  if (!targets.before.empty()) out.write(link_line(targets.before, "> Before </a> "));
  if (!targets.next.empty()) {
    // Only the top block's Next link keeps its trailing blank.
    out.write(
        link_line(targets.next, place == NavigationPlace::top ? "> Next </a> " : "> Next </a>"));
  }
  out.write("<a href=\"files_list.htm\"> Content </a><br>");
}

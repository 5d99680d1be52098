#include "render/link_list.h"

#include <string>

namespace {

std::string anchor_of(std::string_view id, long long number) {
  return std::string(id) + "_" + std::to_string(number);
}

std::string jump_line(const ListedOccurrence& o) {
  std::string head = "(" + std::to_string(o.number) + ")(<a href=\"#";
  if (o.number < o.last_on_page) return head + anchor_of(o.id, o.number + 1) + "\">&gt;</a>,";
  return head + anchor_of(o.id, o.number) + "\"></a>";
}

}  // namespace

bool gets_link_list(std::string_view word) { return word != "Pages_list"; }

void write_link_list(LineWriter& out, const ListedOccurrence& o) {
  const std::string id(o.id);
  const std::string group = std::to_string(o.group);
  out.write("<span hidden id=\"" + id + "\">");
  out.write(jump_line(o));
  out.write("<a href=\"i_" + group + ".htm#" + id + "\">i</a>,");
  out.write("<a href=\"s_" + group + ".htm#" + anchor_of(o.id, o.number) + "\">s</a>,");
  if (o.next_page.empty()) {
    out.write("<a href=\"files_list.htm\">c)</a></span>");
  } else {
    out.write("<a href=\"files_list.htm\">c</a>,");
    out.write("<a href=\"" + std::string(o.next_page) + "#" + id + "\">&gt;&gt;)</a></span>");
  }
  out.write("<span id=\"" + anchor_of(o.id, o.number) + "\"></span>");
}

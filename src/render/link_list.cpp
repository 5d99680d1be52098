#include "render/link_list.h"

#include <charconv>

namespace {

// Decimal text of a number, made without allocating: a link list is written
// for nearly every word of every page.
class Decimal {
 public:
  explicit Decimal(long long value) {
    size_ = static_cast<std::size_t>(std::to_chars(digits_, digits_ + sizeof digits_, value).ptr -
                                     digits_);
  }
  std::string_view text() const { return {digits_, size_}; }

 private:
  char digits_[24];
  std::size_t size_ = 0;
};

// A jump to the next occurrence on the page, or an empty link to itself for
// the last one there.
void write_jump_line(LineWriter& out, const ListedOccurrence& o, const Decimal& number) {
  if (o.number < o.last_on_page) {
    const Decimal next(o.number + 1);
    out.write_parts({"(", number.text(), ")(<a href=\"#", o.id, "_", next.text(), "\">&gt;</a>,"});
  } else {
    out.write_parts({"(", number.text(), ")(<a href=\"#", o.id, "_", number.text(), "\"></a>"});
  }
}

}  // namespace

bool gets_link_list(std::string_view word) { return word != "Pages_list"; }

void write_link_list(LineWriter& out, const ListedOccurrence& o) {
  const Decimal number(o.number);
  const Decimal group(o.group);
  out.write_parts({"<span hidden id=\"", o.id, "\">"});
  write_jump_line(out, o, number);
  out.write_parts({"<a href=\"i_", group.text(), ".htm#", o.id, "\">i</a>,"});
  out.write_parts({"<a href=\"s_", group.text(), ".htm#", o.id, "_", number.text(), "\">s</a>,"});
  if (o.next_page.empty()) {
    out.write("<a href=\"files_list.htm\">c)</a></span>");
  } else {
    out.write("<a href=\"files_list.htm\">c</a>,");
    out.write_parts({"<a href=\"", o.next_page, "#", o.id, "\">&gt;&gt;)</a></span>"});
  }
  out.write_parts({"<span id=\"", o.id, "_", number.text(), "\"></span>"});
}

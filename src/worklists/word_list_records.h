// The record layouts of the sorted word lists that the word phases leave for
// the rendering and the site pages, each with its reader and writer. Every
// field is the list's text (blank padding kept); a field that a short
// (damaged) record lacks reads empty. The views point into the line read.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// by_page_list_name(g) and, with the next page and the last number on the
// page, next_page_list_name(g): a group's occurrences in document order.
struct PageOrderRecord {
  std::string_view page;
  std::string_view line;
  std::string_view pos;
  std::string_view word;
  std::string_view id;
  std::string_view number;     // occurrence number of the word, from 1
  std::string_view next_page;  // the next page holding the word; empty when none
  // The number of the word's last occurrence on this page; with the next page.
  std::string_view last_on_page;
};

// by_id_list_name(g): a group's occurrences by word id, then document order.
struct IdOrderRecord {
  std::string_view id;
  std::string_view page;
  std::string_view line;
  std::string_view pos;
  std::string_view word;
  std::string_view number;
};

// all_by_id_list_name: every occurrence by word id, group, then document order.
struct RunWideRecord {
  std::string_view id;
  std::string_view group;  // the group number right-aligned in 5 characters
  std::string_view page;
  std::string_view line;
  std::string_view pos;
  std::string_view word;
  std::string_view number;
};

// `fields` is the caller's buffer, reused from line to line. A record of
// fewer than seven fields has no next page, of fewer than eight no last
// number on the page.
PageOrderRecord read_page_order_record(std::string_view line,
                                       std::vector<std::string_view>& fields);
IdOrderRecord read_id_order_record(std::string_view line, std::vector<std::string_view>& fields);
RunWideRecord read_run_wide_record(std::string_view line, std::vector<std::string_view>& fields);

// Each replaces `out` with the record's line. The page-order record is
// written with its next page and last number on the page only when
// `with_next_page`.
void write_page_order_record(std::string& out, const PageOrderRecord& r, bool with_next_page);
// Turns a page-order line written without its next page into the line with
// it and the last number on the page.
void add_next_page(std::string& out, const PageOrderRecord& r);
void write_id_order_record(std::string& out, const IdOrderRecord& r);
void write_run_wide_record(std::string& out, const RunWideRecord& r);

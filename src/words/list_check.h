// The check of a list written straight from lists already in (nearly) the
// order of a sort, in place of that sort.
#pragma once

struct ListCheck {
  // Whether every line followed its predecessor in the sort's order.
  bool in_order = true;
  long long lines = 0;

  // Whether the list is what the sort makes of a list of `expected` lines:
  // lines that compare equal are identical, so a sorted order is unique.
  bool is_sort_of(long long expected) const { return in_order && lines == expected; }
};

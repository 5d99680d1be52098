/*
 * Adds one zero to the pad for each power of ten the count exceeds, up to eight digits.
 */
#include "worklists/page_pad.h"

std::string page_pad_for_count(long long count, const std::string& current) {
  if (count < 2) return current;
  std::string pad = "00";
  for (long long limit = 10; count > limit && pad.size() < 8; limit *= 10) pad += '0';
  return pad;
}

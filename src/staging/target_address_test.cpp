#include "staging/target_address.h"

#include <gtest/gtest.h>

TEST(TargetAddress, FirstItemOfTheTypedLine) {
  struct Case {
    std::string typed;
    std::string address;
  } cases[] = {
      {"", ""},
      {"   \t ", ""},
      {"www.a.example", "www.a.example"},
      {" \t www.a.example", "www.a.example"},
      {" www.target.example, www.second.example", "www.target.example"},
      {"www.a.example  ", "www.a.example  "},  // trailing blanks stay
      {"www.a.example , x", "www.a.example "},
      {",www.a.example", ""},
      {"\"a,b.example\"", "a,b.example"},         // a quoted comma belongs to the value
      {"\"a,b.example\" , rest", "a,b.example"},  // after the closing quote nothing counts
      {"  \"quoted\"tail", "quoted"},
      {"\"open, to the end ", "open, to the end "},  // no closing quote
      {"\"\"", ""},
      {"a\"b,c", "a\"b"},  // a quote inside an item is data
      {"\xC3\xBC.example", "\xC3\xBC.example"},
  };
  for (const auto& c : cases) EXPECT_EQ(first_typed_item(c.typed), c.address) << c.typed;
}

TEST(TargetAddress, KeepsAtMost4096Bytes) {
  std::string long_address(5000, 'w');
  EXPECT_EQ(first_typed_item(long_address), std::string(4096, 'w'));
  EXPECT_EQ(first_typed_item("\"" + long_address + "\""), std::string(4096, 'w'));
  EXPECT_EQ(first_typed_item(std::string(4096, 'x') + ",y"), std::string(4096, 'x'));
}

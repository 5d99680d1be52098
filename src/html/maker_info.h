// The maker's information page, named on the start-up screen, in the
// generated pages and on the results screen.
#pragma once

#include <string>

constexpr const char* maker_info_address = "https://www.quorvane.example/";

// `<a href="ADDRESS">ADDRESS</a>`.
inline std::string maker_info_link() {
  return std::string("<a href=\"") + maker_info_address + "\">" + maker_info_address + "</a>";
}

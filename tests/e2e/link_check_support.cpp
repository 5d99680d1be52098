#include "e2e/link_check_support.h"

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

struct PageLinks {
  std::set<std::string> ids;
  std::vector<std::string> hrefs;
};

PageLinks scan_page(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  const std::string text = bytes.str();
  static const std::regex id_attribute(R"re(\bid\s*=\s*"([^"]*)")re");
  static const std::regex href_attribute(R"re(\bhref\s*=\s*"([^"]*)")re");
  PageLinks page;
  for (std::sregex_iterator it(text.begin(), text.end(), id_attribute), end; it != end; ++it) {
    page.ids.insert((*it)[1]);
  }
  for (std::sregex_iterator it(text.begin(), text.end(), href_attribute), end; it != end; ++it) {
    page.hrefs.push_back((*it)[1]);
  }
  return page;
}

bool is_remote(const std::string& href) {
  return href.rfind("http://", 0) == 0 || href.rfind("https://", 0) == 0;
}

}  // namespace

std::vector<std::string> broken_links(const fs::path& folder) {
  std::map<std::string, PageLinks> pages;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() == ".htm") pages[entry.path().filename().string()] = scan_page(entry.path());
  }
  std::vector<std::string> broken;
  for (const auto& [name, page] : pages) {
    for (const auto& href : page.hrefs) {
      if (is_remote(href)) continue;
      std::size_t hash = href.find('#');
      std::string target = href.substr(0, hash);
      const std::string& target_name = target.empty() ? name : target;
      auto found = pages.find(target_name);
      bool ok = found != pages.end() &&
                (hash == std::string::npos || found->second.ids.count(href.substr(hash + 1)) > 0);
      if (!ok) broken.push_back(name + ": " + href);
    }
  }
  return broken;
}

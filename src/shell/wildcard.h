// Windows-style name patterns for the last component of a command path.
//
// `*` matches any run of characters, `?` one character (a whole UTF-8
// sequence); letters compare without regard to ASCII case. A pattern ending
// in "." matches only names without a dot (`*.` lists the extensionless
// names); a pattern ending in ".*" also matches the names that have no
// extension at all, so `*.*` matches every name.
#pragma once

#include <string_view>

bool has_wildcards(std::string_view name);

bool matches_wildcard(std::string_view pattern, std::string_view name);

// What the module tests ask of a built module's dynamic symbols.
#pragma once

#include <cstdio>
#include <map>
#include <string>

// The dynamic symbols a module defines, by kind (T its own, W the
// build's "not offered" entry).
inline std::map<std::string, char> defined_symbols(const char* module) {
  std::map<std::string, char> kind;
  FILE* nm = popen((std::string("nm -D --defined-only ") + module).c_str(), "r");
  if (!nm) return kind;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, nm)) {
    char type = 0;
    char name[256];
    if (std::sscanf(buffer, "%*s %c %255s", &type, name) == 2) kind[name] = type;
  }
  pclose(nm);
  return kind;
}

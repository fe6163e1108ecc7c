// A listing of a chain of diamonds: _a<i> calls _b<i> (3 bytes) and
// _c<i> (1 byte), both call _a<i+1>; every _a takes 2 bytes, the last 7.
// Its routes double with each level.
#pragma once

#include <string>

namespace tavro {

inline std::string diamond_listing(int levels) {
  std::string text = "@d.c\n";
  for (int i = 0; i < levels; ++i) {
    std::string n = std::to_string(i), next = std::to_string(i + 1);
    text += "2\tE\t_a" + n + "\n->\tE\t_b" + n + "\n->\tE\t_c" + n + "\n";
    text += "3\tE\t_b" + n + "\n->\tE\t_a" + next + "\n";
    text += "1\tE\t_c" + n + "\n->\tE\t_a" + next + "\n";
  }
  text += "7\tE\t_a" + std::to_string(levels) + "\n";
  return text;
}

}  // namespace tavro

// The main program's own commands: 134 pairs of a Japanese (even) and an
// English (odd) id, each with its attribute word; bit 9 marks a command
// available.
#pragma once

namespace hq {

inline constexpr int kAttrAvailable = 0x200;

struct CommandRange {
  int first, last;  // even ids, both included
  int attributes;
};
inline constexpr CommandRange kCommandRanges[] = {
    {33000, 33018, 0x277}, {33020, 33026, 0x207}, {33100, 33166, 0x207}, {33200, 33216, 0x207},
    {33300, 33348, 0x207}, {33400, 33474, 0x207}, {33500, 33510, 0x207}, {33512, 33514, 0x277},
    {33516, 33518, 0x207}, {33600, 33606, 0x207},
};

// The attribute word of a command, 0 for an id that is not the program's.
int CommandAttributes(int id);
// 1 when the id, or its pair, is an available command of the program.
int IsIdeCommand(int id);
// The number of pairs the table holds.
int IdeCommandCount();

}  // namespace hq

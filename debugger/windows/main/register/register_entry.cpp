#include "debugger/windows/main/register/register_entry.h"

bool DebLayoutRegisters(std::vector<RegEntry>& entries, int width, int height, int* rows) {
  if (entries.empty() || width <= 0 || height <= 0) return false;
  int column = 0, row = 0;
  bool first = true;
  for (RegEntry& e : entries) {
    if (!e.shown) continue;
    // An entry wider than the window still gets a row of its own.
    if (!first && column + e.length() > width) {
      column = 0;
      ++row;
    }
    first = false;
    e.column = column;
    e.row = row;
    column += e.length() + 1;
  }
  *rows = row + 1;
  return true;
}

#include "debugger/engine/commands/kernel_lines.h"

#include <cstdio>

#include "debugger/engine/commands/handler.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/host_services.h"

namespace kernel_lines {
namespace {

inline constexpr const char* kBetween = "  ";
inline constexpr const char* kFurtherLine = "          ";

bool aborted_at(uint32_t index, int progress_base) {
  const int32_t step = static_cast<int32_t>(index) + progress_base;
  return step > 1 && DebProgressStep(step) != 0;
}

int list(const void* items, uint32_t count, ListItem item, int progress_base, uint32_t per_line) {
  Line line;
  for (uint32_t i = 0; i < count; ++i) {
    if (aborted_at(i, progress_base)) {
      if (i % per_line != 0) line.print();
      return kCmdStop;
    }
    if (i % per_line != 0) line.text_item(kBetween, false);
    else if (i > 0) line.text_item(kFurtherLine, false);
    char text[kItemRoom] = {};
    if (item(items, i, text, i > 0 ? 1 : 0) != 0) drop_formatter_error();
    else line.text_item(text, false);
    if ((i + 1) % per_line == 0 || i + 1 == count) line.print();
  }
  return kCmdDone;
}

}  // namespace

void drop_formatter_error() { err_clear(); }

Line& Line::text_item(const char* text, bool padded) {
  if (!padded) {
    text_ += text;
    return *this;
  }
  char cell[kItemRoom + kColumn];
  std::snprintf(cell, sizeof cell, "%-*s", kColumn, text);
  text_ += cell;
  return *this;
}

void Line::print() {
  DebPrintText(text_.c_str());
  text_.clear();
}

int list_five(const void* items, uint32_t count, ListItem item, int progress_base) {
  return list(items, count, item, progress_base, 5);
}

int list_one(const void* items, uint32_t count, ListItem item, int progress_base) {
  return list(items, count, item, progress_base, 1);
}

}  // namespace kernel_lines

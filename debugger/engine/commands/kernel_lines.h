// The lines the kernel's displays print: labelled items one after another,
// some left-aligned in a column, and lists of ids five or one to a line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace kernel_lines {

inline constexpr int kColumn = 20;
// Room of one formatted item; the formatters write far less.
inline constexpr size_t kItemRoom = 128;

// A formatter's failure leaves its text out, and its error is dropped.
void drop_formatter_error();

class Line {
 public:
  // Appends the formatter's text, in the column when padded. A formatter
  // that fails leaves nothing, and the error it pushed is dropped.
  template <typename F, typename... A>
  Line& add(bool padded, F format, A... args) {
    char text[kItemRoom] = {};
    if (format(args..., text, 0) != 0) {
      drop_formatter_error();
      return *this;
    }
    return text_item(text, padded);
  }
  Line& text_item(const char* text, bool padded);
  void print();

 private:
  std::string text_;
};

// One item of a list: its labelled or bare text into buf (kItemRoom);
// 0, or non-zero when the formatter failed.
using ListItem = int (*)(const void* list, uint32_t index, char* buf, int unlabelled);

// Lists `count` items five to a line (two blanks between items, ten
// before the first of each further line) or one to a line (each further
// item on its own line after ten blanks). `progress_base` is added to the
// index the progress box is stepped with; the box is asked only above 1.
// 0; -2 when the user aborted (the lines printed so far stay).
int list_five(const void* list, uint32_t count, ListItem item, int progress_base);
int list_one(const void* list, uint32_t count, ListItem item, int progress_base);

}  // namespace kernel_lines

/*
 * Runs a table of `-h` texts through apply_item_text, each on a fresh item set, and compares the
 * items set and the message written to a temporary file.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "checker/front/check_items.h"

namespace {

std::string read_all(std::FILE* f) {
  // The file was just written, so reading needs the position reset; stdio also requires such a
  // call between writing and reading.
  std::rewind(f);
  std::string s;
  for (int c; (c = std::fgetc(f)) != EOF;) s += static_cast<char>(c);
  return s;
}

TEST(CheckItems, ItemsByNameOrUniquePrefixWithEitherSeparator) {
  struct Case {
    const char* text;
    std::string on;  // the items set, by name, blank-separated
    std::string printed;
  };
  // Items before a bad one stay set: `m,x` leaves m on, though the message shows the whole text.
  const Case cases[] = {
      {"m;pa", "m pa ", ""},
      {"m,pa", "m pa ", ""},
      {"t;e;s0", "t e s0 ", ""},
      {"x", "", "invalid option -hx \n"},
      {"m,x", "m ", "invalid option -hm,x \n"},
      {"s", "", "invalid option -hs \n"},  // s0 to s7
      {"p", "", "invalid option -hp \n"},  // pn and pa
      {"", "", "invalid option -h \n"},
      {";m", "", "invalid option -h;m \n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    chk::CheckItems items;
    std::FILE* out = std::tmpfile();
    const std::string shown = std::string("-h") + c.text;
    chk::apply_item_text(items, c.text, shown, out);
    std::string on;
    for (const chk::ItemRow& row : chk::kItems)
      if (items[row.item]) on += std::string(row.name) + " ";
    EXPECT_EQ(on, c.on);
    EXPECT_EQ(read_all(out), c.printed);
    std::fclose(out);
  }
}

}  // namespace

// The line list a log pane shows: its capacity, the notices its view
// follows (one row an append, never the rows it holds already), and the
// selection and widest line kept as lines go from the front.
#include "common/ui/model/line_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Notices : ui::LineListObserver {
  void appended(size_t first, size_t count) override { added.push_back({first, count}); }
  void reset() override { ++resets; }
  void selection_changed() override { ++selections; }
  std::vector<std::pair<size_t, size_t>> added;
  int resets = 0, selections = 0;
};

TEST(LineList, AFullListRefusesTheLineAndKeepsWhatItHolds) {
  ui::LineList list(3);
  for (const char* l : {"one", "two", "three"}) EXPECT_TRUE(list.append(l));
  EXPECT_TRUE(list.full());
  EXPECT_FALSE(list.append("four"));
  EXPECT_EQ(list.count(), 3u);
  EXPECT_EQ(list.text(), "one\ntwo\nthree\n");
  list.clear();
  EXPECT_FALSE(list.full());
  EXPECT_EQ(list.text(), "");
}

// However many lines the list holds, an append tells of the new row alone.
TEST(LineList, AnAppendNamesOnlyItsOwnRow) {
  ui::LineList list;
  Notices seen;
  list.set_observer(&seen);
  for (int i = 0; i < 5000; ++i) list.append("line " + std::to_string(i));
  ASSERT_EQ(seen.added.size(), 5000u);
  EXPECT_EQ(seen.added.back(), (std::pair<size_t, size_t>{4999, 1}));
  EXPECT_EQ(seen.resets, 0);
  list.set_observer(nullptr);
}

TEST(LineList, DroppingTheFrontMovesTheSelectionAndTheWidestLine) {
  ui::LineList list;
  Notices seen;
  list.set_observer(&seen);
  for (const char* l : {"a", "the longest line", "bb", "ccc", "dd"}) list.append(l);
  EXPECT_EQ(list.widest_row(), 1u);
  list.select(3);
  EXPECT_EQ(seen.selections, 1);
  list.drop_first(2);
  EXPECT_EQ(seen.resets, 1);
  EXPECT_EQ(list.text(), "bb\nccc\ndd\n");
  EXPECT_EQ(list.selected(), std::optional<size_t>(1));
  EXPECT_EQ(list.widest_row(), 1u);
  // The selected line itself dropped: no selection.
  list.drop_first(2);
  EXPECT_EQ(list.selected(), std::nullopt);
  EXPECT_EQ(list.text(), "dd\n");
  list.drop_first(10);
  EXPECT_EQ(list.count(), 0u);
  // A row past the end selects nothing.
  list.select(0);
  EXPECT_EQ(list.selected(), std::nullopt);
  list.set_observer(nullptr);
}

}  // namespace

// The rules a tree's multiple selection follows, over a flat list of rows
// some of which are hidden: the order of the list, ranges both ways, the
// anchor a range cannot reach, and the marks put back after a caret move.
#include "common/ui/model/tree_selection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Row {
  std::string name;
  bool hidden = false;
  bool marked = false;
};

class Rows : public ui::SelectionRows<Row> {
 public:
  explicit Rows(std::vector<std::string> names) {
    for (auto& n : names) rows.push_back({n});
  }
  Row* SelectionTop() const override { return visible_from(0, 1); }
  Row* SelectionBelow(Row* r) const override { return visible_from(index(r) + 1, 1); }
  Row* SelectionAbove(Row* r) const override { return visible_from(index(r) - 1, -1); }
  void SelectionMark(Row* r, bool on) override { r->marked = on; }

  Row* operator[](const std::string& name) {
    for (Row& r : rows)
      if (r.name == name) return &r;
    return nullptr;
  }
  std::string marks() const {
    std::string out;
    for (const Row& r : rows)
      if (r.marked) out += r.name;
    return out;
  }
  mutable std::vector<Row> rows;

 private:
  int index(const Row* r) const { return static_cast<int>(r - rows.data()); }
  Row* visible_from(int i, int step) const {
    for (; i >= 0 && i < static_cast<int>(rows.size()); i += step)
      if (!rows[i].hidden) return &rows[i];
    return nullptr;
  }
};

std::string names(const std::vector<Row*>& list) {
  std::string out;
  for (const Row* r : list) out += r->name;
  return out;
}

TEST(TreeSelectionRules, RangesRunFromTheAnchorInEitherDirectionOverVisibleRows) {
  Rows rows({"a", "b", "c", "d", "e"});
  rows["c"]->hidden = true;
  ui::TreeSelection<Row> s(rows);
  s.select_only(rows["d"]);
  s.range_to(rows["a"]);
  EXPECT_EQ(names(s.list()), "dba");
  EXPECT_EQ(rows.marks(), "abd");
  s.range_to(rows["e"]);
  EXPECT_EQ(names(s.list()), "de");
  EXPECT_EQ(rows.marks(), "de");
  EXPECT_EQ(s.anchor(), rows["d"]);
}

TEST(TreeSelectionRules, ARangeFromAHiddenAnchorStartsAfreshAtTheItem) {
  Rows rows({"a", "b", "c", "d"});
  ui::TreeSelection<Row> s(rows);
  s.select_only(rows["a"]);
  rows["a"]->hidden = true;
  s.range_to(rows["c"]);
  EXPECT_EQ(names(s.list()), "c");
  EXPECT_EQ(s.anchor(), rows["c"]);
  EXPECT_EQ(rows.marks(), "c");
}

TEST(TreeSelectionRules, FollowingTheCaretTellsWhenTheMarksNeedPuttingBack) {
  Rows rows({"a", "b", "c"});
  ui::TreeSelection<Row> s(rows);
  // The first choice sets the anchor whatever the gesture.
  EXPECT_FALSE(s.follow(rows["b"], ui::SelectGesture::kToggle));
  EXPECT_EQ(s.anchor(), rows["b"]);
  EXPECT_FALSE(s.follow(rows["c"], ui::SelectGesture::kToggle));
  EXPECT_EQ(names(s.list()), "bc");
  // A plain move from several items leaves marks to put back; from one, not.
  EXPECT_FALSE(s.follow(rows["a"], ui::SelectGesture::kSingle));
  EXPECT_TRUE(s.follow(rows["b"], ui::SelectGesture::kSingle));
  // The native tree moved its one mark from b to c on a Ctrl move that
  // took c in: both are listed, so both show.
  s.follow(rows["c"], ui::SelectGesture::kToggle);
  rows["b"]->marked = false;
  s.restore_marks(rows["b"], rows["c"]);
  EXPECT_EQ(rows.marks(), "bc");
  // Ctrl on c again takes it out, and its native mark goes.
  s.follow(rows["c"], ui::SelectGesture::kToggle);
  rows["c"]->marked = true;
  s.restore_marks(rows["b"], rows["c"]);
  EXPECT_EQ(rows.marks(), "b");
  EXPECT_FALSE(s.follow(nullptr, ui::SelectGesture::kSingle));
  EXPECT_TRUE(s.empty());
  EXPECT_EQ(s.anchor(), nullptr);
}

TEST(TreeSelectionRules, RepaintShowsOnlyListedRowsFromTheGivenRowDown) {
  Rows rows({"a", "b", "c", "d"});
  ui::TreeSelection<Row> s(rows);
  s.append(rows["a"], false);
  s.append(rows["c"], false);
  EXPECT_EQ(rows.marks(), "");
  rows["d"]->marked = true;
  s.repaint_from(rows["b"], true);
  EXPECT_EQ(rows.marks(), "c");
  EXPECT_EQ(s.append(rows["a"], true), -1);
  EXPECT_EQ(names(s.list()), "ca");
  EXPECT_EQ(rows.marks(), "ac");
  s.repaint_from(rows["a"], false);
  EXPECT_EQ(rows.marks(), "");
  EXPECT_EQ(s.size(), 2u);
}

}  // namespace

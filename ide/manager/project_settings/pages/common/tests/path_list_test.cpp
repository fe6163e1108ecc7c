/*
 * Drives ManPathListEditor the way an owning sub-dialog does: the fixture binds a record, supplies
 * the callbacks, and sends typed text, selections and button events. The callbacks only count
 * changes and note the controls to focus, so a test can compare the record, the editor's own items
 * and what the owner was told. Messages are read back from the host as box codes; host.clear()
 * separates those of one step from the next.
 */
#include "ide/manager/project_settings/pages/common/path_list.h"

#include <gtest/gtest.h>

#include "ide/manager/tests/manager_fixture.h"

namespace {

// None of the ids is 0, which stands for a missing control, or 1, which default_button() returns
// for OK.
constexpr ManPathListIds kIds{10, 11, 12, 13, 14, 15, 16};  // edit browse add delete up down list

class PathListTest : public ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    list.Bind(&record);
    // A small expander for two macros; 7 and 6 are the lengths of the macro texts. It minds letter
    // case, so %(dir) stays as it is. The loops end because neither replacement contains a macro.
    list.expand = [](const std::string& text) {
      std::string out = text;
      for (size_t at; (at = out.find("%(SEMI)")) != std::string::npos;) out.replace(at, 7, "a;b");
      for (size_t at; (at = out.find("%(DIR)")) != std::string::npos;) out.replace(at, 6, "/work/inc");
      return out;
    };
    list.on_list_changed = [this] { ++changes; };
    list.on_update_text = [this] { ++texts; };
    list.on_focus = [this](int id) { focused.push_back(id); };
  }
  int add(const std::string& text) {
    list.OnEntryChanged(text);
    return list.OnAdd();
  }
  std::vector<std::string> record;
  ManPathListEditor list{kIds};
  int changes = 0, texts = 0;
  std::vector<int> focused;
};

TEST_F(PathListTest, TheTypedEntryIsCheckedAfterExpansionAndStoredAsTyped) {
  struct Case {
    const char* typed;
    int taken;
    const char* code;  // of the box shown, "" none
    const char* stored;
  };
  // The rows build on each other: the three duplicates are refused only because the first row has
  // stored %(DIR)/sub. Four rows are taken, which is the number of changes expected after the
  // loop.
  const Case cases[] = {
      {"  %(DIR)/sub  ", 1, "", "%(DIR)/sub"},
      {"c:\\inc\\x", 1, "", "c:\\inc\\x"},  // backslash and colon are folders' own
      {"   ", 0, "E4615W", nullptr},
      {"%(SEMI)", 0, "E4606W", nullptr},  // the expansion holds the ';'
      {"a,b", 0, "E4606W", nullptr},
      {"a|b", 0, "E4606W", nullptr},
      {"inc\"", 0, "E4606W", nullptr},
      {"\x83\x7c", 1, "", "\x83\x7c"},  // a double-byte character whose second byte is '|'
      {"%(DIR)/sub", 0, "E4601W", nullptr},  // the same text twice
      {"%(DIR)/SUB", 0, "E4601W", nullptr},  // the same folder in other letter case
      {"%(dir)/SUB", 0, "E4601W", nullptr},  // the macro's own name too: the typed text is compared
      {"%(DIR)/sub2", 1, "", "%(DIR)/sub2"},
  };
  for (const Case& c : cases) {
    host.clear();
    focused.clear();
    const size_t before = record.size();
    EXPECT_EQ(add(c.typed), c.taken) << c.typed;
    const std::vector<std::string> codes = host.box_codes();
    EXPECT_EQ(codes.empty() ? std::string() : codes.front(), c.code) << c.typed;
    if (c.taken) {
      ASSERT_EQ(record.size(), before + 1);
      EXPECT_EQ(record.back(), c.stored);
      EXPECT_EQ(list.selection(), static_cast<int>(record.size()) - 1);
      EXPECT_EQ(list.entry(), c.stored);
      EXPECT_EQ(list.entry_edited, 0);
    } else {
      EXPECT_EQ(record.size(), before) << c.typed;
      // A refusal moves the focus once, to the entry, so the user can correct the text.
      EXPECT_EQ(focused, std::vector<int>{kIds.edit}) << c.typed;
      EXPECT_EQ(list.entry_edited, 1) << "a refused entry stays typed";
    }
  }
  EXPECT_EQ(list.items(), record);
  EXPECT_EQ(changes, 4);
}

TEST_F(PathListTest, TheSemicolonGetsTheOwnersMessage) {
  ManPathListRules rules;
  // Only the semicolon changes its message; the asterisk in a*b still gets the default one for
  // forbidden characters.
  rules.semicolon_message = 8145;  // a message of the owner's choosing
  ManPathListEditor own(kIds, rules);
  own.OnEntryChanged("a;b");
  EXPECT_EQ(own.OnAdd(), 0);
  own.OnEntryChanged("a*b");
  EXPECT_EQ(own.OnAdd(), 0);
  EXPECT_EQ(host.box_codes(), (std::vector<std::string>{"E4607W", "E4606W"}));
}

TEST_F(PathListTest, ButtonsFollowTheSelectionAndTheEntry) {
  EXPECT_FALSE(list.AddEnabled());
  list.OnEntryChanged("x");
  EXPECT_TRUE(list.AddEnabled());
  EXPECT_EQ(list.entry_edited, 1);
  list.OnAdd();
  EXPECT_TRUE(list.DeleteEnabled());
  EXPECT_FALSE(list.UpEnabled());  // one item moves nowhere
  EXPECT_FALSE(list.DownEnabled());
  add("y");
  add("z");
  struct Case {
    int sel;
    bool up, down;
  };
  // Up needs a line above the selection and Down one below it, so of three lines only the middle
  // one has both; -1 turns off all three buttons.
  for (const Case& c : {Case{0, false, true}, Case{1, true, true}, Case{2, true, false}, Case{-1, false, false}}) {
    list.OnSelect(c.sel);
    EXPECT_EQ(list.UpEnabled(), c.up) << c.sel;
    EXPECT_EQ(list.DownEnabled(), c.down) << c.sel;
    EXPECT_EQ(list.DeleteEnabled(), c.sel >= 0);
    // A selection copies its line into the entry, and selecting nothing empties it.
    EXPECT_EQ(list.entry(), c.sel >= 0 ? record[static_cast<size_t>(c.sel)] : "");
    EXPECT_EQ(list.entry_edited, 0);
  }
}

TEST_F(PathListTest, MovesKeepTheRecordInStepAndHandTheFocusOverAtAnEnd) {
  for (const char* p : {"a", "b", "c"}) add(p);
  list.OnSelect(2);
  // Typed after the selection, which would otherwise overwrite it with "c"; the moves below must
  // leave this text alone.
  list.OnEntryChanged("typed");
  focused.clear();
  // c goes from the third place to the second. Up stays usable there, so the focus does not move.
  list.OnUp(kIds.up);
  EXPECT_EQ(record, (std::vector<std::string>{"a", "c", "b"}));
  EXPECT_TRUE(focused.empty());
  // At the top Up is disabled, and a disabled button cannot keep the focus, so Down gets it and
  // becomes the default.
  list.OnUp(kIds.up);  // reaches the top with the focus on Up
  EXPECT_EQ(record, (std::vector<std::string>{"c", "a", "b"}));
  EXPECT_EQ(list.items(), record);
  EXPECT_EQ(focused, std::vector<int>{kIds.down});
  EXPECT_EQ(list.default_button(), kIds.down);
  EXPECT_FALSE(list.UpEnabled());
  EXPECT_TRUE(list.DownEnabled());
  list.OnUp(kIds.down);  // nothing above the first
  EXPECT_EQ(record, (std::vector<std::string>{"c", "a", "b"}));
  // The entry is the user's, not the list's.
  EXPECT_EQ(list.entry(), "typed");
  EXPECT_EQ(list.entry_edited, 1);
  focused.clear();
  list.OnDown(kIds.down);
  list.OnDown(kIds.down);
  EXPECT_EQ(record, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(focused, std::vector<int>{kIds.up});
  EXPECT_EQ(list.default_button(), kIds.up);
  // A move by a click elsewhere (the focus not on the button) leaves it.
  list.OnSelect(1);
  focused.clear();
  list.OnDown(kIds.list);
  EXPECT_TRUE(focused.empty());
  // Three adds, two moves up and three down; the Up at the top changed nothing and is not counted.
  EXPECT_EQ(changes, 3 + 5);
}

TEST_F(PathListTest, DeleteSelectsTheNextOrTheLastAndAsksForASelection) {
  for (const char* p : {"a", "b", "c"}) add(p);
  list.OnSelect(-1);
  host.clear();
  list.OnDelete();
  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"E4602W"});
  list.OnSelect(1);
  // c moves into the place of b, so index 1 stays selected. The next delete removes the last line,
  // and the selection falls back to 0.
  list.OnDelete();
  EXPECT_EQ(record, (std::vector<std::string>{"a", "c"}));
  EXPECT_EQ(list.selection(), 1);
  EXPECT_EQ(list.entry(), "c");
  list.OnDelete();
  EXPECT_EQ(list.selection(), 0);
  list.OnDelete();
  EXPECT_TRUE(record.empty());
  EXPECT_EQ(list.selection(), -1);
  EXPECT_FALSE(list.DeleteEnabled());
}

TEST_F(PathListTest, ReturnRunsOnlyEnabledButtonsAndTheEntryMakesAddTheDefault) {
  list.OnEntryFocus(true);
  EXPECT_EQ(list.default_button(), kIds.add);
  EXPECT_FALSE(list.OnReturn(kIds.edit));  // nothing typed
  list.OnEntryChanged("a");
  EXPECT_TRUE(list.OnReturn(kIds.edit));
  EXPECT_EQ(record, std::vector<std::string>{"a"});
  EXPECT_FALSE(list.OnReturn(kIds.up));
  list.OnEntryFocus(false);
  EXPECT_EQ(list.default_button(), 1);
}

TEST_F(PathListTest, RefreshFillsFromTheRecordAndWithoutOneOnlyTheScreenChanges) {
  // Written behind the editor's back: its items follow only when Refresh reads the bound list
  // again.
  record = {"x", "y"};
  list.OnEntryChanged("typed");
  list.Refresh();
  EXPECT_EQ(list.items(), record);
  EXPECT_EQ(list.entry(), "");
  EXPECT_EQ(list.entry_edited, 0);
  list.Refresh(false);  // the record offers no list
  EXPECT_TRUE(list.items().empty());
  // Neither a list nor a callback is set here, so the editor has to do without both and still show
  // the line.
  ManPathListEditor loose(kIds);
  loose.OnEntryChanged("z");
  EXPECT_EQ(loose.OnAdd(), 1);
  EXPECT_EQ(loose.items(), std::vector<std::string>{"z"});
}

}  // namespace

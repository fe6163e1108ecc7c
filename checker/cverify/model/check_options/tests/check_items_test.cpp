// The check-item page: its tree from the message list, the marks a click
// and a group's cover give, its passes over the store, and the message
// lists the build makes.
#include <set>

#include "checker/front/check_texts.h"
#include "checker/cverify/model/check_options/check_option_ids.h"
#include "checker/cverify/model/check_options/message_list.h"
#include "checker/cverify/model/check_options/option_sheet.h"
#include "checker/cverify/model/check_options/tests/fixture.h"
#include "common/ui/model/resources.h"

namespace cverify::chkopt {
namespace {

// Drives the check-item page by key: a test stores marks, opens the sheet, clicks items and then
// reads marks back from the page or from the store. open() has to come first, because item, mark
// and click all go through the sheet it makes, and a store made later is not seen until the next
// open(). A mark is 0 for off and 1 for on, and a ticked group above adds 2, so 3 is an item that
// is on and covered. The MessageListFiles tests need no sheet and read the built lists directly.
class CheckItemsTest : public CheckFixture {
 protected:
  // A second call destroys the earlier sheet, so a page reference kept from the first call is dead
  // after it. Index 3 is the tab that shows page5.
  COptionPage5& open() {
    sheet = std::make_unique<COptionSheet>(*host);
    EXPECT_TRUE(sheet->Open());
    sheet->SetActivePage(3);
    return sheet->page5;
  }
  // Gives the index of the nth item with the key, counted from 0, or -1. nth goes down only on a
  // key match, so item("W8202", 1) skips the first W8202. mark() uses the result as an index
  // unchecked, so its key must exist.
  int item(const std::string& key, int nth = 0) {
    const auto& items = sheet->page5.items();
    for (size_t i = 0; i < items.size(); ++i)
      if (items[i].key == key && nth-- == 0) return static_cast<int>(i);
    return -1;
  }
  int mark(const std::string& key) { return sheet->page5.items()[static_cast<size_t>(item(key))].mark; }
  void click(const std::string& key) { sheet->page5.OnMarkClicked(item(key)); }
  std::unique_ptr<COptionSheet> sheet;
};

TEST_F(CheckItemsTest, TheTreeHoldsTheGroupsAndTheListedMessages) {
  COptionPage5& p = open();
  ASSERT_EQ(p.roots().size(), 2u);
  EXPECT_EQ(p.items()[static_cast<size_t>(p.roots()[0])].key, "XMQuality");
  EXPECT_EQ(p.items()[static_cast<size_t>(p.roots()[0])].children.size(), 12u);
  const CheckItem& b = p.items()[static_cast<size_t>(p.group_item(2))];
  ASSERT_EQ(b.children.size(), 2u);
  EXPECT_EQ(p.items()[static_cast<size_t>(b.children[0])].label, "W8202 assignment in a condition");
  // W8400 is in the fixture's list but in no group, so it gets no item, while W9904 does.
  EXPECT_EQ(item("W8400"), -1);
  EXPECT_NE(item("W9904"), -1);
  // A line in no group still has its snapshot.
  store("Options\\ChkOptQcc742", "W8400", 1);
  // Opened again because the Old copies are made while the sheet opens. From here on p refers to a
  // destroyed page.
  open();
  EXPECT_EQ(stored_int("Options\\ChkOptQcc742", "OldW8400"), 1);
}

TEST_F(CheckItemsTest, AGroupCoversWhatIsBelowAndUncoversWhatIsOff) {
  // Only the sub-group is on in the store. The first step shows that loading does not spread a
  // cover: W8202 stays 0 below XMQualityB at 1.
  store("Options\\ChkOptQcc742", "XMQualityB", 1);
  open();
  // A null click checks the marks as loaded. The steps run on one sheet, so each starts from the
  // marks the one before left.
  struct Step {
    const char* click;
    std::vector<std::pair<const char*, int>> marks;
  };
  // XMQualityB goes 1, 3, 1, 0 as its parent is ticked and unticked and then it is clicked itself.
  // W8202 goes 0, 2, 2, 0, because it stays covered until its own group is off too.
  const std::vector<Step> steps = {
      {nullptr, {{"XMQuality", 0}, {"XMQualityB", 1}, {"W8202", 0}}},
      {"XMQuality", {{"XMQuality", 1}, {"XMQualityA", 2}, {"XMQualityB", 3}, {"W8002", 2}, {"W8202", 2},
                     {"XMAbility", 0}, {"W9904", 0}}},
      // Covered items do not react.
      {"XMQualityB", {{"XMQualityB", 3}}},
      {"W8202", {{"W8202", 2}}},
      // Off: the sub-groups are uncovered, and the messages of the one
      // that is off; those of the one that is on stay covered.
      {"XMQuality", {{"XMQuality", 0}, {"XMQualityA", 0}, {"XMQualityB", 1}, {"W8002", 0}, {"W8202", 2},
                     {"W8203", 2}}},
      {"XMQualityB", {{"XMQualityB", 0}, {"W8202", 0}, {"W8203", 0}}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.click ? s.click : "as stored");
    if (s.click) click(s.click);
    for (const auto& [key, m] : s.marks) EXPECT_EQ(mark(key), m) << key;
  }
}

TEST_F(CheckItemsTest, AStoredCoverUnderAGroupThatIsOffIsShownUntilTheGroupMoves) {
  // A 3 says covered, yet no group above is on in the store. The page keeps the value as it finds
  // it.
  store("Options\\ChkOptQcc742", "W8203", 3);
  open();
  EXPECT_EQ(mark("W8203"), 3);
  click("W8203");
  EXPECT_EQ(mark("W8203"), 3);
  click("XMQualityB");
  EXPECT_EQ(mark("W8203"), 3);
  // Unticking the group takes the cover off, 3 - 2 = 1, so the message's own tick comes back.
  click("XMQualityB");
  EXPECT_EQ(mark("W8203"), 1);
}

TEST_F(CheckItemsTest, SaveRestoreResetAndLoad) {
  store("Options\\ChkOptQcc742", "W8202", 1);
  COptionPage5& p = open();
  EXPECT_EQ(stored_int("Options\\ChkOptQcc742", "OldW8202"), 1);
  // A key that was never stored still gets a snapshot of 0; an absent one would read -99.
  EXPECT_EQ(stored_int("Options\\ChkOptQcc742", "OldXMQuality"), 0);
  // The two clicks go opposite ways, W8202 from 1 to 0 and W8002 from 0 to 1, so saving and
  // restoring are each seen in both directions.
  click("W8202");
  click("W8002");
  p.SaveItems();
  EXPECT_EQ(stored_int("Options\\ChkOptQcc742", "W8202"), 0);
  EXPECT_EQ(stored_int("Options\\ChkOptQcc742", "W8002"), 1);
  // Restore takes the snapshot and leaves the store.
  p.RestoreItems();
  EXPECT_EQ(mark("W8202"), 1);
  EXPECT_EQ(mark("W8002"), 0);
  EXPECT_EQ(stored_int("Options\\ChkOptQcc742", "W8002"), 1);
  p.ResetItems();
  for (const CheckItem& it : p.items()) EXPECT_EQ(it.mark, 0);
  const std::string cif = (dir / "marks.cif").string();
  spill(cif, "[Options]\r\nXMAbility=1\r\nW9904=3\r\n");
  // LoadFromFile takes its path from the sheet, so this must be set before the call.
  sheet->info_file = cif;
  p.LoadFromFile();
  EXPECT_EQ(mark("XMAbility"), 1);
  EXPECT_EQ(mark("W9904"), 3);
  EXPECT_EQ(mark("W8202"), 0);
  // Cancel runs the restore pass; the store keeps what was saved.
  EXPECT_EQ(sheet->PressCancel(), ui::PropertySheet::Result::kCancel);
  EXPECT_EQ(stored_int("Options\\ChkOptQcc742", "W8002"), 1);
}

TEST_F(CheckItemsTest, TwoLinesWithOneCodeKeepTheLaterMark) {
  // The list is replaced before open(), which reads it.
  spill(dir / "root" / "lib" / "cvfmsge.txt", "W8202 first\r\nW8202 second\r\n");
  COptionPage5& p = open();
  ASSERT_NE(item("W8202", 1), -1);
  // Both items save under the same key in turn. With marks 1 and 0 the second write leaves 0; once
  // the second item is ticked too, it leaves 1.
  p.OnMarkClicked(item("W8202", 0));
  EXPECT_TRUE(p.OnApply());
  EXPECT_EQ(stored_int("Options\\ChkOptQcc742", "W8202"), 0);
  p.OnMarkClicked(item("W8202", 1));
  EXPECT_TRUE(p.OnApply());
  EXPECT_EQ(stored_int("Options\\ChkOptQcc742", "W8202"), 1);
}

TEST_F(CheckItemsTest, AMissingListLeavesTheGroupsUsable) {
  const std::filesystem::path list = dir / "root" / "lib" / "cvfmsge.txt";
  std::filesystem::remove(list);
  // Queued before open(), since the message about the list comes up during it.
  answers.message(ui::kOk);
  COptionPage5& p = open();
  EXPECT_EQ(answers.messages().front(), ui::format_text(ids::kNoMessageList, list.string()));
  EXPECT_EQ(p.items().size(), kGroups.size());
  p.OnMarkClicked(p.group_item(0));
  ASSERT_EQ(sheet->PressOk(), ui::PropertySheet::Result::kOk);
  EXPECT_EQ(stored_int("Options\\ChkOptQcc742", "XMQuality"), 1);
}

TEST_F(CheckItemsTest, ShortAndOddLines) {
  // Six lines, of which two become items: W82, the empty line, X and the four raw bytes are
  // dropped. A bare line feed ends a line as well, and the very long text is accepted.
  spill(dir / "root" / "lib" / "cvfmsge.txt", std::string("W82\r\n\r\nX\nW8202 kept\n\x01\x02\xff\xfe\r\nE8098 a") +
                                                  std::string(100000, 'x') + "\n");
  open();
  EXPECT_EQ(item("W82"), -1);
  EXPECT_NE(item("W8202"), -1);
  EXPECT_NE(item("E8098"), -1);
  EXPECT_EQ(sheet->page5.items().size(), kGroups.size() + 2);
}

TEST(MessageListFiles, HoldEveryKeyTheCheckerHasATextForAndNothingElse) {
  const std::string english = slurp(std::filesystem::path(M513_BUILD_DIR) / "lib" / "cvfmsge.txt");
  // The two lists must be byte for byte equal, so the checks below on one hold for both.
  EXPECT_EQ(slurp(std::filesystem::path(M513_BUILD_DIR) / "lib" / "cvfmsg.txt"), english);
  std::set<std::string> listed;
  for (const MessageLine& line : parse_message_list(english)) {
    SCOPED_TRACE(line.label);
    EXPECT_NE(message_key(line.number), nullptr);
    EXPECT_EQ(line.code, message_key(line.number));
    EXPECT_GE(group_of(line.number), 0);
    // A code takes five characters, so the blank before the text is at index 5.
    EXPECT_EQ(line.label[5], ' ');
    EXPECT_EQ(line.label.find('%'), std::string::npos);
    listed.insert(line.code);
  }
  size_t with_text = 0;
  for (const char* key : kMessageKeys)
    if (chk::check_text(static_cast<uint16_t>(code_number(key))) != nullptr) {
      ++with_text;
      EXPECT_TRUE(listed.count(key)) << key;
    }
  // Each key with a text was found in the list above, so equal sizes mean the list holds no
  // further code.
  EXPECT_EQ(listed.size(), with_text);
  // The key table's letter wins over the catalogue's.
  EXPECT_TRUE(listed.count("W8609"));
  EXPECT_FALSE(listed.count("W8331"));
}

TEST(MessageListFiles, PlaceholdersAreShownAsGaps) {
  // %D becomes three dots and %% a single percent sign. A lone % at the end has no letter after it
  // and stays.
  EXPECT_EQ(placeholder_text("static variable `%D' unused, 100%%"), "static variable `...' unused, 100%");
  EXPECT_EQ(placeholder_text("ends in %"), "ends in %");
}

}  // namespace
}  // namespace cverify::chkopt

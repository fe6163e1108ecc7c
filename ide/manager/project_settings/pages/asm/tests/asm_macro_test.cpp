/*
 * Drives the macro sub-dialog's model through its name and value fields, its check list and its
 * buttons, and looks at the results in three places: the list, the merged record and the changes
 * the recording owner received. Answers to message boxes are queued on the host before the step
 * that raises them. The last test leaves the page aside and checks how the value label's text is
 * translated when another module has registered a similar one.
 */
#include "ide/manager/project_settings/pages/asm/tests/asm_fixture.h"

#include "common/ui/model/resources.h"

namespace {

namespace ids = man_asm_page_ids;

class AsmMacroTest : public AsmPageTest {
 protected:
  // Bound to the base fixture's page, which is built before this class's members.
  CManGuiTolOptAsmMacro& m = page.macros;
  // Types both fields and presses on to the entry; 1 means it was set, 0 that it was refused or
  // the user said no.
  int set(const std::string& name, const std::string& value = {}) {
    m.OnEditChanged(ids::kName, name);
    m.OnEditChanged(ids::kValue, value);
    return m.AddOrSetEntry();
  }
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (int i = 0; i < page.macros.list.GetCount(); ++i) out.push_back(page.macros.list.item(i).text);
    return out;
  }
  int index_of(const std::string& text) const {
    const auto t = texts();
    for (size_t i = 0; i < t.size(); ++i)
      if (t[i] == text) return static_cast<int>(i);
    return -1;
  }
};

TEST_F(AsmMacroTest, SettingANameAgainAsksAndKeepsItsCheck) {
  open(kManLevelOneProject);
  // The blanks around the value are dropped: " 1 " is listed as "ABC=1".
  ASSERT_EQ(set("ABC", " 1 "), 1);
  ASSERT_EQ(texts(), std::vector<std::string>{"ABC=1"});
  EXPECT_EQ(m.list.GetCheck(0), kAsmBoxOn);
  EXPECT_TRUE(shows("-D ABC=1"));
  // Off: the macro stays in the list and is undefined.
  m.OnListPress(0, true);
  EXPECT_EQ(m.list.GetCheck(0), kAsmBoxOff);
  EXPECT_EQ(work.macros.front().state, kAsmMacroUndefined);
  host.answer(kManAnswerNo);
  EXPECT_EQ(set("ABC", "2"), 0);
  EXPECT_EQ(texts(), std::vector<std::string>{"ABC=1"});
  host.answer(kManAnswerYes);
  // Setting the name again replaces the value but not the state, so the macro stays undefined with
  // its new value 2.
  EXPECT_EQ(set("ABC", "2"), 1);
  EXPECT_EQ(host.box_codes(), (std::vector<std::string>{"E4616W", "E4616W"}));
  EXPECT_EQ(texts(), std::vector<std::string>{"ABC=2"});
  EXPECT_EQ(m.list.GetCheck(0), kAsmBoxOff);
  ASSERT_EQ(work.macros.size(), 1u);
  EXPECT_EQ(work.macros.front().value, "2");
  EXPECT_EQ(work.macros.front().state, kAsmMacroUndefined);
  // Each edit reached the dialog with its log entry: set, check, set.
  std::vector<int> ops;
  for (const auto& log : owner.macro_logs)
    for (const AsmMacroChange& c : log) ops.push_back(c.operation);
  // The refused attempt in between left no entry in the log.
  EXPECT_EQ(ops, (std::vector<int>{kAsmMacroSet, kAsmMacroToggle, kAsmMacroSet}));
  EXPECT_EQ(owner.masks.front(), kAsmGroupMacros | kAsmItemMacroChanges);
}

TEST_F(AsmMacroTest, ABadNameIsRefusedWithItsCharacterSelected) {
  open(kManLevelOneProject);
  struct Case {
    const char* typed;
    const char* code;
    size_t from, length;
  };
  // The selection counts from the start of the typed text, leading blanks included: in "  AB-C"
  // the minus is at 4, not 2. The byte pair 83 7c is selected as one character of two bytes. A
  // name of blanks only counts as missing and gets another message, with nothing to select.
  for (const Case& c : {Case{"1ABC", "E4605W", 0, 1}, Case{"AB-C", "E4605W", 2, 1}, Case{"  AB-C", "E4605W", 4, 1},
                        Case{"A\x83\x7c", "E4605W", 1, 2}, Case{"   ", "E4614W", 0, 0}}) {
    host.clear();
    EXPECT_EQ(set(c.typed), 0) << c.typed;
    EXPECT_EQ(host.box_codes(), std::vector<std::string>{c.code}) << c.typed;
    EXPECT_EQ(page.TakeFocus(), ids::kName);
    EXPECT_EQ(m.select_from, c.from) << c.typed;
    EXPECT_EQ(m.select_length, c.length) << c.typed;
    EXPECT_EQ(m.name.text, c.typed) << "the typed name stays";
  }
  EXPECT_TRUE(work.macros.empty());
  EXPECT_TRUE(owner.applied.empty());
}

TEST_F(AsmMacroTest, AMacroNotEveryFileHasIsGreyAndTakesTheFilesStatesWhenSetAgain) {
  struct Case {
    bool defined_in_first;  // else undefined there
    int state;
  };
  // The first object has X=1 in both cases and the second lacks it, which makes the entry grey.
  // Set again, it comes back enabled: checked if the first object only defines X, mixed if it also
  // undefines it.
  for (const Case& c : {Case{true, kAsmBoxOn}, Case{false, kAsmBoxMixed}}) {
    first.SetDefineList({"X=1"});
    first.SetUndefineList(c.defined_in_first ? std::vector<std::string>{} : std::vector<std::string>{"X"});
    second.SetDefineList({});
    second.SetUndefineList({});
    open(kManLevelMembers, {&second});
    const int x = index_of("X=1");
    ASSERT_GE(x, 0);
    EXPECT_FALSE(m.list.IsEnabled(x));
    const int check = m.list.GetCheck(x);
    // A press on a grey entry still selects it and fills in the name field, though its check
    // stays.
    m.OnListPress(x, true);
    EXPECT_EQ(m.list.GetCheck(x), check) << "a grey box does not change";
    EXPECT_EQ(m.name.text, "X");
    host.answer(kManAnswerYes);
    ASSERT_EQ(set("X", "1"), 1);
    const int now = index_of("X=1");
    EXPECT_TRUE(m.list.IsEnabled(now));
    EXPECT_EQ(m.list.GetCheck(now), c.state);
    ASSERT_EQ(work.macros.size(), 1u);
    EXPECT_EQ(work.macros.front().state, c.state);
  }
}

TEST_F(AsmMacroTest, TheListIsSortedAndDeleteMovesTheSelection) {
  open(kManLevelOneProject);
  for (const char* n : {"b", "A", "c"}) set(n);
  EXPECT_EQ(texts(), (std::vector<std::string>{"A", "b", "c"}));
  // The entry set last, "c", is the selected one.
  EXPECT_EQ(m.selection(), 2);
  m.OnSelect(-1);
  host.clear();
  m.OnDelete();
  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"E4602W"});
  m.OnSelect(1);
  EXPECT_EQ(m.name.text, "b");
  EXPECT_TRUE(m.delete_enabled);
  // The selection keeps its index, 1, where "c" has moved up. Deleting "c" in turn leaves nothing
  // at 1, so the selection falls back to 0.
  m.OnDelete();
  EXPECT_EQ(texts(), (std::vector<std::string>{"A", "c"}));
  EXPECT_EQ(m.selection(), 1);
  EXPECT_EQ(m.name.text, "c");
  m.OnDelete();
  EXPECT_EQ(m.selection(), 0);
  ASSERT_EQ(work.macros.size(), 1u);
  EXPECT_EQ(work.macros.front().name, "A");
  EXPECT_EQ(owner.macro_logs.back().back().operation, kAsmMacroDelete);
  EXPECT_EQ(page.TakeFocus(), ids::kName);
}

TEST_F(AsmMacroTest, ReturnAndTheDefaultButtonFollowTheFields) {
  open(kManLevelOneProject);
  m.OnEditFocus(true);
  EXPECT_EQ(m.default_button, ids::kSet);
  EXPECT_FALSE(m.OnReturn(ids::kValue)) << "Set is disabled without a name";
  m.OnEditChanged(ids::kName, "N");
  // Return in the value field acts as Set. The new entry is then selected, which is why Return on
  // Delete can remove it further down.
  EXPECT_TRUE(m.OnReturn(ids::kValue));
  EXPECT_EQ(texts(), std::vector<std::string>{"N"});
  m.OnEditFocus(false);
  EXPECT_EQ(m.default_button, ids::kDialogOk);
  EXPECT_TRUE(m.OnReturn(ids::kDelete));
  EXPECT_TRUE(texts().empty());
}

TEST_F(AsmMacroTest, ATypedNameIsAskedAboutOnceWhenTheCategoryChanges) {
  open(kManLevelOneProject);
  page.OnCategorySelected(1);
  m.OnEditChanged(ids::kName, "LEFT");
  host.answer(kManAnswerCancel);
  // Cancel keeps the old category and also puts the category list's selection back to it.
  page.OnCategorySelected(2);
  EXPECT_EQ(page.current_category(), 1);
  EXPECT_EQ(page.list_selection(), 1);
  host.answer(kManAnswerNo);
  page.OnCategorySelected(2);
  EXPECT_EQ(page.current_category(), 2);
  page.OnCategorySelected(0);
  // One box for Cancel and one for No; the third change of category asked nothing, although the
  // name had not been added.
  EXPECT_EQ(host.boxes.size(), 2u) << "No settles the name";
  EXPECT_TRUE(work.macros.empty());
}

// The IDE's process holds the debugger's and the checker's dialogs too,
// whose "&Value:" reads "値(&V):"; the first text registered keeps its
// Japanese form, so the pages' label must not share that English text.
TEST(AsmMacroTexts, TheValueLabelKeepsItsJapaneseBesideTheOtherModulesTexts) {
  static constexpr ui::Translation kOtherModule[] = {{"&Value:", "値(&V):"}};
  ui::register_translations(kOtherModule);
  ManRegisterAsmPageTexts();
  const char* label = nullptr;
  // The label is taken from the template, so the test follows any change of its text. As the two
  // English texts differ, the result does not depend on which table was registered first.
  for (const ui::ControlSpec& c : ManAsmMacroTemplate().controls)
    if (c.id == ids::kValueLabel) label = c.text;
  ASSERT_NE(label, nullptr);
  std::string ja;
  ui::for_each_translation([&](const ui::Translation& t) {
    if (std::string(t.en) == label) ja = t.ja;
  });
  EXPECT_EQ(ja, "設定値(&V):");
}

}  // namespace

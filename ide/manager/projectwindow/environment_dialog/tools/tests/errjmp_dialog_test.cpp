// The error-jump dialog over a settings store in the scratch profile: the
// list lines' columns, the built-in patterns no button changes, the
// questions of Set and OK, and the store left alone until OK.
#include "ide/manager/projectwindow/environment_dialog/tools/errjmp_dialog.h"

#include <gtest/gtest.h>

#include "ide/manager/profile/settings_io.h"
#include "ide/manager/tests/manager_fixture.h"

namespace {

namespace ids = man_errjmp_ids;

// store() writes raw texts and then creates the settings from them, so it comes before open().
// stored() reads the raw texts back, which shows what has really been written.
class ErrJumpDialogTest : public ManagerTest {
 protected:
  // Stored texts as the settings keep them, then the settings read.
  void store(const std::vector<std::string>& texts) {
    // Entries are numbered from 1, so texts[0] becomes entry 1; stored() counts the same way.
    for (size_t i = 0; i < texts.size(); ++i) ManErrJmpWriteEntry(static_cast<int>(i) + 1, texts[i]);
    ManErrJmpSetCount(static_cast<int32_t>(texts.size()));
    ManCreateSettings();
  }
  static std::vector<std::string> stored() {
    std::vector<std::string> out;
    for (int i = 1; i <= ManErrJmpGetCount(); ++i) {
      std::string t;
      ManErrJmpReadEntry(i, t);
      out.push_back(t);
    }
    return out;
  }
  CManGuiErrJump open() {
    CManGuiErrJump d;
    d.OnInitDialog();
    return d;
  }
  void type(CManGuiErrJump& d, const std::string& syntax, const std::string& comment) {
    d.OnSyntaxChanged(syntax);
    d.OnCommentChanged(comment);
  }
};

TEST(ErrJumpListLine, ColumnsAndCuts) {
  // The expected lines keep their trailing blanks, because each column is padded, and an empty
  // comment still shows its "//".
  const struct {
    ManErrJmpEntry entry;
    const char* line;
  } cases[] = {
      {{"ON", "%f(%l)", "c"}, "ON     %f(%l)                    //c        "},
      // 25 characters stay whole, 26 keep 23 and "..".
      {{"OFF", std::string(25, 's'), "0123456789"}, "OFF    sssssssssssssssssssssssss //0123456789"},
      {{"SYSTEM", std::string(30, 's'), "0123456789A"}, "SYSTEM sssssssssssssssssssssss.. //01234567.."},
      {{"ON", "x", ""}, "ON     x                         //         "},
  };
  for (const auto& c : cases) EXPECT_EQ(ManErrJumpListLine(c.entry), c.line) << c.entry.syntax;
}

TEST(ErrJumpListLine, ACutNeverSplitsADoubleByteCharacter) {
  // 22 single bytes, then a pair across the 23rd and 24th bytes.
  const std::string syntax = std::string(22, 'a') + "\x82\xa0" + std::string(10, 'b');
  const std::string line = ManErrJumpListLine({"ON", syntax, ""});
  // The cut keeps at most 23 bytes and the pair would end at 24, so both its bytes go: 22 letters
  // and two dots make the 24 characters compared.
  EXPECT_EQ(line.substr(7, 24), std::string(22, 'a') + "..");
}

TEST_F(ErrJumpDialogTest, ABuiltInPatternIsNeitherChangedNorSwitchedNorDeletedButMoves) {
  // A stored text is state, syntax and comment parted by commas, with "//" before the comment. The
  // parsed form of the first one is compared further down.
  store({"SYSTEM,*** %f(%l) %h:,//built in", "ON,at %f,//mine"});
  CManGuiErrJump d = open();
  ASSERT_EQ(d.entries.size(), 2u);
  d.OnSelect(0);
  EXPECT_FALSE(d.delete_enabled);
  EXPECT_FALSE(d.apply_enabled);
  EXPECT_FALSE(d.apply_checked);
  EXPECT_FALSE(d.up_enabled);
  EXPECT_TRUE(d.down_enabled);
  // Neither call may touch the built-in entry, although both are made directly, past the disabled
  // buttons.
  d.OnApply(true);
  d.OnDelete();
  // The syntax edit still holds the built-in pattern from OnSelect, so Set meets that same pattern
  // and has to refuse it.
  d.OnCommentChanged("other");
  host.answer(kManAnswerYes);  // were a question asked, it would replace
  d.OnSet();
  // A single code shows that the edit was refused outright, without the question about replacing.
  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"E4774W"});
  EXPECT_EQ(d.entries[0], (ManErrJmpEntry{"SYSTEM", "*** %f(%l) %h:", "built in"}));
  d.OnSelect(0);
  d.OnDown();
  // The selection moves along with the entry.
  EXPECT_EQ(d.sel, 1);
  EXPECT_EQ(d.entries[1].state, "SYSTEM");
}

TEST_F(ErrJumpDialogTest, ReplacingASwitchedOffPatternKeepsItOff) {
  store({"OFF,at %f,//old"});
  CManGuiErrJump d = open();
  type(d, "at %f", "new");
  host.answer(kManAnswerYes);
  d.OnSet();
  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"E4768W"});
  ASSERT_EQ(d.entries.size(), 1u);
  // The new comment is taken over while the state stays OFF; a replacement does not switch the
  // pattern on.
  EXPECT_EQ(d.entries[0], (ManErrJmpEntry{"OFF", "at %f", "new"}));
  EXPECT_FALSE(d.modified);
  // No to the question leaves the entry.
  type(d, "at %f", "third");
  host.answer(kManAnswerNo);
  d.OnSet();
  EXPECT_EQ(d.entries[0].comment, "new");
}

TEST_F(ErrJumpDialogTest, EditsAreRefusedWithTheirMessages) {
  store({});
  const struct {
    std::string syntax, comment;
    const char* code;
  } cases[] = {
      {"%q %f", "", "E4761W"},
      {"%f%l", "", "E4762W"},
  };
  for (const auto& c : cases) {
    // Each case gets its own dialog and an empty box list, so the single box counted below comes
    // from this edit.
    CManGuiErrJump d = open();
    host.clear();
    type(d, c.syntax, c.comment);
    d.OnSet();
    EXPECT_TRUE(d.entries.empty()) << c.syntax;
    ASSERT_EQ(host.box_codes().size(), 1u) << c.syntax;
    EXPECT_EQ(host.box_codes()[0], c.code) << c.syntax;
  }
  // An empty syntax is refused at the check as well (the button is grey).
  CManGuiErrJump d = open();
  host.clear();
  // Called directly, past the disabled button, to reach the check inside validate.
  d.OnSet();
  EXPECT_FALSE(d.set_enabled);
  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"E4769W"});
}

TEST_F(ErrJumpDialogTest, ANewEntryIsOnAndApplySwitchesIt) {
  store({});
  CManGuiErrJump d = open();
  type(d, "at %f line %l", "gcc");
  EXPECT_TRUE(d.set_enabled);
  d.OnSet();
  ASSERT_EQ(d.entries.size(), 1u);
  EXPECT_EQ(d.entries[0].state, "ON");
  // The new entry becomes the selected one, so the Apply call below acts on it.
  EXPECT_EQ(d.sel, 0);
  EXPECT_TRUE(d.apply_checked);
  d.OnApply(false);
  EXPECT_EQ(d.entries[0].state, "OFF");
  // "OFF" is padded to the seven places of the state column.
  EXPECT_EQ(d.lines()[0].substr(0, 7), "OFF    ");
}

TEST_F(ErrJumpDialogTest, MovingTheSecondLineUpHandsFocusAndEnterToDown) {
  store({"ON,a %f,//", "ON,b %f,//", "ON,c %f,//"});
  CManGuiErrJump d = open();
  d.OnSelect(1);
  // b moves from row 1 to row 0, where Up has nowhere left to go and is disabled.
  d.OnUp();
  EXPECT_EQ(d.sel, 0);
  EXPECT_EQ(d.entries[0].syntax, "b %f");
  EXPECT_FALSE(d.up_enabled);
  EXPECT_EQ(d.focus, ids::kDown);
  EXPECT_EQ(d.default_button, ids::kDown);
  // The order is now b, a, c. Row 1 holds a, and moving it down makes it the last line, where Down
  // is disabled and Up takes over.
  d.OnSelect(1);
  d.OnDown();
  EXPECT_EQ(d.focus, ids::kUp);
  EXPECT_EQ(d.entries[2].syntax, "a %f");
}

TEST_F(ErrJumpDialogTest, DeletingTheLastLineSelectsTheNewLast) {
  store({"ON,a %f,//1", "ON,b %f,//2"});
  CManGuiErrJump d = open();
  d.OnSelect(1);
  d.OnDelete();
  ASSERT_EQ(d.entries.size(), 1u);
  // Row 1 is gone and one entry is left, so the selection drops to 0 and the edits show that
  // entry.
  EXPECT_EQ(d.sel, 0);
  EXPECT_EQ(d.syntax, "a %f");
  EXPECT_EQ(d.comment, "1");
}

TEST_F(ErrJumpDialogTest, PendingEditsAtOk) {
  const struct {
    int answer;
    bool closes;
    size_t entries;
  } cases[] = {{kManAnswerYes, true, 1}, {kManAnswerNo, true, 0}, {kManAnswerCancel, false, 0}};
  // Every answer brings up one question, but the Yes alone adds the entry and the Cancel alone
  // keeps the dialog open.
  for (const auto& c : cases) {
    store({});
    CManGuiErrJump d = open();
    type(d, "at %f", "");
    host.clear();
    host.answer(c.answer);
    EXPECT_EQ(d.OnOK(), c.closes) << c.answer;
    EXPECT_EQ(d.entries.size(), c.entries) << c.answer;
    EXPECT_EQ(host.boxes.size(), 1u) << c.answer;
    // The settings are ended in each round because store() creates them again in the next.
    ManDeleteSettings();
  }
  // Yes with edits that are refused keeps the dialog open.
  store({});
  CManGuiErrJump d = open();
  type(d, "%f%l", "");
  host.clear();
  host.answer(kManAnswerYes);
  EXPECT_FALSE(d.OnOK());
  // The first box is the question about pending edits; the refusal comes after it, so the last
  // code is the one to look at.
  EXPECT_EQ(host.box_codes().back(), "E4762W");
}

TEST_F(ErrJumpDialogTest, WithThirtyTwoEntriesSetIsGreyAndOkDropsTheEdits) {
  std::vector<std::string> texts;
  // The number in each pattern keeps the 32 syntaxes different from one another.
  for (int i = 0; i < 32; ++i) texts.push_back("ON,p" + std::to_string(i) + " %f,//");
  store(texts);
  CManGuiErrJump d = open();
  type(d, "new %f", "");
  EXPECT_FALSE(d.set_enabled);
  // The edits are pending, but with Set disabled OnOK does not ask about them and closes.
  EXPECT_TRUE(d.OnOK());
  EXPECT_TRUE(host.boxes.empty());
  EXPECT_EQ(d.entries.size(), 32u);
}

TEST_F(ErrJumpDialogTest, ADamagedStoreOpensWithWhatCanBeReadAndIsRewrittenOnlyOnOk) {
  const std::vector<std::string> texts = {"ON,a %f,//one", "no commas here", "OFF,b %f,//two"};
  // Cancel: the settings end without writing the list.
  store(texts);
  host.clear();
  host.answer_modal([](const ManModalRequest&) { return kManAnswerCancel; });
  EXPECT_EQ(ManRunErrorJumpDialog(), kManAnswerCancel);
  // The settings write their list back when they end, so they must be deleted before the store is
  // compared. After Cancel even the unreadable text is still there.
  ManDeleteSettings();
  EXPECT_EQ(stored(), texts);
  // OK with the two readable entries, the first switched off.
  ManCreateSettings();
  host.answer_modal([](const ManModalRequest& r) {
    auto* d = static_cast<CManGuiErrJump*>(r.data);
    // The text without commas cannot be read as a pattern and is left out of the dialog.
    EXPECT_EQ(d->entries.size(), 2u);
    d->OnSelect(0);
    d->OnApply(false);
    // Switching a pattern off is no pending edit, so OnOK returns true without asking.
    return d->OnOK() ? kManAnswerOk : kManAnswerCancel;
  });
  EXPECT_EQ(ManRunErrorJumpDialog(), kManAnswerOk);
  ManDeleteSettings();
  // The list was replaced as a whole, so the unreadable text is gone and the two entries are
  // numbered without a gap.
  EXPECT_EQ(stored(), (std::vector<std::string>{"OFF,a %f,//one", "OFF,b %f,//two"}));
}

}  // namespace

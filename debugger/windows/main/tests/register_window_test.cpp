// The register window over a simulator session: the flowing layout,
// change marks, typing hexadecimal digits and bits over a value, Escape
// and refreshes that cancel an edit, and updates without a session.
#include <gtest/gtest.h>

#include "debugger/core/dialogs/register_dialogs.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/registers/register_display.h"
#include "debugger/windows/main/command/command_doc.h"
#include "debugger/windows/main/register/register_doc.h"
#include "debugger/windows/main/tests/windows_fixture.h"

namespace {

using fixture::WindowsFixture;

TEST(RegisterLayoutTest, EntriesFlowToTheWidthWithOneBlankBetween) {
  std::vector<RegEntry> entries(4);
  for (RegEntry& e : entries) e.text = std::string(9, 'x'), e.shown = true;
  entries[2].shown = false;
  int rows = 0;
  // Nine characters fill columns 0 to 8 and a blank follows, so the second entry starts at column
  // 10. The hidden third one takes no cells. The fourth would start at column 20, past a width of
  // 20, and opens row 1.
  ASSERT_TRUE(DebLayoutRegisters(entries, 20, 5, &rows));
  EXPECT_EQ(rows, 2);
  EXPECT_EQ((std::pair{entries[0].row, entries[0].column}), (std::pair{0, 0}));
  EXPECT_EQ((std::pair{entries[1].row, entries[1].column}), (std::pair{0, 10}));
  EXPECT_EQ((std::pair{entries[3].row, entries[3].column}), (std::pair{1, 0}));
  // Wider than the window: a row of its own.
  entries[1].text = std::string(30, 'y');
  // The 30 characters are neither cut nor split: the entry starts row 1, and the next shown one
  // moves on to row 2.
  ASSERT_TRUE(DebLayoutRegisters(entries, 20, 5, &rows));
  EXPECT_EQ((std::pair{entries[1].row, entries[1].column}), (std::pair{1, 0}));
  EXPECT_EQ((std::pair{entries[3].row, entries[3].column}), (std::pair{2, 0}));
  // Without a column or a row to fill, the layout reports failure.
  EXPECT_FALSE(DebLayoutRegisters(entries, 0, 5, &rows));
  EXPECT_FALSE(DebLayoutRegisters(entries, 20, 0, &rows));
}

// Each test starts with a session and an open register window that shows CCR, RW0 and RW1 with
// known values. Registers are written in the engine and reach the window by an update, so the
// tests can compare what is displayed with what is stored.
class RegisterWindowTest : public WindowsFixture {
 protected:
  void SetUp() override {
    // This setting belongs to the class and not to a window, so it outlives the test unless
    // TearDown takes it back.
    CRegDoc::SetScreenCells([] { return std::pair{59, 10}; });
    WindowsFixture::SetUp();
    core_->setup().SetRegisterSelection({});
    rw0_ = index_of("RW0");
    rw1_ = index_of("RW1");
    ccr_ = index_of("CCR");
    show_only({rw0_, rw1_, ccr_});
    ASSERT_EQ(DebKindHolder(kRegisterKind)->OpenWindow({}, nullptr), 1);
    // Forty columns of 8 pixels and ten rows of 16. The three entries need 29 columns and
    // therefore share row 0, which the column checks in the tests rely on.
    view().Resize(40 * 8, 10 * 16);
    ASSERT_EQ(write("RW0", 0x1234), 0);
    ASSERT_EQ(write("RW1", 0x5678), 0);
    ASSERT_EQ(write("CCR", 0x00), 0);
    // The writes above went to the engine directly; the window's text follows only with an update.
    doc().Update({kEventRegisters, 0});
    doc().Update({kEventRegisters, 0});
  }
  void TearDown() override {
    CRegDoc::SetScreenCells(nullptr);
    WindowsFixture::TearDown();
  }
  static int index_of(const char* name) {
    for (int i = 0; i < reg_count(); ++i)
      if (reg_descriptor(i)->name == name) return i;
    return -1;
  }
  // All flags are cleared first, so exactly the named registers remain, whatever was shown before.
  // An open window takes the flags over at its next refresh.
  static void show_only(std::initializer_list<int> indexes) {
    for (int i = 0; i < reg_count(); ++i) reg_set_shown(i, 0);
    for (int i : indexes) reg_set_shown(i, 1);
  }
  static int write(const char* name, uint32_t value) { return reg_write_by_number(reg_number_by_name(name), value); }
  // Reads the engine and not the window's text, which lets a test tell a digit merely typed from a
  // value that was written.
  static uint32_t value_of(const char* name) {
    uint32_t v = 0;
    reg_read_by_number(reg_number_by_name(name), &v);
    return v;
  }
  // Looks the document up at each call and dereferences it unchecked, so the register window must
  // be open.
  CRegDoc& doc() { return *static_cast<CRegDoc*>(DebKindHolder(kRegisterKind)->FindDocument(nullptr)); }
  CRegView& view() { return doc().view(); }
  // Entries exist for hidden registers too and are indexed by register, not by position on the
  // screen. The index must come from a name that was found: -1 would turn into a huge index.
  const RegEntry& entry(int index) { return view().entries()[static_cast<size_t>(index)]; }
  // Without from_end the caret goes to the first digit; otherwise it counts back from the last, 0
  // being the last itself. value_end() is one past the value: RW1 starts at column 21, its digits
  // are columns 25 to 28, and from_end 0 gives 29 - 1 - 0 = 28.
  void caret_to_value(int index, int from_end = -1) {
    const RegEntry& e = entry(index);
    view().SetCaretCell(from_end < 0 ? e.value_start() : e.value_end() - 1 - from_end, e.row);
  }
  void type(const std::string& keys) {
    for (char c : keys) view().OnChar(c);
  }
  int slot_at(int index) { return view().GetCellAttr(entry(index).value_start(), entry(index).row) & kCellSlotMask; }
  int rw0_ = -1, rw1_ = -1, ccr_ = -1;
};

TEST_F(RegisterWindowTest, ShownRegistersFlowWithTheirNameAndValue) {
  EXPECT_EQ(entry(rw0_).text, "RW0:1234");
  EXPECT_EQ(entry(ccr_).text, "CCR:-------");
  // The entries follow the register table's order, not the order given to show_only. CCR takes 11
  // columns, RW0 starts at column 12 and RW1 at 21, which makes 29 characters.
  EXPECT_EQ(view().GetGridText(0, 0, 29), "CCR:------- RW0:1234 RW1:5678");
  EXPECT_FALSE(entry(index_of("A")).shown);
}

TEST_F(RegisterWindowTest, ChangedRegistersAreMarkedUntilARefreshReadsThemAgain) {
  ASSERT_EQ(write("RW0", 0x4321), 0);
  doc().Update({kEventRegisters, 0});
  EXPECT_TRUE(entry(rw0_).changed);
  EXPECT_FALSE(entry(rw1_).changed);
  EXPECT_EQ(slot_at(rw0_), kRegSlotChanged);
  EXPECT_EQ(slot_at(rw1_), kRegSlotPlain);
  // The host refreshes more than once after a stop: the same values
  // again keep the marks.
  doc().Update({kEventPc, 0});
  EXPECT_TRUE(entry(rw0_).changed);
  // The next step changes another register only.
  ASSERT_EQ(write("RW1", 0x8765), 0);
  doc().Update({kEventRegisters, 0});
  // Marks describe the latest change only: RW0 kept its value while RW1 got a new one, so the mark
  // moves from one to the other.
  EXPECT_FALSE(entry(rw0_).changed);
  EXPECT_TRUE(entry(rw1_).changed);
  EXPECT_EQ(slot_at(rw0_), kRegSlotPlain);
  // A register switched on is not marked on its first refresh.
  const int rw2 = index_of("RW2");
  // RW2 gets a new value while it is still hidden, so a comparison with an older reading would
  // mark it wrongly.
  ASSERT_EQ(write("RW2", 0x1111), 0);
  reg_set_shown(rw2, 1);
  doc().Update({kEventRegisters, 0});
  EXPECT_TRUE(entry(rw2).shown);
  EXPECT_FALSE(entry(rw2).changed);
  EXPECT_EQ(entry(rw2).text, "RW2:1111");
}

TEST_F(RegisterWindowTest, FourHexDigitsCommitAfterTheLastOneAndEscapeRestores) {
  caret_to_value(rw0_);
  type("F00");
  // Typing overwrites in place: F, 0 and 0 replace 1, 2 and 3, and the old 4 remains. The register
  // keeps 0x1234 until the last digit is typed.
  EXPECT_EQ(entry(rw0_).text, "RW0:F004");
  EXPECT_EQ(value_of("RW0"), 0x1234u);
  view().OnKey(RegKey::kEscape, false);
  EXPECT_EQ(entry(rw0_).text, "RW0:1234");
  EXPECT_EQ(view().edited(), -1);
  EXPECT_EQ(value_of("RW0"), 0x1234u);
  caret_to_value(rw0_);
  type("F000");
  EXPECT_EQ(value_of("RW0"), 0xF000u);
  EXPECT_EQ(entry(rw0_).text, "RW0:F000");
  EXPECT_TRUE(entry(rw0_).changed);
  // The caret went on to the next register's first digit.
  EXPECT_EQ(view().caret(), (GridPos{entry(rw1_).value_start(), entry(rw1_).row}));
}

TEST_F(RegisterWindowTest, ABlankInvertsABitAndAOneOnTheLastBitWrites) {
  caret_to_value(ccr_);
  type(" ");
  // The blank turns the first dash into its letter and moves the caret one place on. The register
  // is still 0, since only input on the last place writes.
  EXPECT_EQ(entry(ccr_).text, "CCR:I------");
  EXPECT_EQ(view().caret().column, entry(ccr_).value_start() + 1);
  EXPECT_EQ(value_of("CCR"), 0u);
  // Moving the caret within the value keeps the edit alive, so the bit inverted above is written
  // together with this one.
  caret_to_value(ccr_, 0);
  type("1");
  // The first of the seven places is 0x40 and the last 0x01, together 0x41. The mask limits the
  // comparison to the seven bits displayed.
  EXPECT_EQ(value_of("CCR") & 0x7F, 0x41u);
  EXPECT_EQ(entry(ccr_).text, "CCR:I-----C");
}

TEST_F(RegisterWindowTest, ARefreshCancelsAHalfTypedValue) {
  caret_to_value(rw1_);
  type("9");
  // Makes sure an edit is under way; otherwise the -1 expected after the refresh would prove
  // nothing.
  ASSERT_EQ(view().edited(), rw1_);
  doc().Update({kEventRegisters, 0});
  EXPECT_EQ(view().edited(), -1);
  EXPECT_FALSE(entry(rw1_).editing);
  EXPECT_EQ(entry(rw1_).text, "RW1:5678");
  EXPECT_EQ(value_of("RW1"), 0x5678u);
}

TEST_F(RegisterWindowTest, KeysMoveBetweenValuesAndOtherCharactersTypeNothing) {
  caret_to_value(rw0_);
  // "x" is no hexadecimal digit, so it does not even open an edit.
  type("x");
  EXPECT_EQ(view().edited(), -1);
  view().OnKey(RegKey::kTab, false);
  EXPECT_EQ(view().caret().column, entry(rw1_).value_start());
  // The second argument reverses Tab, which goes back from RW1 to RW0.
  view().OnKey(RegKey::kTab, true);
  EXPECT_EQ(view().caret().column, entry(rw0_).value_start());
  view().OnKey(RegKey::kLeft, false);
  // From the first digit, Left skips the name and the blank and lands on the last place of the
  // register before.
  EXPECT_EQ(view().caret().column, entry(ccr_).value_end() - 1);
  view().OnKey(RegKey::kHome, false);
  // Home goes to the start of the value, column 4 here, and not to the start of the row.
  EXPECT_EQ(view().caret().column, entry(ccr_).value_start());
  // A caret put on a name belongs to no value: Right goes on from the
  // current register to the next one's first digit.
  view().SetCaretCell(entry(rw0_).column, 0);
  view().OnKey(RegKey::kRight, false);
  EXPECT_EQ(view().caret().column, entry(rw0_).value_start());
  view().OnKey(RegKey::kRight, false);
  EXPECT_EQ(view().caret().column, entry(rw0_).value_start() + 1);
}

TEST_F(RegisterWindowTest, TheDumpNamesTheChangedRegisters) {
  ASSERT_EQ(write("RW1", 0x0001), 0);
  doc().Update({kEventRegisters, 0});
  DebWindowQuery q;
  q.code = kQueryDump;
  // The dump goes to the command window's output, so that is where its text is read.
  ASSERT_EQ(doc().Query(q), 1);
  CCmnDoc* command = DebKindHolder(kKindCommand)->FindDocument(nullptr);
  ASSERT_NE(command, nullptr);
  const std::string out = static_cast<CCmdDoc*>(command)->output_text();
  EXPECT_NE(out.find("CCR:------- RW0:1234 RW1:0001"), std::string::npos) << out;
  // The names of the changed registers close the dump; its last four characters are "RW1" and the
  // line end.
  EXPECT_EQ(out.substr(out.size() - 4), "RW1\n") << out;
}

TEST_F(RegisterWindowTest, UpdatesWithoutASessionAreNotDelivered) {
  const int before = view().refreshes();
  // Taken while the window is surely open. Ending the session may close it, so the pointer is used
  // below only if the holder still finds a document.
  CRegView* kept = &view();
  core_->EndSession();
  EXPECT_EQ(DebKindHolder(kRegisterKind)->Update({kEventRegisters, 0}), 1);
  if (DebKindHolder(kRegisterKind)->FindDocument(nullptr)) {
    EXPECT_EQ(kept->refreshes(), before);
  }
}

// The dialogs answer through the host: the window's commands reach the
// core's bodies, which apply what the answer left in them.
TEST_F(RegisterWindowTest, AnAnsweredSelectionChangesTheShownRegistersACancelNothing) {
  const int a = index_of("A");
  std::vector<int32_t> offered;
  host_.on_dialog = [&](ide::DialogRequest& d) {
    // Copied before the handler overwrites the flags, so that the checks see what the dialog was
    // opened with: one flag for each register, by index.
    offered = d.values;
    for (int32_t& v : d.values) v = 0;
    d.values[static_cast<size_t>(a)] = d.values[static_cast<size_t>(rw1_)] = 1;
    return ide::kAnswerCancel;
  };
  ASSERT_TRUE(doc().IsCommandEnabled(kCmdRegisterSelect));
  EXPECT_EQ(doc().OnCommand(kCmdRegisterSelect), 1);
  ASSERT_EQ(host_.dialogs, std::vector<std::string>{CViewRegSelectDlg::kName});
  ASSERT_EQ(offered.size(), static_cast<size_t>(reg_count()));
  EXPECT_EQ(offered[static_cast<size_t>(rw0_)], 1);
  EXPECT_EQ(offered[static_cast<size_t>(a)], 0);
  EXPECT_TRUE(entry(rw0_).shown) << "Cancel leaves the flags";

  // The handler is copied because the next assignment replaces it. The new one makes the same
  // changes through the copy, discards its Cancel and returns OK, so the two runs differ in the
  // answer alone.
  auto answer = host_.on_dialog;
  host_.on_dialog = [&](ide::DialogRequest& d) { return answer(d), ide::kAnswerOk; };
  doc().OnCommand(kCmdRegisterSelect);
  EXPECT_TRUE(entry(a).shown);
  EXPECT_FALSE(entry(rw0_).shown);
  EXPECT_FALSE(entry(ccr_).shown);
  EXPECT_FALSE(entry(a).changed) << "a register just switched on is not marked";
  // The name A is padded to three characters, so its value starts at position 4. With eight
  // digits, a blank and RW1's eight characters that makes 4 + 8 + 1 + 8 = 21.
  EXPECT_EQ(view().GetGridText(0, 0, 21), "  A:" + entry(a).text.substr(4) + " RW1:5678");
}

TEST_F(RegisterWindowTest, AnAnsweredEditStartsOnTheCaretsRegisterAndWritesIt) {
  caret_to_value(rw1_, 0);
  // One step left from the last digit stays inside RW1, so RW1 is still the current register when
  // the dialog opens.
  view().OnKey(RegKey::kLeft, false);
  ASSERT_EQ(view().current(), rw1_);
  std::vector<std::string> texts;
  int32_t line = -1;
  host_.on_dialog = [&](ide::DialogRequest& d) {
    // texts[0] is the value's field and the combo's lines follow it, so line n is texts[n + 1].
    // values[0] is the line selected.
    texts = d.texts;
    line = d.values.at(0);
    d.texts[0] = "ABCD";
    return ide::kAnswerOk;
  };
  EXPECT_EQ(doc().OnCommand(kCmdRegisterEdit), 1);
  ASSERT_EQ(host_.dialogs, std::vector<std::string>{CEditRegisterDlg::kName});
  ASSERT_GT(texts.size(), static_cast<size_t>(line + 1));
  EXPECT_EQ(texts[static_cast<size_t>(line) + 1], "RW1");
  EXPECT_NE(texts[0].find("5678"), std::string::npos) << texts[0];
  EXPECT_EQ(value_of("RW1"), 0xABCDu);
  EXPECT_EQ(entry(rw1_).text, "RW1:ABCD") << "every window was refreshed";
  EXPECT_TRUE(entry(rw1_).changed);
}

TEST_F(RegisterWindowTest, TheAnsweredLineChoosesTheRegisterWrittenALineOutsideTheComboDoesNot) {
  // A line outside the combo, 9999 or -1, leaves the register the dialog started on. That is CCR,
  // read in binary: "101" gives 5 and "11" gives 3. The results differ, so each case must have
  // made its own write.
  struct Case {
    const char* line_of;  // the register whose line is answered, or none
    int32_t line;
    const char* text;
    const char* written;
    uint32_t value;
  } cases[] = {{"RW1", 0, "1A", "RW1", 0x1A}, {nullptr, 9999, "101", "CCR", 5}, {nullptr, -1, "11", "CCR", 3}};
  for (const Case& c : cases) {
    int asked = 0;
    std::string offered;
    host_.on_dialog = [&](ide::DialogRequest& d) {
      // A second question means the first answer was refused.
      if (++asked > 1) return ide::kAnswerCancel;
      int32_t line = c.line;
      // The lines start at texts[1], so a name found at i is line i - 1. The loop is skipped when
      // the case names no register.
      for (size_t i = 1; c.line_of && i < d.texts.size(); ++i)
        if (d.texts[i] == c.line_of) line = static_cast<int32_t>(i - 1);
      offered = d.texts[0];
      d.values = {line};
      d.texts[0] = c.text;
      return ide::kAnswerOk;
    };
    // The dialog starts on the window's current register, the first
    // shown (CCR, in binary).
    DebCmdEditRegister(nullptr);
    EXPECT_EQ(value_of(c.written), c.value) << c.written << " " << c.line << " " << offered << box_texts();
    EXPECT_EQ(asked, 1);
  }
}

TEST_F(RegisterWindowTest, AnEditThatDoesNotEvaluateStaysOpenUntilCancelled) {
  int asked = 0;
  // "1+" lacks its second operand. The first OK is refused and the dialog asks again; the Cancel
  // then ends it, which makes two questions.
  host_.on_dialog = [&](ide::DialogRequest& d) {
    d.texts[0] = "1+";
    return ++asked == 1 ? ide::kAnswerOk : ide::kAnswerCancel;
  };
  DebCmdEditRegister(nullptr);
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(value_of("RW0"), 0x1234u);
  EXPECT_EQ(err_count(), 0) << "the message was shown";
}

TEST_F(RegisterWindowTest, AFlagRegisterIsEditedInBinary) {
  CEditRegisterDlg d;
  d.OnInitDialog();
  const auto at = std::find(d.names.begin(), d.names.end(), "CCR");
  ASSERT_NE(at, d.names.end());
  // The argument is a row of the dialog's own names, filled by OnInitDialog, so CCR's row is
  // searched for first.
  ASSERT_TRUE(d.OnRegisterChange(static_cast<int>(at - d.names.begin())));
  EXPECT_EQ(d.value.radix, 2);
}

TEST_F(RegisterWindowTest, AnAnsweredFontIsTheWindows) {
  // The answer carries the face in texts and the size in tenths in values, so 90 stands for a size
  // of 9.
  host_.on_dialog = [](ide::DialogRequest& d) {
    d.texts = {"Mono"};
    d.values = {90};
    return ide::kAnswerOk;
  };
  EXPECT_EQ(doc().OnCommand(35731), 1);
  EXPECT_EQ(host_.dialogs, std::vector<std::string>{"CFontDialog"});
  EXPECT_EQ(doc().font_tenths(), 90);
  EXPECT_EQ(doc().font_face(), "Mono");
}

TEST(RegisterSelectDialog, AddDoesNotDuplicateDeleteGoesBottomUpResetTakesTheDefaults) {
  CViewRegSelectDlg d;
  d.show.assign(4, 0);
  d.listed_rows = {0, 1, 2};
  // Row 0 is given twice but added once, so two registers are shown and not three.
  d.OnAdd({0, 2, 0});
  EXPECT_EQ(d.show, (std::vector<uint8_t>{1, 0, 1, 0}));
  EXPECT_EQ(d.shown.size(), 2u);
  d.OnAdd({2});
  EXPECT_EQ(d.shown.size(), 2u);
  // Rows shift up when one above them goes. Deleting row 0 first would leave a single row and put
  // row 1 past the end; from the bottom up both numbers stay valid.
  d.OnDelete({0, 1});
  EXPECT_TRUE(d.shown.empty());
  EXPECT_EQ(d.show, (std::vector<uint8_t>(4, 0)));
  d.OnReset();
  // Only a default of exactly 1 counts as shown; any other value gives 0.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(d.show[static_cast<size_t>(i)], reg_get_shown_default(i) == 1 ? 1 : 0) << i;
}

}  // namespace

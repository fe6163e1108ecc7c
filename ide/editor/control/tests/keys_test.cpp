/*
 * Feeds keys and characters to a control and checks the text, caret, undo records and events that
 * follow. A table covers keys whose effect shows in one step; separate tests cover what needs
 * several steps, such as undo grouping, read-only mode, cancelled keys and help. Work that the
 * control posts to itself happens only when a test calls RunPosted, so a test can also look at the
 * state in between.
 */
#include "ide/editor/control/tests/control_fixture.h"

#include "common/ui/model/help.h"
#include "ide/editor/control/control_strings.h"

namespace uxo_test {
namespace {

using uxo::KeyRecord;

// A letter's key code is its capital letter, whatever the case of the text typed with it.
KeyRecord K(int vk, bool ctrl = false, bool shift = false) { return KeyRecord{vk, ctrl, shift}; }
uint32_t Records(const uxo::EditorControl& c) {
  return static_cast<uint32_t>(c.engine().stacks().chain(uxo::UndoStacks::Which::kUndo).count());
}

struct KeyCase {
  const char* name;
  std::string before;  // "|" the caret, "[" "]" a selection
  KeyRecord key;
  std::string typed;  // the key's text
  std::string after;
  uint32_t records;           // undo records afterwards
  std::vector<std::string> events;
  bool overwrite = false;
  bool auto_indent = false;
};

// Joins the shared fixture with gtest's parameter interface, so every row gets a freshly built
// control.
class KeyTable : public ControlTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyTable, KeyGivesTextCaretRecordsAndEvents) {
  const KeyCase& c = GetParam();
  Set(c.before);
  if (c.overwrite) control.engine().SetInsertMode(false);
  control.SetAutoIndent(c.auto_indent);
  // Drops whatever the preparation fired, so that the row's list holds the key's own events.
  sink.events.clear();
  control.Key(c.key, c.typed);
  // The automatic indentation is posted and not done within the key, so without this call the
  // indenting rows would end right after the line break.
  control.RunPosted();
  EXPECT_EQ(Marked(), c.after);
  EXPECT_EQ(Records(control), c.records);
  EXPECT_EQ(sink.events, c.events);
}

const std::vector<std::string> kChange{"Change"};

// In the first indenting row the break, the tab and the two spaces fire one Change each, four in
// all, yet make a single undo record. In the second the caret stands right after the tab, so only
// the tab is repeated and two events come. The double-byte literal is split before "b" because the
// hex escape would otherwise take the b as a further digit. The last argument names each test
// after its row, so row names must be unique and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyTable,
    ::testing::Values(
        KeyCase{"OverwriteTakesBothBytesOfADoubleByteCharacter", "a|\x82\xa0" "b", K('X'), "x", "ax|b", 1, kChange,
                true},
        KeyCase{"OverwriteAtALineEndInserts", "ab|\r\ncd", K('X'), "x", "abx|\r\ncd", 1, kChange, true},
        KeyCase{"HomeGoesToTheLogicalLineStart", "  ab|c", K(uxo::kVkHome), "", "|  abc", 0, {}},
        KeyCase{"EndGoesToTheLogicalLineEnd", "a|bc\r\nd", K(uxo::kVkEnd), "", "abc|\r\nd", 0, {}},
        KeyCase{"CtrlBackspaceCutsToTheLineStartAsOneStep", "x\r\nabc|def", K(uxo::kVkBack, true), "",
                "x\r\n|def", 1, kChange},
        KeyCase{"CtrlDeleteCutsToTheLineEnd", "abc|def\r\nx", K(uxo::kVkDelete, true), "", "abc|\r\nx", 1, kChange},
        KeyCase{"CtrlYDoesNothing", "ab|", K('Y', true), "", "ab|", 0, {}},
        KeyCase{"CtrlShiftLeftIsConsumed", "ab cd|", K(uxo::kVkLeft, true, true), "", "ab cd|", 0, {}},
        KeyCase{"CtrlShiftJStartsANewLine", "ab|", K('J', true, true), "", "ab\r\n|", 1, kChange},
        KeyCase{"CtrlMStartsANewLine", "ab|cd", K('M', true), "", "ab\r\n|cd", 1, kChange},
        KeyCase{"AutoIndentKeepsTabAndSpacesAfterTheWord", "\t  word|", K(uxo::kVkReturn), "\r",
                "\t  word\r\n\t  |", 1, {"Change", "Change", "Change", "Change"}, false, true},
        KeyCase{"AutoIndentRightAfterTheTabKeepsTheTab", "\t|  word", K(uxo::kVkReturn), "\r", "\t\r\n\t|  word", 1,
                {"Change", "Change"}, false, true},
        KeyCase{"DeleteAtTheEndChangesNothing", "ab|", K(uxo::kVkDelete), "", "ab|", 0, {}},
        KeyCase{"DeleteOfABreakJoinsTheLines", "ab|\r\ncd", K(uxo::kVkDelete), "", "ab|cd", 1, kChange},
        KeyCase{"BackspaceAtTheTextStartDoesNothing", "|ab", K(uxo::kVkBack), "\b", "|ab", 0, {}},
        KeyCase{"TypingOverASelectionReplacesIt", "a[bc]d", K('X'), "x", "ax|d", 1, kChange},
        KeyCase{"ShiftRightExtendsTheSelection", "a|bc", K(uxo::kVkRight, false, true), "", "a[b]c", 0, {}},
        KeyCase{"CtrlRightStepsOverAWord", "|ab cd", K(uxo::kVkRight, true), "", "ab |cd", 0, {}},
        KeyCase{"CtrlAIsSelectAll", "a|b", K('A', true), "", "[ab]", 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ControlTest, HomeOnAWrappedLinesSecondDisplayLineGoesToTheLogicalStart) {
  const std::string line(1500, 'a');
  control.engine().ResetText("x\r\n" + line);
  control.SelectionFromView(3 + 1200, 3 + 1200);
  ASSERT_EQ(control.engine().store().LineFromChar(3 + 1200), 2);
  control.Key(K(uxo::kVkHome), "");
  EXPECT_EQ(control.GetCaretPos(), 3);
  control.SelectionFromView(3 + 1200, 3 + 1200);
  control.Key(K(uxo::kVkEnd), "");
  EXPECT_EQ(control.GetCaretPos(), 3 + 1500);
}

TEST_F(ControlTest, TypedCharactersAndBackspacesGroupIntoOneUndoStepEach) {
  Set("|");
  // The key code is made from the letter, so 'b' gives 'B', while the typed text stays in lower
  // case.
  for (char c : std::string("abc")) control.Key(K(c - 'a' + 'A'), std::string(1, c));
  EXPECT_EQ(Records(control), 1u);
  control.Key(K(uxo::kVkBack), "\b");
  control.Key(K(uxo::kVkBack), "\b");
  EXPECT_EQ(Marked(), "a|");
  // The three letters share one record and the two backspaces a second one. The first undo
  // therefore brings back "abc" and the next empties the text.
  EXPECT_EQ(Records(control), 2u);
  control.Key(K('Z', true), "");  // Ctrl+Z once
  EXPECT_EQ(control.GetText(), "abc");
  control.Key(K('Z', true), "");
  EXPECT_EQ(control.GetText(), "");
  EXPECT_EQ(control.Redo(), uxo::kTrue);
  EXPECT_EQ(control.GetText(), "abc");
}

TEST_F(ControlTest, ReadOnlyDropsPasteButCopies) {
  Set("[ab]c");
  control.SetRDOnly(1);
  window.clipboard = "zz";
  control.Key(K('V', true), "");
  EXPECT_EQ(control.GetText(), "abc");
  // Emptied first, so that the "ab" found afterwards can only come from the copy.
  window.clipboard.reset();
  control.Key(K('C', true), "");
  EXPECT_EQ(window.clipboard, "ab");
  control.Key(K('X'), "x");
  EXPECT_EQ(control.GetText(), "abc");
}

// The edit itself stands although its record doesn't fit. What is lost is the history, and the
// edit state says that the unchanged text can't be reached by undo any more.
TEST_F(ControlTest, AStackTooSmallForARecordEmptiesTheHistoryWithMessage1473) {
  control.SetUndoRedoStackSize(20);
  Set("ab|");
  control.Key(K('X'), "x");
  EXPECT_EQ(control.GetText(), "abx");
  EXPECT_EQ(control.UndoSts(), uxo::kFalse);
  EXPECT_EQ(control.engine().edit_state(), uxo::EditState::kChangedUnreachable);
  EXPECT_EQ(MessageNumbers(), std::vector<int>{1473});
}

TEST_F(ControlTest, InsertTwiceFiresOverwriteThenInsertAndEmptiesTheHistory) {
  Set("ab|");
  control.Key(K('X'), "x");
  // Makes sure there is a history to lose before Insert is pressed.
  ASSERT_EQ(control.UndoSts(), uxo::kTrue);
  sink.events.clear();
  control.Key(K(uxo::kVkInsert), "");
  EXPECT_EQ(control.UndoSts(), uxo::kFalse);
  control.Key(K(uxo::kVkInsert), "");
  EXPECT_EQ(sink.events, (std::vector<std::string>{"InsChange 0", "InsChange 1"}));
}

TEST_F(ControlTest, AKeyTheHostCancelsDoesNotReachTheText) {
  Set("ab|");
  sink.cancel_key = uxo::kVkDelete;
  // Delete at the end of the text would change nothing anyway. At the start it would remove "a",
  // so an unchanged text shows that the cancel worked.
  control.SelectionFromView(0, 0);
  control.Key(K(uxo::kVkDelete), "");
  EXPECT_EQ(control.GetText(), "ab");
  sink.cancel_key = uxo::kVkRight;
  control.Key(K(uxo::kVkRight), "");
  EXPECT_EQ(control.GetCaretPos(), 0);
}

// Return inserts the break at once and posts the indentation. A key that comes in between is
// dropped and not kept for later, so no x turns up after the posted work has run.
TEST_F(ControlTest, KeysWaitWhileAnIndentationIsPending) {
  Set("  ab|");
  control.SetAutoIndent(1);
  control.Key(K(uxo::kVkReturn), "\r");
  control.Key(K('X'), "x");  // lost: the indentation is still to come
  control.RunPosted();
  EXPECT_EQ(Marked(), "  ab\r\n  |");
}

// F1 asks help only while the host switched it on, at the editor's keyword
// in the host's help file, else the built-in one.
TEST_F(ControlTest, F1AsksHelpAtTheEditorsKeywordWhenSwitchedOn) {
  Set("ab|");
  const auto language = control.engine().language();
  // Leaves a known request behind, so that finding it unchanged after F1 shows that no help was
  // asked for.
  ui::request_help({ui::HelpRequest::Kind::kContents, "none asked", 0});
  control.Key(K(uxo::kVkF1), "");
  EXPECT_EQ(ui::last_help_request().file, "none asked");
  control.DispHelp(1);
  control.Key(K(uxo::kVkF1), "");
  EXPECT_EQ(ui::last_help_request().kind, ui::HelpRequest::Kind::kKeyword);
  EXPECT_EQ(ui::last_help_request().keyword, uxo::ControlText(1453, language));
  EXPECT_EQ(ui::last_help_request().file, "UxoEdJ.hlp");
  control.HelpFileName("/opt/host/host.hlp");
  control.Key(K(uxo::kVkF1), "");
  EXPECT_EQ(ui::last_help_request().file, "/opt/host/host.hlp");
  control.HelpFileName("");
  EXPECT_EQ(Marked(), "ab|") << "F1 goes on as any other key and types nothing";
}

// A program may send a line end as two characters. The carriage return already inserts the full
// break, so the line feed must not add a second one.
TEST_F(ControlTest, ALineFeedAfterAProgramsCarriageReturnIsDropped) {
  Set("|");
  control.Char("\r", false);
  control.Char("\n", false);
  EXPECT_EQ(Marked(), "\r\n|");
}

}  // namespace
}  // namespace uxo_test

namespace uxo_test {
namespace {

// The stock KeyPress comes with the characters that go on to the text's
// own handling; a character the control drops, or Backspace that clears a
// selection, fires none.
TEST_F(ControlTest, KeyPressComesOnlyWithTheCharactersThatGoOn) {
  struct PressSink : RecordingSink {
    void KeyPress(int16_t& c) override { presses.push_back(c); }
    std::vector<int> presses;
  } presses;
  control.set_sink(&presses);
  struct Row {
    const char* name;
    const char* before;
    const char* ch;
    bool from_key;
    const char* after;
    std::vector<int> fired;
  } rows[] = {
      {"a letter", "a|b", "x", true, "ax|b", {'x'}},
      {"Backspace over a selection", "a[bc]d", "\b", true, "a|d", {}},
      {"Backspace at the caret", "ab|c", "\b", true, "a|c", {8}},
      {"a program's line feed after its carriage return", "ab\r\n|", "\n", false, "ab\r\n|", {}},
  };
  for (const Row& r : rows) {
    Set(r.before);
    // The control has to have just received a carriage return for the line feed to be dropped.
    // That call also adds a break, so the row's text is set again; the KeyPress it may fire is
    // cleared below.
    if (r.ch[0] == '\n') control.Char("\r", false), Set(r.before);
    presses.presses.clear();
    control.Char(r.ch, r.from_key);
    EXPECT_EQ(Marked(), r.after) << r.name;
    EXPECT_EQ(presses.presses, r.fired) << r.name;
  }
  // Delete: the stock KeyDown at the caret, none over a selection.
  sink.cancel_key = uxo::kVkDelete;
  // Puts the fixture's sink back, since the control outlives the local one.
  control.set_sink(&sink);
  Set("a[bc]d");
  control.Key(uxo::KeyRecord{uxo::kVkDelete}, "");
  EXPECT_EQ(Marked(), "a|d") << "the host cannot cancel the Clear";
  // Now there is only a caret, with "d" still after it, so a Delete that got through would leave
  // "a|".
  control.Key(uxo::KeyRecord{uxo::kVkDelete}, "");
  EXPECT_EQ(Marked(), "a|d") << "the host cancels the key";
}

}  // namespace
}  // namespace uxo_test

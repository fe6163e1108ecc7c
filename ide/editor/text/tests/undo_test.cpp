/*
 * Sends keys, pastes and selections to the engine, then compares the text, the undo and redo
 * chains and the edit state. Consecutive typing or deleting at one caret grows a single record,
 * and moving the caret closes it. An undone change can be redone until the next edit. Records are
 * charged by their bytes against a capacity, so several tests choose sizes at which a record is
 * dropped or does not fit, after which the loaded text can no longer be reached by undoing.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "ide/editor/text/tests/engine_fixture.h"

namespace uxo {
namespace {

using Which = UndoStacks::Which;

class UndoTest : public uxo_test::EngineTest {
 protected:
  size_t Records(Which w) const { return engine.stacks().chain(w).count(); }
  UndoRecord Last(Which w) const { return engine.stacks().ReadLast(w); }
  void Selection(int32_t s, int32_t e) const {
    int32_t a, b;
    engine.GetSel(a, b);
    EXPECT_EQ(a, s);
    EXPECT_EQ(b, e);
  }
};

TEST_F(UndoTest, ALongTypingRunUndoesAndRedoesWhole) {
  // Lines typed at the top of a text, Enter among them, as one record.
  std::string text;
  for (int i = 0; i < 2000; ++i) text += "line " + std::to_string(i) + "\r\n";
  SetText(text);
  // The run adds 29509 letters and 491 breaks, 30491 bytes in all, well within this 1 MiB, so
  // capacity cannot split or drop the record.
  engine.SetUndoRedoStackSize(size_t{1} << 20);
  std::string typed;
  for (int i = 0; i < 30000; ++i) {
    if (i % 61 == 60) {
      engine.KeyEnter();
      typed += "\r\n";
    } else {
      const char c = static_cast<char>('a' + i % 26);
      engine.TypeChar(std::string(1, c));
      typed += c;
    }
  }
  EXPECT_EQ(Text(), typed + text);
  // Enter does not close the group: letters and breaks share one record, which a single Undo then
  // takes back.
  EXPECT_EQ(Records(Which::kUndo), 1u);
  ExpectConsistent();
  EXPECT_TRUE(engine.Undo());
  EXPECT_FALSE(engine.UndoSts());
  EXPECT_EQ(Text(), text);
  ExpectConsistent();
  EXPECT_TRUE(engine.Redo());
  EXPECT_EQ(Text(), typed + text);
  ExpectConsistent();
}

TEST_F(UndoTest, TypingGroupsUntilTheCaretMoves) {
  SetText("");
  Type("abc");
  EXPECT_EQ(Records(Which::kUndo), 1u);
  // The record in its byte layout: 22 bytes and the three typed ones.
  const RecordChain& chain = engine.stacks().chain(Which::kUndo);
  // The fields are copied out with memcpy because the chain is a plain byte buffer with no promise
  // of alignment.
  const uint8_t* p = chain.data();
  uint32_t fields[5];
  std::memcpy(fields, p, sizeof fields);
  EXPECT_EQ(fields[0], 25u);
  EXPECT_EQ(std::vector<uint32_t>(fields + 1, fields + 5), (std::vector<uint32_t>{0, 0, 0, 3}));
  // After five 4-byte fields come the old text and the new text, each ended by a zero byte. The
  // old one is empty here, so the bytes are a zero, "abc" and a zero: 20 + 1 + 4 = 25.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(p + 20), 5), std::string("\0abc\0", 5));
  EXPECT_TRUE(engine.Undo());
  EXPECT_EQ(Text(), "");
  EXPECT_TRUE(engine.Redo());
  EXPECT_EQ(Text(), "abc");

  SetText("");
  Type("ab");
  // The caret leaves and returns to the same offset. That alone closes the group, although "c"
  // directly continues "ab".
  Sel(0, 0);
  Sel(2, 2);
  Type("c");
  EXPECT_EQ(Records(Which::kUndo), 2u);
  engine.Undo();
  EXPECT_EQ(Text(), "ab");
  engine.Undo();
  EXPECT_EQ(Text(), "");
}

TEST_F(UndoTest, BackspacesAndDeletesAtOneCaretAreOneStep) {
  SetText("0123456789");
  Sel(5, 5);
  for (int i = 0; i < 3; ++i) engine.KeyBackspace();
  engine.KeyDelete();
  engine.KeyDelete();
  EXPECT_EQ(Text(), "01789");
  ASSERT_EQ(Records(Which::kUndo), 1u);
  // Backspaces take 4, 3 and 2 and extend the record at its front; deletes then take 5 and 6 and
  // extend it at its end.
  EXPECT_EQ(Last(Which::kUndo).old_text, "23456");
  EXPECT_TRUE(engine.Undo());
  EXPECT_EQ(Text(), "0123456789");
  Selection(2, 7);

  // Line breaks go whole; at the start of a wrapped display line the
  // last character of the line it continues goes, a pair whole.
  SetText("ab\r\ncd");
  Sel(4, 4);
  engine.KeyBackspace();
  EXPECT_EQ(Text(), "abcd");
  engine.KeyDelete();
  EXPECT_EQ(Text(), "abd");
  SetText(std::string(1022, 'x') + "\x88\x9f" + "yz");
  // The 1022 letters and the pair fill exactly 1024 bytes, so "yz" starts a wrapped display line
  // and the caret stands at its start with no break before it.
  Sel(1024, 1024);
  engine.KeyBackspace();
  EXPECT_EQ(Text(), std::string(1022, 'x') + "yz");
  ExpectConsistent();
}

TEST_F(UndoTest, UndoingAPasteRestoresAndSelects) {
  SetText("hello world");
  Sel(6, 11);
  engine.Paste("there\nfolks");
  EXPECT_EQ(Text(), "hello there\r\nfolks");
  EXPECT_TRUE(engine.Undo());
  EXPECT_EQ(Text(), "hello world");
  Selection(6, 11);
  EXPECT_TRUE(engine.Redo());
  EXPECT_EQ(Text(), "hello there\r\nfolks");
  // The pasted LF became CR LF, so the text is 12 bytes long and the selection runs from 6 to 18.
  Selection(6, 18);
  // A new edit after an undo empties the redo stack.
  engine.Undo();
  Type("!");
  EXPECT_FALSE(engine.RedoSts());
}

TEST_F(UndoTest, CapacityCountsTheRecordBytes) {
  SetText("");
  engine.SetUndoRedoStackSize(30);
  Type("x");
  // 22 bytes of overhead and one typed byte.
  EXPECT_EQ(engine.stacks().chain(Which::kUndo).used(), 23u);
  engine.Paste("0123456789");  // 32 bytes and the terminator: 36
  EXPECT_EQ(Text(), "x0123456789") << "the change happens, unrecorded";
  // The record of "x" is gone as well: undoing it across an unrecorded change could hit the wrong
  // bytes.
  EXPECT_FALSE(engine.UndoSts());
  EXPECT_FALSE(engine.RedoSts());
  EXPECT_EQ(engine.edit_state(), EditState::kChangedUnreachable);
  ASSERT_EQ(host.numbers(), std::vector<int>{1473});
  EXPECT_EQ(host.messages[0].icon, ui::Icon::kInformation);

  engine.SetUndoRedoStackSize(2);
  // A request below 4 bytes is raised to 4, for both stacks.
  EXPECT_EQ(engine.GetUndoRedoStackSize(), 4u);
  EXPECT_EQ(engine.stacks().capacity(Which::kUndo), 4u);
  EXPECT_EQ(engine.stacks().capacity(Which::kRedo), 4u);
  Type("y");  // no record fits: typing too is unrecorded
  EXPECT_EQ(host.numbers(), (std::vector<int>{1473, 1473}));
  EXPECT_EQ(Text(), "x0123456789y");

  // A stack no allocation can hold keeps the old one and says which.
  engine.SetUndoRedoStackSize(size_t{3} << 30);
  // Two messages came from the edits that did not fit and two from this call; the one for the undo
  // stack is the first of the new pair.
  ASSERT_EQ(host.messages.size(), 4u);
  EXPECT_EQ(host.messages[2].text, "The stack for Undo could not be allocated. (3221225472 bytes)");
  EXPECT_EQ(engine.stacks().capacity(Which::kUndo), 4u);
}

TEST_F(UndoTest, EditStateTellsWhetherTheLoadedTextIsReachable) {
  SetText("base");
  EXPECT_EQ(engine.edit_state(), EditState::kAsLoaded);
  Sel(4, 4);
  Type("x");
  EXPECT_EQ(engine.edit_state(), EditState::kChangedReachable);
  engine.Undo();
  EXPECT_EQ(engine.edit_state(), EditState::kAsLoaded);
  engine.Redo();
  EXPECT_EQ(engine.edit_state(), EditState::kChangedReachable);

  // Once a record had to be dropped, undoing everything leaves state 2.
  SetText("base");
  engine.SetUndoRedoStackSize(60);
  for (int i = 0; i < 4; ++i) {
    Sel(0, 0);
    engine.SetSelText("ab");  // 24-byte records: the third drops the first
  }
  EXPECT_EQ(engine.edit_state(), EditState::kChangedUnreachable);
  // Undoes what is left until Undo returns false. The records of the earliest insertions were
  // dropped, so their text stays and "base" is not reached.
  while (engine.Undo()) {
  }
  EXPECT_EQ(engine.edit_state(), EditState::kChangedUnreachable);
}

TEST_F(UndoTest, OverwriteModeAndItsSwitch) {
  SetText("a\x88\x9f" "b");
  Sel(0, 0);
  Type("z");
  engine.SetInsertMode(false);
  EXPECT_FALSE(engine.UndoSts()) << "leaving insert mode empties the history";
  Sel(2, 2);
  Type("q");
  EXPECT_EQ(Text(), "zaqb") << "both bytes of the pair are overwritten";
  Sel(4, 4);
  Type("!");
  EXPECT_EQ(Text(), "zaqb!") << "at the end of the line it inserts";
  // Going back to insert mode keeps the history, unlike leaving it.
  engine.SetInsertMode(true);
  EXPECT_TRUE(engine.UndoSts());
}

TEST_F(UndoTest, EnterAndItsIndentationGroupWithTyping) {
  SetText("\t  word");
  Sel(7, 7);
  engine.KeyEnter(true);
  EXPECT_EQ(Text(), "\t  word\r\n\t  ");
  Type("x");
  ASSERT_EQ(Records(Which::kUndo), 1u);
  EXPECT_EQ(Last(Which::kUndo).new_text, "\r\n\t  x");
  engine.Undo();
  EXPECT_EQ(Text(), "\t  word");
  Sel(1, 1);
  engine.KeyEnter(true);
  // Only the tab left of the caret is copied. The two blanks on the new line are the rest of the
  // split line.
  EXPECT_EQ(Text(), "\t\r\n\t  word") << "the part left of the caret";

  SetText("keep this line");
  Sel(10, 10);
  engine.KeyCtrlBackspace();
  // Everything from the line start to the caret goes, not just one word.
  EXPECT_EQ(Text(), "line");
  engine.Undo();
  EXPECT_EQ(Text(), "keep this line");
}

TEST_F(UndoTest, EmptyingAndFailures) {
  SetText("abc");
  Sel(3, 3);
  Type("d");
  engine.EmptyUndoBuffer();
  EXPECT_FALSE(engine.UndoSts());
  EXPECT_EQ(engine.edit_state(), EditState::kChangedUnreachable);
  // With the group closed, the next typed character cannot join a record that no longer exists.
  EXPECT_EQ(engine.grouping(), Grouping::kClosed);
  EXPECT_FALSE(engine.Undo());
  // A read-only text takes no keys.
  engine.set_read_only(true);
  Type("e");
  engine.KeyBackspace();
  EXPECT_EQ(Text(), "abcd");
}

}  // namespace
}  // namespace uxo

// The disassembly window over a fake target: rows and their flags,
// scrolling over the lines shown (never decoding backwards), the wrap at
// the end of the address space, memory that changed under the window,
// the requests that show and follow an address, the dump, margin clicks
// and drops.
#include <gtest/gtest.h>

#include "debugger/core/dialogs/back_trace_frame.h"
#include "debugger/core/dialogs/dialog_set.h"
#include "debugger/core/object/core.h"
#include "debugger/core/windows/window_list.h"
#include "debugger/engine/errors.h"
#include "debugger/windows/main/command/command_doc.h"
#include "debugger/windows/main/disasm/disasm_doc.h"
#include "debugger/windows/main/source/source_doc.h"
#include "debugger/windows/main/source/source_holder.h"
#include "debugger/windows/main/source/source_services.h"
#include "debugger/windows/main/tests/source_fake.h"
#include "debugger/windows/main/tests/disasm_fake_target.h"
#include "debugger/windows/main/tests/windows_fixture.h"

namespace {

using fixture::FakeDisasmTarget;
using fixture::WindowsFixture;

// The cell size in pixels and the rows that fit. Mouse positions in the tests are built from
// these, so the view must be sized with the same numbers.
inline constexpr int kCharWidth = 8, kLineHeight = 16, kRows = 10;

class DisasmWindowTest : public WindowsFixture {
 protected:
  void SetUp() override {
    // Set before the base class starts the session, so a window that opens later finds this screen
    // size. TearDown clears it again because it is static and would outlast the fixture.
    CDAsmDoc::SetScreenCells([] { return std::pair{59, kRows}; });  // a 60 x 11 grid
    WindowsFixture::SetUp();
    target_ = std::make_unique<FakeDisasmTarget>();
    target_->pc = 0x1000;
  }
  void TearDown() override {
    CDAsmDoc::SetScreenCells(nullptr);
    WindowsFixture::TearDown();
    target_.reset();
  }
  // Opens the window at the address as request 26 does, ten rows high.
  CDAsmDoc* open_at(uint32_t address) {
    // Works as a way to open the window, not to move it: a request that jumps an open window to an
    // address out of sight answers 0, which would be returned as null here. The width is four
    // margin columns and forty of text, 44 * 8 = 352 pixels.
    DebWindowRequest r;
    r.kind = kDisasmFollowAddress;
    r.value = static_cast<int32_t>(address);
    if (holder()->Request(r) != 1) return nullptr;
    CDAsmDoc* d = doc();
    if (d) d->view().Resize((4 + 40) * kCharWidth, kRows * kLineHeight);
    return d;
  }
  CDAsmWindowKind* holder() { return static_cast<CDAsmWindowKind*>(DebKindHolder(kDisasmKind)); }
  // Null until a window is open. Several tests rely on this to show that nothing was opened, and
  // view() may be called only once it is not null.
  CDAsmDoc* doc() { return static_cast<CDAsmDoc*>(holder()->FindDocument(nullptr)); }
  CDAsmView& view() { return doc()->view(); }
  std::string row(int n) {
    // Cuts the padding at the end of the row. In a blank row find_last_not_of gives npos, and npos
    // + 1 wraps to 0, so the result is an empty string.
    std::string s = view().GetGridText(0, n, view().columns());
    return s.substr(0, s.find_last_not_of(' ') + 1);
  }
  std::string command_output() {
    CCmnDoc* d = DebKindHolder(kKindCommand)->FindDocument(nullptr);
    return d ? static_cast<CCmdDoc*>(d)->output_text() : std::string();
  }
  std::unique_ptr<FakeDisasmTarget> target_;
};

TEST_F(DisasmWindowTest, RowsShowAddressBytesAndTextWithTheirFlags) {
  target_->memory[0x1000] = 0x01;  // two bytes
  target_->memory[0x1001] = 0xAB;
  target_->memory[0x1002] = 0x03;  // four bytes
  // The two-byte and the four-byte instruction put the rows at 0x1000, 0x1002, 0x1006 and 0x1007,
  // so these breaks belong to rows 2 and 3. In the fake's map -1 is a disabled break and 1 an
  // enabled one.
  target_->breaks[0x1006] = -1;
  target_->breaks[0x1007] = 1;
  ASSERT_NE(open_at(0x1000), nullptr);
  EXPECT_EQ(row(0), "001000: 01AB             OP01");
  EXPECT_EQ(row(1), "001002: 03000000         OP03");
  EXPECT_EQ(view().row_flags(0), kLineInstruction | kLinePc);
  EXPECT_EQ(view().GetCellAttr(0, 0) & kCellSlotMask, kSlotPc);
  EXPECT_EQ(view().row_flags(2), kLineInstruction | kLineBreakDisabled);
  EXPECT_EQ(view().row_flags(3), kLineInstruction | kLineBreak);
  // A break sets a row flag but leaves the text in the plain slot, unlike the program counter's
  // row.
  EXPECT_EQ(view().GetCellAttr(0, 3) & kCellSlotMask, kSlotPlain);
  EXPECT_TRUE(view().pc_shown());
  // One row more than fits is formatted, for the partly shown one.
  EXPECT_EQ(view().formatted_rows(), kRows + 1);
}

// The trace window as the back-trace mark asks it: its display mode and
// the address of the record its back trace selects.
class FakeTraceKind : public CDebWindowKind {
 public:
  explicit FakeTraceKind(int32_t id) : CDebWindowKind(id) {}
  int Update(const DebWindowUpdate&) override { return 1; }
  void Close(const std::string&) override {}
  int Query(DebWindowQuery& q) override {
    if (q.code == kQueryTraceMode) return q.value = mode(), 1;
    if (q.code != kQueryTraceFrameAddress) return 0;
    // With the window at 0x1000 and one-byte lines this is row 2, the row where the test looks for
    // the mark.
    q.address = 0x1002;
    return 1;
  }
  static int& mode() {
    static int m = 0;
    return m;
  }
};

TEST_F(DisasmWindowTest, TheBackTraceFrameIsMarkedOnlyWhileItsDialogIsOpen) {
  DebRegisterWindowKind(kKindTrace, [](int32_t id) { return std::make_unique<FakeTraceKind>(id); });
  core_->window_list().DestroyKinds();
  core_->window_list().CreateKinds();
  ASSERT_TRUE(DebDialogSet().created());
  // A reference to the dialog set's own word. Writing it makes the dialog count as open without
  // showing it, and it has to go back to 0 at the end because the set is not part of the fixture.
  int& open = DebDialogSet().open_word(CDebDialogSet::kBackTrace);
  struct Case {
    int open, mode;
    // The mark needs both an open dialog and a fitting trace mode. Mode 1 with the dialog open
    // shows it, modes 4 and 6 do not, and mode 1 with the dialog closed does not either.
    bool marked;
  } cases[] = {{1, 1, true}, {1, 4, false}, {1, 6, false}, {0, 1, false}};
  ASSERT_NE(open_at(0x1000), nullptr);
  for (const Case& c : cases) {
    open = c.open;
    FakeTraceKind::mode() = c.mode;
    // The row flags are worked out during a refresh, so a changed word or mode shows up only after
    // this call.
    view().Refresh();
    EXPECT_EQ((view().row_flags(2) & kLineBackTrace) != 0, c.marked) << c.open << " " << c.mode;
    EXPECT_EQ(view().GetCellAttr(0, 2) & kCellSlotMask, c.marked ? kSlotBackTrace : kSlotPlain);
    EXPECT_EQ(view().row_flags(1) & kLineBackTrace, 0);
  }
  open = 0;
  DebRegisterWindowKind(kKindTrace, nullptr);
}

TEST_F(DisasmWindowTest, ASourceWindowsAddressArgumentOpensAndMovesTheWindowALineAloneDoesNot) {
  // What a source window that cannot show a position hands on: its open
  // argument with the address (kind bit 4).
  ASSERT_EQ(doc(), nullptr);
  EXPECT_EQ(DebSourceServices().ShowInDisassembly(0x1234), 1);
  ASSERT_NE(doc(), nullptr);
  EXPECT_EQ(view().top_address(), 0x1234u);
  DebWindowRequest r;
  r.kind = 2;
  r.start = 4;
  r.value = 0x2000;
  // The window is already open, so this request moves it where the first one opened it. The line
  // request below answers 0 and must leave the anchor at 0x2000.
  EXPECT_EQ(holder()->Request(r), 1);
  EXPECT_EQ(view().anchor_address(), 0x2000u);
  r.start = 2;  // a line without its file: no address to show
  r.value = 5;
  EXPECT_EQ(holder()->Request(r), 0);
  EXPECT_EQ(view().anchor_address(), 0x2000u);
}

// Source services whose file is never found and whose hand-over to the
// disassembly window is the engine's own.
class UnfoundSource : public fixture::FakeSourceServices {
 public:
  explicit UnfoundSource(SourceServices& engine) : engine_(engine) {}
  int ShowInDisassembly(uint32_t address) override {
    // The fake records the address for the test's last check, and the engine's services then open
    // the real window.
    FakeSourceServices::ShowInDisassembly(address);
    return engine_.ShowInDisassembly(address);
  }

 private:
  SourceServices& engine_;
};

TEST_F(DisasmWindowTest, APendingLineOfAnUnfoundSourceShowsItsCodeAndALineWithoutCodeNothing) {
  // The engine's services are taken before source is installed. Read afterwards,
  // DebSourceServices() would give source itself, and ShowInDisassembly would call itself without
  // end.
  UnfoundSource source(DebSourceServices());
  source.known_file = "main.asm";
  source.modules["main.asm"] = 1;
  source.settings.display_mode = false;
  source.code_line(3, 0x1204, 0x1208);
  DebSetSourceServices(&source);
  const DebWindowRequest no_code = DebSourceArgRequest({kOpenLine, 0, 4});
  EXPECT_EQ(DebSourceHolder()->OpenWindow("main.asm", &no_code), 0);
  EXPECT_EQ(doc(), nullptr);
  const DebWindowRequest with_code = DebSourceArgRequest({kOpenLine, 0, 3});
  EXPECT_EQ(DebSourceHolder()->OpenWindow("main.asm", &with_code), 0);
  // source is a local object, so it is taken out before the test can end. It comes ahead of the
  // ASSERT below, which would leave the function on failure.
  DebSetSourceServices(nullptr);
  ASSERT_NE(doc(), nullptr);
  EXPECT_EQ(view().top_address(), 0x1204u);
  EXPECT_EQ(source.disassembly, std::vector<uint32_t>{0x1204});
}

TEST_F(DisasmWindowTest, UnreadableMemoryShowsQuestionMarksAndStepsByOneByte) {
  // The limit lies one byte before the window's address, so the first read already fails. No
  // instruction length is known then, and each row moves on by a single byte.
  target_->readable_end = 0x1FFF;
  ASSERT_NE(open_at(0x2000), nullptr);
  EXPECT_EQ(row(0), "002000: ??????????????   ???");
  EXPECT_EQ(row(1), "002001: ??????????????   ???");
  // Shown once at the end of the refresh, not left pending.
  EXPECT_EQ(err_count(), 0);
}

TEST_F(DisasmWindowTest, AGuardedScreenPastTheAreaEndShowsNoBytes) {
  target_->guarded = true;
  target_->read_error = 267;
  target_->add_area(0x3000, 0x30FF);
  // Sixteen bytes of four-byte instructions fill the area to its end: rows 0 to 3 are at 0x30F0,
  // 0x30F4, 0x30F8 and 0x30FC. Row 4 is the first address outside the area, and its byte column
  // stays blank where a failed read would show question marks.
  for (uint32_t a = 0x30F0; a < 0x3100; ++a) target_->memory[a] = 0x03;
  ASSERT_NE(open_at(0x30F0), nullptr);
  EXPECT_EQ(row(3), "0030FC: 03030303         OP03");
  EXPECT_EQ(row(4), "003100:                  ???");
  EXPECT_EQ(row(5), "003101:                  ???");
  // The last byte of each read, address + count - 1, must still lie inside the area.
  for (const auto& [address, count] : target_->reads) EXPECT_LE(address + count - 1, 0x30FFu) << std::hex << address;
}

TEST_F(DisasmWindowTest, ScrollingUpAfterAJumpDoesNothingAndDownThenUpReturns) {
  ASSERT_NE(open_at(0x1000), nullptr);
  // After a jump the history starts at the top line, so there is no earlier line to go to.
  view().VScroll(kScrollLineUp, 0);
  EXPECT_EQ(view().top_address(), 0x1000u);
  EXPECT_EQ(view().thumb(), 0);
  view().VScroll(kScrollLineDown, 0);
  EXPECT_EQ(view().top_address(), 0x1001u);
  view().VScroll(kScrollPageDown, 0);
  // A page is the ten full rows: 0x1001 + 10 = 0x100B. The page and the line back up then use the
  // recorded addresses and end at 0x1000.
  EXPECT_EQ(view().top_address(), 0x1001u + kRows);
  EXPECT_GT(view().thumb(), 0);
  view().VScroll(kScrollPageUp, 0);
  view().VScroll(kScrollLineUp, 0);
  EXPECT_EQ(view().top_address(), 0x1000u);
  EXPECT_EQ(row(0), "001000: 00               OP00");
}

TEST_F(DisasmWindowTest, TheTopOfTheScrollIsTheOldestOfFiveHundredTwelveLines) {
  ASSERT_NE(open_at(0x1000), nullptr);
  // Sixty pages of ten one-byte lines are 600 lines, more than the 512 the history holds, so the
  // first ones have been dropped.
  for (int k = 0; k < 60; ++k) view().VScroll(kScrollPageDown, 0);
  EXPECT_EQ(view().history().size(), DisasmHistory::kLimit);
  const uint32_t next = view().next_address();
  view().VScroll(kScrollTop, 0);
  // The newest entry is the address after the last row, so the oldest of 512 one-byte lines is 511
  // below it. The top of the scroll is therefore no longer 0x1000.
  EXPECT_EQ(view().top_address(), next - (DisasmHistory::kLimit - 1));
  EXPECT_GT(view().top_address(), 0x1000u);
  view().VScroll(kScrollLineUp, 0);
  EXPECT_EQ(view().top_address(), next - (DisasmHistory::kLimit - 1));
}

TEST_F(DisasmWindowTest, AnInstructionAtTheEndOfMemoryIsTheLastRow) {
  // A two-byte instruction that ends exactly at 0xFFFFFF. The rows are 0xFFFFFA to 0xFFFFFE, five
  // in all, and the address after the last one wraps to 0. That 0 goes into the history as a wrap
  // entry but does not become a row.
  target_->memory[0xFFFFFE] = 0x01;
  ASSERT_NE(open_at(0xFFFFFA), nullptr);
  EXPECT_EQ(row(4), "FFFFFE: 0100             OP01");
  EXPECT_EQ(view().formatted_rows(), 5);
  EXPECT_EQ(row(5), "");
  EXPECT_EQ(view().next_address(), 0u);
  EXPECT_TRUE(view().history().IsWrap(view().history().size() - 1));
  // Scrolling to the bottom stops at the last real line.
  view().VScroll(kScrollBottom, 0);
  EXPECT_EQ(view().top_address(), 0xFFFFFEu);
  view().VScroll(kScrollLineDown, 0);
  EXPECT_EQ(view().top_address(), 0xFFFFFEu);
}

TEST_F(DisasmWindowTest, MemoryChangedUnderTheWindowCutsTheHistory) {
  ASSERT_NE(open_at(0x2000), nullptr);
  view().VScroll(kScrollPageDown, 0);
  view().VScroll(kScrollPageUp, 0);
  ASSERT_GT(view().history().size(), 2 * kRows);
  // The line at 0x2000 now takes four bytes, so the next one is at 0x2004 where the history had
  // 0x2001. The two disagree, and everything recorded from there on is dropped.
  target_->memory[0x2000] = 0x03;
  ASSERT_EQ(doc()->Update({kEventMemory, 0}), 1);
  EXPECT_EQ(row(1), "002004: 00               OP00");
  EXPECT_EQ(view().history().at(1), 0x2004u);
  // What the refresh records anew: ten full rows, the partly shown one and the address after them,
  // 10 + 1 + 1 = 12 entries.
  EXPECT_EQ(view().history().size(), kRows + 2);
  EXPECT_EQ(view().history().Find(0x2001), -1);
}

TEST_F(DisasmWindowTest, FollowingOpensTheWindowOrMovesOnlyTheAnchorWhenShown) {
  ASSERT_EQ(doc(), nullptr);
  ASSERT_NE(open_at(0x1000), nullptr);
  EXPECT_EQ(view().top_address(), 0x1000u);
  DebWindowRequest r;
  r.kind = kDisasmFollowAddress;
  r.value = 0x1004;
  target_->pc = 0x1004;
  EXPECT_EQ(holder()->Request(r), 1);
  EXPECT_EQ(view().top_address(), 0x1000u);
  EXPECT_EQ(view().anchor_address(), 0x1004u);
  EXPECT_EQ(view().row_flags(4) & kLinePc, kLinePc);
  // Out of sight: the address becomes the top.
  r.value = 0x5000;
  target_->pc = 0x1000;
  // The window does move, as the next check shows, although the answer is 0. The 1 above was for
  // an address already on the screen.
  EXPECT_EQ(holder()->Request(r), 0);
  EXPECT_EQ(view().top_address(), 0x5000u);
}

TEST_F(DisasmWindowTest, AProgramCounterThatCannotBeReadKeepsTheWindow) {
  ASSERT_NE(open_at(0x1000), nullptr);
  // Moves the top away from the program counter's 0x1000, so a window that followed it in spite of
  // the failed read would be noticed.
  view().VScroll(kScrollLineDown, 0);
  target_->pc_known = false;
  EXPECT_EQ(doc()->Update({kEventPc, 0}), 0);
  EXPECT_EQ(doc()->Update({kEventReload, 0}), 0);
  EXPECT_EQ(view().top_address(), 0x1001u);
  EXPECT_EQ(err_count(), 0);
}

TEST_F(DisasmWindowTest, TheDumpOfTenRowsPrintsNineAfterTheHeader) {
  target_->breaks[0x1001] = 1;
  target_->breaks[0x1002] = -1;
  ASSERT_NE(open_at(0x1000), nullptr);
  DebWindowQuery dump;
  dump.code = kQueryDump;
  // The query answers just 1. The dump itself is printed to the command window, where
  // command_output() picks it up.
  ASSERT_EQ(doc()->Query(dump), 1);
  const std::string out = command_output();
  EXPECT_EQ(out.substr(0, out.find("001003")),
            "Width:40,Column:10\nCaret(0:0)\n\n"
            "* :001000: 00               OP00           \n"
            " E:001001: 00               OP00           \n"
            " D:001002: 00               OP00           \n"
            "  :");
  EXPECT_NE(out.find("001008"), std::string::npos);
  // Nine rows from 0x1000 end at 0x1008, so the tenth visible row must be missing from the text.
  EXPECT_EQ(out.find("001009"), std::string::npos);
}

struct ClickCase {
  const char* name;
  // Press and release are given apart because a click counts only when both fall on the same row
  // and in the same margin column. Each margin column is two characters wide: 0 and 1 run, 2 and 3
  // set a break.
  int press_column, press_row, release_column, release_row;
  const char* run;     // what the run column did, "" nothing
  bool break_toggled;
};

TEST_F(DisasmWindowTest, MarginClicksStepRunOrToggleABreakOnThePressedRowOnly) {
  const ClickCase cases[] = {
      {"run column on the program counter's row steps", 0, 0, 1, 0, "step", false},
      {"run column on another row runs to it", 1, 3, 0, 3, "run 4099", false},
      {"release on another row does nothing", 0, 3, 0, 4, "", false},
      {"release in the other column does nothing", 0, 3, 2, 3, "", false},
      {"break column sets a break", 2, 2, 3, 2, "", true},
  };
  ASSERT_NE(open_at(0x1000), nullptr);
  for (const ClickCase& c : cases) {
    target_->runs.clear();
    target_->breaks.clear();
    // The 3 and 5 pixels put the point inside the cell and not on its corner. Column 2, row 2
    // gives x = 19 and y = 37, which divide back to 2 and 2.
    view().OnMousePress(c.press_column * kCharWidth + 3, c.press_row * kLineHeight + 5, false);
    view().OnMouseRelease(c.release_column * kCharWidth + 3, c.release_row * kLineHeight + 5);
    EXPECT_EQ(target_->runs.empty() ? std::string() : target_->runs[0], c.run) << c.name;
    EXPECT_EQ(target_->breaks.count(0x1000u + c.press_row) == 1, c.break_toggled) << c.name;
    // The press is forgotten after each release, also when the release did not match, so one case
    // cannot affect the next.
    EXPECT_EQ(view().press_state(), 0) << c.name;
  }
  // A second click clears the break; the row shows it at once.
  target_->breaks.clear();
  // The map has just been emptied, so this click sets the break again and the one after it removes
  // it. The row flags are read without an Update in between.
  view().OnMousePress(2 * kCharWidth, 2 * kLineHeight, false);
  view().OnMouseRelease(2 * kCharWidth, 2 * kLineHeight);
  EXPECT_EQ(view().row_flags(2) & kLineBreak, kLineBreak);
  view().OnMousePress(2 * kCharWidth, 2 * kLineHeight, false);
  view().OnMouseRelease(2 * kCharWidth, 2 * kLineHeight);
  EXPECT_TRUE(target_->breaks.empty());
  EXPECT_EQ(view().row_flags(2) & kLineBreak, 0);
  // Without the go command the run column does nothing.
  target_->disabled.insert(35550);
  target_->runs.clear();
  view().OnMousePress(0, 0, false);
  view().OnMouseRelease(0, 0);
  EXPECT_TRUE(target_->runs.empty());
}

TEST_F(DisasmWindowTest, ADroppedAddressIsShownAndOtherTextIsRefused) {
  ASSERT_NE(open_at(0x1000), nullptr);
  EXPECT_EQ(view().Drop("  0x4000 \n"), 1);
  EXPECT_EQ(view().top_address(), 0x4000u);
  EXPECT_EQ(view().anchor_address(), 0x4000u);
  // The core's commands find the anchor as the window's selection.
  DebWindowQuery q;
  q.code = kQuerySelection;
  ASSERT_EQ(doc()->Query(q), 1);
  EXPECT_EQ(q.selection_kind, kSelectionAddress);
  EXPECT_EQ(q.address, 0x4000u);
  // Blank text and a name that cannot be resolved both answer 0. The window keeps its address, and
  // no error is left pending.
  EXPECT_EQ(view().Drop("   "), 0);
  EXPECT_EQ(view().Drop("no_such_symbol_here"), 0);
  EXPECT_EQ(view().top_address(), 0x4000u);
  EXPECT_EQ(err_count(), 0);
}

}  // namespace

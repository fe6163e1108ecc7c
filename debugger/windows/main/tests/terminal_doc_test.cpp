// The terminal window: characters and numbers as they show, line ends,
// a grid one screen in size that scrolls its oldest lines out, and a grid
// that cannot be had.
#include <gtest/gtest.h>

#include "debugger/engine/text/numbers.h"
#include "debugger/windows/main/terminal/terminal_doc.h"
#include "debugger/windows/main/tests/windows_fixture.h"

namespace {

using fixture::WindowsFixture;

// Drives the terminal window through its kind holder with a small fixed grid. Several settings
// used here are static and outlive a test, so TearDown must put them back or a later test would
// start with them.
class TerminalTest : public WindowsFixture {
 protected:
  void SetUp() override {
    CTermDoc::SetScreenCells([] { return std::pair{10, 3}; });  // an 11 x 4 grid
    WindowsFixture::SetUp();
  }
  void TearDown() override {
    CTermDoc::SetScreenCells(nullptr);
    CCmnView::set_allocation_limit(SIZE_MAX);
    radix_set(16);
    WindowsFixture::TearDown();
  }
  // As the exported calls do: open when closed, then the request.
  int put(int32_t kind, int32_t value, int32_t format = 0) {
    CDebKindHolder* h = DebKindHolder(kTerminalKind);
    if (h->OpenWindow({}, nullptr) != 1) return 0;
    DebWindowRequest r;
    r.kind = kind;
    r.value = value;
    r.mode = format;
    return h->Request(r);
  }
  void put_text(const std::string& s) {
    // Going through unsigned char keeps bytes from 0x80 up positive when they widen to 32 bits.
    for (unsigned char c : s) put(kTerminalCharacter, c);
  }
  // Gives null while no terminal is open, and line() does not check for that, so something must
  // have been put successfully before a line is read.
  CTermDoc* doc() { return static_cast<CTermDoc*>(DebKindHolder(kTerminalKind)->FindDocument(nullptr)); }
  std::string line(int n) {
    std::string s = doc()->grid().GetGridText(0, n, doc()->grid().columns());
    // Cuts the padding up to the grid's width, and with it any spaces sent last. On a blank line
    // the search gives npos, and adding 1 wraps to 0, so the result is empty.
    return s.substr(0, s.find_last_not_of(' ') + 1);
  }
};

struct CharCase {
  int32_t byte;
  const char* shown;
};

TEST_F(TerminalTest, CharactersShowAsTheyAreOrAsADot) {
  // Codes 0x20 to 0x7E show as themselves, with the cases on both edges. Only the low byte counts:
  // 0x141 is cut to 0x41 and shows "A".
  for (const CharCase& c : {CharCase{0x41, "A"}, CharCase{0x07, "."}, CharCase{0xB1, "."}, CharCase{0x7E, "~"},
                            CharCase{0x20, " "}, CharCase{0x1F, "."}, CharCase{0x7F, "."}, CharCase{0x141, "A"}})
    EXPECT_EQ(DebTerminalCharacter(c.byte), c.shown) << std::hex << c.byte;
  EXPECT_EQ(put(kTerminalCharacter, 0x41), 1);
  put(kTerminalCharacter, 0x07);
  put(kTerminalCharacter, 0xB1);
  EXPECT_EQ(line(0), "A..");
}

TEST_F(TerminalTest, CarriageReturnAndLineFeedStartANewLine) {
  put_text("ab\r\ncd\nef\rE");
  EXPECT_EQ(line(0), "ab");
  EXPECT_EQ(line(1), "cd");
  // A return alone goes back to the line's start: what follows overwrites.
  EXPECT_EQ(line(2), "Ef");
}

TEST_F(TerminalTest, NumbersAreCutByTheirFormatAndFollowOneAnother) {
  struct Case {
    int32_t format;
    const char* shown;
  };
  // Format 0 keeps the low byte, 1 the low 16 bits and 2 the full 32.
  for (const Case& c : {Case{0, "H'78"}, Case{1, "H'5678"}, Case{2, "H'12345678"}})
    EXPECT_EQ(DebTerminalValue(c.format, 0x12345678), c.shown) << c.format;
  radix_set(10);
  // The cut comes before the conversion: 0x1FF becomes 0xFF, which is 255 in decimal.
  EXPECT_EQ(DebTerminalValue(0, 0x1FF), "D'255");
  radix_set(16);
  put(kTerminalValue, 0x41, 0);
  put(kTerminalValue, 0x42, 0);
  EXPECT_EQ(line(0), "H'41H'42");
}

TEST_F(TerminalTest, AnUnknownFormatKeepsTheValuesOwnWidth) {
  EXPECT_EQ(put(kTerminalValue, 0x12345678, 7), 1);
  // Compared with the formatting function itself, so the case fixes that the window and the
  // function agree and show something, not which digits.
  EXPECT_EQ(line(0), DebTerminalValue(7, 0x12345678));
  EXPECT_FALSE(line(0).empty());
}

TEST_F(TerminalTest, MoreThanAScreenOfLinesScrollsTheOldestOut) {
  // Six lines in a grid of four: 1 and 2 are scrolled out, and 3 to 6 fill rows 0 to 3.
  put_text("1\r\n2\r\n3\r\n4\r\n5\r\n6");
  EXPECT_EQ(doc()->grid().lines(), 4);
  EXPECT_EQ(doc()->grid().columns(), 11);
  EXPECT_EQ(line(0), "3");
  EXPECT_EQ(line(3), "6");
}

TEST_F(TerminalTest, TheSelectionIsCopiedOnlyWhenThereIsOne) {
  put_text("hello");
  DebWindowQuery q;
  q.code = kQuerySelectionText;
  // A marker that shows the refused query does not write to the text.
  q.text = "untouched";
  EXPECT_EQ(DebKindHolder(kTerminalKind)->Query(q), 0);
  EXPECT_EQ(q.text, "untouched");
  // The end column is not included: from 0 to 4 takes "hell" out of "hello".
  const GridPos from{0, 0}, to{4, 0};
  doc()->grid().SetSelection(1, &from, &to);
  EXPECT_EQ(DebKindHolder(kTerminalKind)->Query(q), 1);
  EXPECT_EQ(q.text, "hell");
}

TEST_F(TerminalTest, AGridThatCannotBeHadLeavesNoWindowAndLosesTheOutput) {
  // Too small for the grid, so opening fails and put returns 0. The "A" is not kept for later:
  // once the limit is lifted, the next character opens a window that holds only "B".
  CCmnView::set_allocation_limit(16);
  EXPECT_EQ(put(kTerminalCharacter, 'A'), 0);
  EXPECT_EQ(list().HasWindowKind(kTerminalKind), 0);
  EXPECT_EQ(DebKindHolder(kTerminalKind)->FindDocument(nullptr), nullptr);
  CCmnView::set_allocation_limit(SIZE_MAX);
  put(kTerminalCharacter, 'B');
  EXPECT_EQ(line(0), "B");
}

TEST_F(TerminalTest, ClosingDiscardsTheContents) {
  put_text("old");
  DebKindHolder(kTerminalKind)->CloseWindow({});
  put_text("new");
  EXPECT_EQ(line(0), "new");
}

}  // namespace

namespace {

TEST_F(TerminalTest, ColoursComeFromTheSetupFileAndGoBackToIt) {
  const std::string head = "[Debug Type]\nType=1\nVirtual CPU File=Wv513f3.dll\nMonitor Load=0\n[Window]\nFlag=Enable\n";
  // Loaded before the first character, because that character opens the window whose colours are
  // checked.
  ASSERT_EQ(core_->setup().Load(write_setup("c.sup", head + "TerminalFGColor=255\nTerminalBGColor=0\n").c_str()), 0)
      << box_texts();
  put_text("A");
  GridColors c = doc()->grid().GetColor(0);
  EXPECT_EQ(c.text, 255u);
  EXPECT_EQ(c.back, 0u);
  // New colours reach an open window with the colours command.
  core_->setup().SetWindowColor(kTerminalKind, 1, 0x123456);
  EXPECT_EQ(DebKindHolder(kTerminalKind)->Command(7, 0, nullptr), 1);
  EXPECT_EQ(doc()->grid().GetColor(0).back, 0x123456u);

  const std::string path = dir_ + "saved.sup";
  ASSERT_EQ(core_->setup().Save(path.c_str()), 0) << box_texts();
  // The write has to be ended before the file is read back.
  ASSERT_EQ(core_->setup().EndWrite(), 0) << box_texts();
  const std::string text = read_file(path);
  EXPECT_NE(text.find("TerminalFGColor=255\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("TerminalBGColor=1193046\r\n"), std::string::npos) << text;
  // A kind whose colours nobody set keeps none.
  EXPECT_EQ(text.find("CommandFGColor"), std::string::npos) << text;
}

TEST_F(TerminalTest, WithoutSetColoursTheTerminalIsBlackOnWhite) {
  put_text("A");
  const GridColors c = doc()->grid().GetColor(0);
  EXPECT_EQ(c.text, 0u);
  EXPECT_EQ(c.back, 0xFFFFFFu);
}

}  // namespace

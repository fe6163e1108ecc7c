// The memory search, compare, edit and display dialogs and the fill and
// copy pages on the simulator: what they find, compare, write and show in
// the memory window's panes.
#include <gtest/gtest.h>

#include "common/ui/model/resources.h"
#include "debugger/core/dialogs/dialog_set.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/memory/memory_access.h"
#include "debugger/engine/text/byte_order.h"
#include "debugger/windows/dialogs/memory/memory_dialogs.h"
#include "debugger/windows/dialogs/memory/memory_sheet.h"
#include "debugger/windows/dialogs/tests/fixture.h"
#include "debugger/windows/main/memory/memory_doc.h"

namespace {

class MemoryDialogs : public fixture::DialogsFixture {
 protected:
  void SetUp() override {
    DialogsFixture::SetUp();
    // The fill and copy tests work in this range, the search, compare and display tests mostly in
    // the next. The last range ends at the highest 24-bit address, where an edit or a copy can run
    // past the end.
    map(0x1000, 0x2FFF);
    map(0xE000, 0xEFFF);
    map(0xFFF000, 0xFFFFFF);
  }
  // The memory window at the address, laid out as a view would.
  CMemDoc* open(uint32_t address) {
    DebWindowRequest at;
    at.kind = kSelectionAddress;
    at.value = static_cast<int32_t>(address);
    if (DebKindHolder(kKindMemory)->OpenWindow({}, &at) != 1) return nullptr;
    CMemDoc* doc = DebMemoryDocument();
    // No real view exists here, so each pane gets its layout by hand before a test reads its caret
    // or settings.
    for (size_t i = 0; doc && i < doc->pane_count(); ++i) show(*doc->GetViewAt(static_cast<int>(i)));
    return doc;
  }
  static void show(CMemView& v) {
    v.SetMetrics(8, 16);
    // Room for 80 characters of 8 pixels by 6 lines of 16.
    v.RecalcLayout(80 * 8, 6 * 16);
    v.Refresh();
  }
  // Stores the text as typed but runs no change handler. A test that depends on one calls
  // OnSelChange or OnEditChange itself.
  static void set(DebDialogModel& d, int id, const std::string& text) { d.Controls().text[id] = text; }
};

TEST_F(MemoryDialogs, ASearchFoundAtTheLastPlaceStartsAgainFromTheStart) {
  // The two bytes fill H'E0FE and H'E0FF, the last place where the pattern fits in the range
  // searched below.
  poke(0xE0FE, {0x5A, 0xA5});
  CViewMemSearchDlg d;
  d.OnInitDialog();
  set(d, CViewMemSearchDlg::kStart, "H'E000");
  set(d, CViewMemSearchDlg::kEnd, "H'E0FF");
  set(d, CViewMemSearchDlg::kValues, "H'5A, H'A5");
  d.FindNext();
  // Going on after the match would give H'E100, which is past the end, so the next start goes back
  // to H'E000.
  EXPECT_EQ(d.next_start, 0xE000u) << "found at the last place: " << shown();
  // A pattern found before the end goes on after it.
  poke(0xE010, {0x5A, 0xA5});
  d.FindNext();
  // The match at H'E010 is two bytes long, so the search goes on at H'E012.
  EXPECT_EQ(d.next_start, 0xE012u);
  d.FindNext();
  // From H'E012 the next match is again the one at H'E0FE, and the start wraps a second time.
  EXPECT_EQ(d.next_start, 0xE000u);
  EXPECT_EQ(err_count(), 0);
}

TEST_F(MemoryDialogs, WordValuesSearchTwoBytesEachInTheTargetsOrder) {
  uint8_t bytes[4];
  // The expected bytes come from the target's own byte order, so the test holds for either order.
  tgt_put16(0x1234, bytes);
  tgt_put16(0x5678, bytes + 2);
  poke(0xE100, {bytes[0], bytes[1], bytes[2], bytes[3]});
  CDebValueList values;
  // The element size is set before Parse, so that each value is read as a word: two values give a
  // pattern of four bytes.
  values.set_element_size(2);
  ASSERT_EQ(values.Parse("H'1234, H'5678"), 0);
  std::vector<uint8_t> pattern;
  ASSERT_TRUE(DebBuildPattern(kDataWord, values, "", pattern));
  EXPECT_EQ(pattern, (std::vector<uint8_t>{bytes[0], bytes[1], bytes[2], bytes[3]}));
  // The view selects what it found.
  CMemDoc* doc = open(0xE000);
  ASSERT_NE(doc, nullptr);
  CViewMemSearchDlg d;
  // No start is typed in this test. The search begins from what OnInitDialog leaves in the field,
  // with the memory window already open on H'E000.
  d.OnInitDialog();
  d.kinds.Choose(kDataWord);
  // Choosing an entry in the model is followed by the handler that a real combo box would trigger.
  // After it the skip field reads 2, the size of a word.
  d.OnSelChange(CViewMemSearchDlg::kKindCombo);
  EXPECT_EQ(d.Controls().text[CViewMemSearchDlg::kSkip], "2");
  set(d, CViewMemSearchDlg::kEnd, "H'EFFF");
  set(d, CViewMemSearchDlg::kValues, "H'1234, H'5678");
  d.FindNext();
  EXPECT_EQ(doc->GetViewAt(-1)->caret().address, 0xE100u) << shown();
  // An ASCII text searches its bytes.
  poke(0xE200, {'O', 'K'});
  d.kinds.Choose(kDataAscii);
  d.OnSelChange(CViewMemSearchDlg::kKindCombo);
  set(d, CViewMemSearchDlg::kText, "OK");
  // The same dialog goes on from the word match, and H'E200 lies above it, so the text is found
  // without setting a new start.
  d.FindNext();
  EXPECT_EQ(doc->GetViewAt(-1)->caret().address, 0xE200u);
}

TEST_F(MemoryDialogs, ASearchRefusesAReversedRangeAndAPatternTooLong) {
  CViewMemSearchDlg d;
  d.OnInitDialog();
  set(d, CViewMemSearchDlg::kStart, "H'E100");
  set(d, CViewMemSearchDlg::kEnd, "H'E000");
  set(d, CViewMemSearchDlg::kValues, "1");
  // The start H'E100 lies after the end H'E000. The refusal puts the focus on the end field, where
  // the user can correct it.
  d.FindNext();
  EXPECT_NE(shown().find("013"), std::string::npos) << shown();
  EXPECT_EQ(d.Focus(), CViewMemSearchDlg::kEnd);
  d.kinds.Choose(kDataLong);
  d.OnSelChange(CViewMemSearchDlg::kKindCombo);
  std::string many;
  // The comma goes before every value but the first. 513 longs of 4 bytes make 2052 bytes, 4 more
  // than the limit, while 512 would fill it exactly.
  for (int i = 0; i < 513; ++i) many += i ? ",1" : "1";
  set(d, CViewMemSearchDlg::kEnd, "H'E1FF");
  set(d, CViewMemSearchDlg::kValues, many);
  // Both lists are emptied because shown() would otherwise still contain the first refusal, and
  // the check below is meant for the second one.
  host_.boxes.clear();
  host_.lines.clear();
  d.FindNext();
  EXPECT_NE(shown().find("006"), std::string::npos) << "513 longs pass the 2048 bytes: " << shown();
  EXPECT_EQ(d.Focus(), CViewMemSearchDlg::kValues);
  // Both refusals were shown to the user and must not stay in the error list as well.
  EXPECT_EQ(err_count(), 0);
}

TEST_F(MemoryDialogs, ADifferenceSplitsTheWindowAndTheCheckOffJoinsIt) {
  // The two blocks differ only at offset 2, where 3 stands against 9.
  poke(0xE000, {1, 2, 3, 4});
  poke(0xE800, {1, 2, 9, 4});
  CMemDoc* doc = open(0xE000);
  ASSERT_NE(doc, nullptr);
  ASSERT_EQ(doc->pane_count(), 1u);
  CViewMemCompareDlg d;
  d.OnInitDialog();
  set(d, CViewMemCompareDlg::kSourceEnd, "H'E003");
  set(d, CViewMemCompareDlg::kDestination, "H'E800");
  // The destination is the only field here whose change handler is run after typing, as an edit
  // control would do it.
  d.OnEditChange(CViewMemCompareDlg::kDestination);
  d.CompareNext();
  ASSERT_EQ(doc->pane_count(), 2u) << shown();
  // Each pane stands on its own side of the difference: H'E000 + 2 in the first and H'E800 + 2 in
  // the second. The next comparison starts one byte further on.
  EXPECT_EQ(doc->GetViewAt(0)->caret().address, 0xE002u);
  EXPECT_EQ(doc->GetViewAt(1)->caret().address, 0xE802u);
  EXPECT_EQ(d.next_source, 0xE003u);
  // The rest is equal: the next press starts again from the start.
  d.CompareNext();
  // Only H'E003 was left, and it holds 4 like H'E803, so the comparison reaches the end and the
  // start returns to H'E000.
  EXPECT_EQ(d.next_source, 0xE000u);
  set(d, CViewMemCompareDlg::kSplit, "0");
  // This press starts at H'E000 and meets the same difference again, but with the check off the
  // window goes back to one pane.
  d.CompareNext();
  EXPECT_EQ(doc->pane_count(), 1u);
}

TEST_F(MemoryDialogs, AnEditAtTheLastAddressWritesAndReportsTheOverflow) {
  CViewMemEditDlg d;
  d.OnInitDialog();
  set(d, CViewMemEditDlg::kAddress, "H'FFFFFE");
  set(d, CViewMemEditDlg::kData, "H'11");
  // Writes one byte and moves on by one, from H'FFFFFE to H'FFFFFF.
  d.Update();
  EXPECT_EQ(d.address.address().address, 0xFFFFFFu) << "on to the next unit";
  set(d, CViewMemEditDlg::kData, "H'22");
  // The byte at H'FFFFFF is written first. Only the step to the next address fails, since
  // H'1000000 does not fit in 24 bits, so the value is in memory although a message appears.
  d.Update();
  EXPECT_EQ(peek(0xFFFFFE, 2), (std::vector<uint8_t>{0x11, 0x22}));
  EXPECT_NE(shown().find("265"), std::string::npos) << shown();
  EXPECT_EQ(d.address.address().address, 0xFFFFFFu) << "it does not move";
  EXPECT_EQ(err_count(), 0);
}

TEST_F(MemoryDialogs, TheDisplaySettingsShowAutomaticForAWidthNotOffered) {
  CMemDoc* doc = open(0xE000);
  ASSERT_NE(doc, nullptr);
  // Pairs of a view's fixed width and the entry expected for it. 0 is automatic, entry 0. 12 is
  // not in the list and falls back to entry 0 too, while 16 and 64 have entries of their own.
  for (const auto& [fixed, entry] : std::vector<std::pair<int, int>>{{0, 0}, {12, 0}, {16, 3}, {64, 5}}) {
    doc->GetViewAt(-1)->SetFixedBytes(fixed);
    CViewMemSettingDlg d;
    d.OnInitDialog();
    EXPECT_EQ(d.columns.GetCurSel(), entry) << fixed;
  }
  CViewMemSettingDlg d;
  d.OnInitDialog();
  // These choices reach the view through OnOK. Format entry 3 becomes unit kind 3, and column
  // entry 2 becomes 8 bytes, one entry before the 16 seen above.
  d.formats.Choose(3);
  d.columns.Choose(2);
  set(d, CViewMemSettingDlg::kAscii, "0");
  EXPECT_TRUE(d.OnOK());
  CMemView* v = doc->GetViewAt(-1);
  EXPECT_EQ(v->unit_kind(), 3);
  EXPECT_EQ(v->fixed_bytes(), 8);
  EXPECT_FALSE(v->ascii());
}

class MemorySheet : public MemoryDialogs {
 protected:
  // The sheet open on its page, with that page's fields as typed.
  std::unique_ptr<CViewMemSheet> sheet_on(int which) {
    // Page 1 is the fill page and page 2 the copy page. The page is selected before the sheet
    // opens, and the sheet is returned even if a check fails, because EXPECT does not leave the
    // function.
    auto s = std::make_unique<CViewMemSheet>();
    EXPECT_TRUE(s->OpenOn(which));
    EXPECT_TRUE(s->Open());
    return s;
  }
};

TEST_F(MemorySheet, AnAsciiFillRepeatsItsTextAndAnEmptyOneIsRefused) {
  // Six zeros for a fill of five bytes: the last one shows whether the fill stops at its end
  // address.
  poke(0x2000, {0, 0, 0, 0, 0, 0});
  auto s = sheet_on(1);
  CViewMemFillPage& fill = s->fill;
  fill.kinds.Choose(kDataAscii);
  fill.OnSelChange(CViewMemFillPage::kKindCombo);
  set(fill, CViewMemFillPage::kStart, "H'2000");
  set(fill, CViewMemFillPage::kEnd, "H'2004");
  set(fill, CViewMemFillPage::kText, "");
  // The refused sheet stays open with its fields, so the next press needs only the new text.
  EXPECT_EQ(s->PressOk(), ui::PropertySheet::Result::kStay);
  EXPECT_NE(shown().find("005"), std::string::npos) << shown();
  set(fill, CViewMemFillPage::kText, "AB");
  EXPECT_EQ(s->PressOk(), ui::PropertySheet::Result::kOk) << shown();
  // H'2000 to H'2004 is five bytes, so AB goes in twice and the third repeat is cut after its A.
  // H'2005 keeps its 0.
  EXPECT_EQ(peek(0x2000, 6), (std::vector<uint8_t>{0x41, 0x42, 0x41, 0x42, 0x41, 0}));
  EXPECT_EQ(err_count(), 0);
}

// What the English interface types (UTF-8) is searched for and filled
// with in the program's code, Shift-JIS, as the Japanese interface types
// it; a value's character constant too.
TEST_F(MemorySheet, TypedTextIsSearchedAndFilledInTheProgramsCodeInEitherLanguage) {
  // The same character in both codes, three bytes in UTF-8 and two in Shift-JIS.
  const std::string utf8_a = "\xE3\x81\x82", sjis_a = "\x82\xA0";
  struct Case {
    ui::Language lang;
    std::string typed;
  } cases[] = {{ui::Language::kEnglish, utf8_a}, {ui::Language::kJapanese, sjis_a}};
  for (const Case& c : cases) {
    ui::set_language(c.lang);
    // Cleared in each round, so that the second language cannot pass on the bytes the first one
    // filled in.
    poke(0x2000, {0, 0, 0, 0, 0, 0});
    auto s = sheet_on(1);
    CViewMemFillPage& fill = s->fill;
    fill.kinds.Choose(kDataAscii);
    fill.OnSelChange(CViewMemFillPage::kKindCombo);
    set(fill, CViewMemFillPage::kStart, "H'2000");
    set(fill, CViewMemFillPage::kEnd, "H'2003");
    set(fill, CViewMemFillPage::kText, c.typed);
    EXPECT_EQ(s->PressOk(), ui::PropertySheet::Result::kOk) << shown();
    // The four bytes of the range hold the two-byte character twice. With the UTF-8 bytes the
    // pattern would be three bytes long and cut in its second repeat.
    EXPECT_EQ(peek(0x2000, 5), (std::vector<uint8_t>{0x82, 0xA0, 0x82, 0xA0, 0}));
    s.reset();
    CViewMemSearchDlg d;
    d.OnInitDialog();
    d.kinds.Choose(kDataAscii);
    d.OnSelChange(CViewMemSearchDlg::kKindCombo);
    set(d, CViewMemSearchDlg::kStart, "H'1000");
    set(d, CViewMemSearchDlg::kEnd, "H'2FFF");
    set(d, CViewMemSearchDlg::kText, c.typed);
    d.FindNext();
    // The match at H'2000 is two bytes long, so the search goes on at H'2002.
    EXPECT_EQ(d.next_start, 0x2002u) << "found at 2000: " << shown();
    // A half-width kana typed as a value is its one byte.
    CViewMemSearchDlg values;
    values.OnInitDialog();
    set(values, CViewMemSearchDlg::kStart, "H'1000");
    set(values, CViewMemSearchDlg::kEnd, "H'2FFF");
    set(values, CViewMemSearchDlg::kValues, c.lang == ui::Language::kEnglish ? "'\xEF\xBD\xB1'" : "'\xB1'");
    poke(0x2800, {0xB1});
    values.FindNext();
    EXPECT_EQ(values.next_start, 0x2801u) << shown();
    EXPECT_EQ(err_count(), 0);
  }
  // The language is set for the whole process, not for this test, so it is put back. The checks in
  // the loop are EXPECTs, so a failed one still leads here.
  ui::set_language(ui::Language::kEnglish);
}

TEST_F(MemorySheet, WithoutAMemoryWindowTheFillStartsWithoutValues) {
  auto s = sheet_on(1);
  // With no window to take a kind or values from, the page begins with bytes and an empty value
  // field, and pressing OK on that is refused.
  EXPECT_EQ(s->fill.kinds.GetCurSel(), kDataByte);
  EXPECT_EQ(s->fill.Controls().text[CViewMemFillPage::kValues], "");
  set(s->fill, CViewMemFillPage::kStart, "H'2000");
  set(s->fill, CViewMemFillPage::kEnd, "H'2001");
  EXPECT_EQ(s->PressOk(), ui::PropertySheet::Result::kStay);
  EXPECT_NE(shown().find("005"), std::string::npos) << shown();
  // Word values repeat in the target's byte order.
  s->fill.kinds.Choose(kDataWord);
  s->fill.OnSelChange(CViewMemFillPage::kKindCombo);
  set(s->fill, CViewMemFillPage::kEnd, "H'2007");
  set(s->fill, CViewMemFillPage::kValues, "1, 2");
  EXPECT_EQ(s->PressOk(), ui::PropertySheet::Result::kOk);
  uint8_t one[2], two[2];
  tgt_put16(1, one);
  tgt_put16(2, two);
  // Two words make 4 bytes, so they fit exactly twice into the 8 bytes from H'2000 to H'2007.
  EXPECT_EQ(peek(0x2000, 8), (std::vector<uint8_t>{one[0], one[1], two[0], two[1], one[0], one[1], two[0], two[1]}));
}

TEST_F(MemorySheet, AnOverlappingCopyKeepsItsSourceAndOnePastTheEndIsRefused) {
  std::vector<uint8_t> source(0x100);
  // Each byte equals its offset, so a byte copied from the wrong place shows up in the comparison.
  for (size_t i = 0; i < source.size(); ++i) source[i] = static_cast<uint8_t>(i);
  poke(0x1000, source);
  auto s = sheet_on(2);
  set(s->copy, CViewMemCopyPage::kSourceStart, "H'1000");
  set(s->copy, CViewMemCopyPage::kSourceEnd, "H'10FF");
  set(s->copy, CViewMemCopyPage::kDestination, "H'1080");
  EXPECT_EQ(s->PressOk(), ui::PropertySheet::Result::kOk) << shown();
  // The destination H'1080 to H'117F overlaps the upper half of the source. A plain upward copy
  // would overwrite H'1080 with 0 before reading it, and H'1100 would then get 0 instead of H'80.
  EXPECT_EQ(peek(0x1080, 0x100), source);
  auto again = sheet_on(2);
  set(again->copy, CViewMemCopyPage::kSourceStart, "H'1000");
  set(again->copy, CViewMemCopyPage::kSourceEnd, "H'10FF");
  set(again->copy, CViewMemCopyPage::kDestination, "H'FFFF80");
  // The last byte would go to H'FFFF80 + H'FF = H'100007F, past the 24-bit end. Unlike a refused
  // field, this error comes with kOk.
  EXPECT_EQ(again->PressOk(), ui::PropertySheet::Result::kOk) << "a failed copy closes the sheet";
  EXPECT_NE(shown().find("265"), std::string::npos) << shown();
  EXPECT_EQ(err_count(), 0);
}

TEST_F(MemorySheet, SwitchingPagesNeverValidatesAndOnlyThePageOnViewActs) {
  poke(0x2000, {7, 7});
  auto s = sheet_on(1);
  set(s->fill, CViewMemFillPage::kStart, "not an address");
  // The unreadable start stays on the fill page. The switch must succeed all the same, and the
  // press below must check the copy page's fields only.
  ASSERT_TRUE(s->SetActivePage(s->GetPageIndex(&s->copy)));
  set(s->copy, CViewMemCopyPage::kSourceStart, "H'2000");
  set(s->copy, CViewMemCopyPage::kSourceEnd, "H'2001");
  set(s->copy, CViewMemCopyPage::kDestination, "H'2010");
  EXPECT_EQ(s->PressOk(), ui::PropertySheet::Result::kOk) << shown();
  EXPECT_EQ(peek(0x2010, 2), (std::vector<uint8_t>{7, 7}));
  // The simulator has no emulation memory: two pages, and 35431 opens on
  // the fill page.
  EXPECT_EQ(s->GetPageCount(), 2);
}

}  // namespace

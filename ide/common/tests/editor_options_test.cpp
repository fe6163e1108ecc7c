// The editor option sheet over a settings store: the check list by the
// modes, the colours, font and tab width reaching the store only with
// OK, and the keyword files' paths per kind.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "common/ui/model/answers.h"
#include "ide/common/docking/editor_options.h"
#include "ide/common/shell/texts.h"
#include "platform/tests/test_dir.h"

namespace {

// Each test opens a sheet over this store, with the user's answers to colour, font, file and
// message dialogs queued in advance.
class Options : public ::testing::Test {
 protected:
  Options() {
    answers.on_unanswered = [](const std::string&) {};
    // The C folder ends in a separator and the assembler folder does not, so both ways of joining
    // folder and name are covered.
    store.keywords.CKeyFileDir = "/kw/c/";
    store.keywords.CKeyFileName = "CKWFileEx.txt";
    store.keywords.AsmKeyFileDir = "/kw/asm";
    store.keywords.AsmKeyFileName = "AsmKWFileEx.txt";
  }
  ui::TestAnswers answers;
  cmn::CUxoEdDataBase store;
  plat_test::TestDir dir;
};

TEST_F(Options, CheckListFollowsTheModes) {
  struct Row {
    bool japanese, cpp;
    size_t entries;
  };
  // The list has 10 entries at least; Japanese and C++ add one each, which makes 12 with both.
  for (const Row& r : {Row{false, false, 10}, Row{true, false, 11}, Row{false, true, 11}, Row{true, true, 12}}) {
    const std::vector<cmn::CheckEntry> e = cmn::check_entries({r.japanese, r.cpp, false});
    EXPECT_EQ(e.size(), r.entries) << r.japanese << r.cpp;
    // EXTHilite comes last in all four modes, so its position moves with the length of the list.
    EXPECT_EQ(e.back().value, &cmn::EditorValues::EXTHilite);
  }

  // English without C++: the last position is EXTHilite, the fifth Ruler.
  cmn::CUxoEdOption sheet(store, {false, false, false});
  int applied = 0;
  sheet.apply_to_editors = [&] { ++applied; };
  ASSERT_TRUE(sheet.Open());
  ASSERT_EQ(sheet.page1.checks.size(), 10u);
  // The check list is matched to the values by position: index 9 is EXTHilite and index 4 is
  // Ruler. Everything else is switched on, so a shifted position would show up in the values
  // below.
  sheet.page1.checks.assign(10, true);
  sheet.page1.checks[9] = false;
  sheet.page1.checks[4] = false;
  EXPECT_EQ(sheet.PressOk(), ui::PropertySheet::Result::kOk);
  EXPECT_EQ(store.values().EXTHilite, 0);
  EXPECT_EQ(store.values().Ruler, 0);
  EXPECT_EQ(store.values().Space, 1) << "not on the list, not touched";
  EXPECT_EQ(store.values().REMHilite, 1);
  EXPECT_EQ(applied, 1) << "the page shown was applied and pushed into the editors";
}

TEST_F(Options, CancelKeepsColourAndFont) {
  const cmn::EditorValues before = store.values();
  cmn::CUxoEdOption sheet(store, {true, false, false});
  ASSERT_TRUE(sheet.Open());
  // The answer has to be queued before the call that opens the dialog.
  answers.colour(0x123456);
  sheet.page1.ChooseColour(cmn::kTagColour);
  EXPECT_EQ(sheet.page1.colour(cmn::kTagColour), 0x123456u);
  ui::FontChoice f;
  f.face = "Other Mono";
  f.point_size = 20;
  answers.font(f);
  sheet.page1.ChooseFont();
  EXPECT_EQ(store.FontName(), cmn::kDefaultEditorFace) << "the font waits for OK";
  // Changing pages before Cancel makes sure that the first page's choices are dropped too, not
  // just those of the page in view.
  ASSERT_TRUE(sheet.SetActivePage(1));
  answers.colour(0x654321);
  sheet.page2.ChooseColour(cmn::kZspcColour);
  EXPECT_EQ(sheet.PressCancel(), ui::PropertySheet::Result::kCancel);
  EXPECT_EQ(store.values().TagCol, before.TagCol);
  EXPECT_EQ(store.values().ZspcCol, before.ZspcCol);
  EXPECT_EQ(store.FontName(), cmn::kDefaultEditorFace);
  EXPECT_EQ(store.FontSize(), cmn::kDefaultEditorSize);

  // The same choices with OK reach the store.
  cmn::CUxoEdOption again(store, {true, false, false});
  ASSERT_TRUE(again.Open());
  answers.colour(0x123456);
  again.page1.ChooseColour(cmn::kTagColour);
  answers.font(f);
  again.page1.ChooseFont();
  EXPECT_EQ(again.PressOk(), ui::PropertySheet::Result::kOk);
  EXPECT_EQ(store.values().TagCol, 0x123456);
  EXPECT_EQ(store.FontName(), "Other Mono");
  EXPECT_EQ(store.FontSize(), 20);
}

TEST_F(Options, TabWidthRange) {
  cmn::CUxoEdOption sheet(store, {false, false, false});
  ASSERT_TRUE(sheet.Open());
  // 0 and 33 lie just outside the range and 32, tried below, is its upper end. A bad width keeps
  // the sheet open on OK and also blocks the change to the other page.
  for (int bad : {0, 33, -1}) {
    sheet.page1.tab = bad;
    answers.message(ui::kOk);
    EXPECT_EQ(sheet.PressOk(), ui::PropertySheet::Result::kStay) << bad;
    EXPECT_FALSE(sheet.SetActivePage(1)) << "the page keeps the focus";
  }
  sheet.page1.tab = 32;
  EXPECT_EQ(sheet.PressOk(), ui::PropertySheet::Result::kOk);
  EXPECT_EQ(store.values().TabNum, 32);
}

TEST_F(Options, KeywordKindsAndBrowse) {
  cmn::CUxoEdOption sheet(store, {false, false, true});
  ASSERT_TRUE(sheet.Open());
  ASSERT_TRUE(sheet.SetActivePage(1));
  cmn::CUxoEdDispDlg2& p = sheet.page2;
  // The C++ mode adds a fourth kind, as the plain mode test shows.
  EXPECT_EQ(p.kinds().size(), 3u) << "no C++ kind without C++";
  EXPECT_EQ(p.path, "/kw/c/CKWFileEx.txt");
  p.OnKindChange(1);
  EXPECT_EQ(p.path, "/kw/asm/AsmKWFileEx.txt") << "one separator between folder and name";
  p.OnKindChange(0);
  EXPECT_EQ(p.path, "/kw/c/CKWFileEx.txt");

  // Browse: a file with the extended header is taken, another refused.
  const std::string good = dir.path() + "mine.txt", bad = dir.path() + "plain.txt";
  std::ofstream(good) << "[UxoEd EXTENDED KEYWORD_FILE]\r\nint\r\n";
  std::ofstream(bad) << "int\r\n";
  // Two answers are queued for one Browse: the file picked, then the OK to the message that
  // refuses it. The path shown before is kept.
  answers.file(bad);
  answers.message(ui::kOk);
  p.Browse();
  EXPECT_EQ(p.path, "/kw/c/CKWFileEx.txt") << "Illegal format type";
  answers.file(good);
  p.Browse();
  EXPECT_EQ(p.path, good);
  // Leaving a kind files the shown path under it, split into folder and name. The folder keeps its
  // final separator, so it equals the test folder's path.
  p.OnKindChange(1);
  EXPECT_EQ(p.files().CKeyFileDir, dir.path());
  EXPECT_EQ(p.files().CKeyFileName, "mine.txt");
  EXPECT_EQ(store.keywords.CKeyFileName, "CKWFileEx.txt") << "the store waits for OK";
  EXPECT_EQ(sheet.PressOk(), ui::PropertySheet::Result::kOk);
  EXPECT_EQ(store.keywords.CKeyFileDir, dir.path());
  EXPECT_EQ(store.keywords.CKeyFileName, "mine.txt");

  // Details hands the shown path and the kind's item data on.
  std::string opened;
  // Starts at a value the test does not expect, so a callback that is not called cannot pass for
  // kind 1.
  int kind = -2;
  p.keyword_list = [&](const std::string& path, int k) {
    opened = path;
    kind = k;
  };
  // The assembler kind was selected last, so its path and its item data 1 are passed, not those of
  // the C file browsed for.
  p.Details();
  EXPECT_EQ(opened, "/kw/asm/AsmKWFileEx.txt");
  EXPECT_EQ(kind, 1);
}

TEST_F(Options, PlainModeHasNoBrowse) {
  // The flags are Japanese, C++ and extended keyword files; with the last one off, Browse returns
  // without asking for a file.
  cmn::CUxoEdOption sheet(store, {false, true, false});
  ASSERT_TRUE(sheet.Open());
  ASSERT_TRUE(sheet.SetActivePage(1));
  EXPECT_FALSE(sheet.page2.browse_shown());
  EXPECT_EQ(sheet.page2.kinds().size(), 4u);
  sheet.page2.Browse();
  EXPECT_TRUE(answers.asked().empty()) << "no file dialog in plain mode";
  std::string dir, name;
  // A name without a separator gives an empty folder, and joining the two again adds no separator,
  // so the path survives the round trip.
  cmn::split_keyword_path("file.txt", dir, name);
  EXPECT_EQ(dir, "");
  EXPECT_EQ(name, "file.txt");
  EXPECT_EQ(cmn::keyword_path("", "file.txt"), "file.txt");
}

// The pages' tabs read in the interface's language, not the templates' English.
TEST_F(Options, PageTitlesFollowTheLanguage) {
  struct Row {
    bool japanese;
    const char *first, *second;
  };
  // The last literal is split before its 2 because a hex escape takes in every hex digit that
  // follows it.
  for (const Row& r : {Row{false, "Display", "Display 2"}, Row{true, "\x95\x5c\x8e\xa6", "\x95\x5c\x8e\xa6" "2"}}) {
    // The titles are read right after construction, without Open, so the language has to be set
    // before the sheet is made.
    cmn::set_japanese(r.japanese);
    cmn::CUxoEdOption sheet(store, {r.japanese, false, false});
    EXPECT_EQ(sheet.page1.title, r.first) << r.japanese;
    EXPECT_EQ(sheet.page2.title, r.second) << r.japanese;
  }
  // The language is shared by the whole module, so it is set back to English for the tests that
  // follow.
  cmn::set_japanese(false);
}

}  // namespace

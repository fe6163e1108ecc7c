#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>

#include "common/ui/model/dialog_registry.h"
#include "ide/editor/control/control_dialogs.h"
#include "ide/editor/control/tests/control_fixture.h"
#include "ide/editor/text/keywords.h"
#include "tests/scoped_env.h"
#include "platform/kanji.h"
#include "tests/scratch.h"
#include "tests/unprivileged.h"

namespace uxo_test {
namespace {

std::string TempDir() {
  return m513_test::short_dir("uxoctl");
}

TEST_F(ControlTest, SelectionAndSizeMembersAtTheirEdges) {
  EXPECT_EQ(control.GetSize(), 1);
  EXPECT_EQ(control.GetUpperBound(), 0);
  Set("a|bcd\r\nef");
  EXPECT_EQ(control.GetSelStart(), 0);
  control.SetSelStart(3);
  EXPECT_EQ(Marked(), "a|bcd\r\nef");
  control.SetSelLength(100);
  EXPECT_EQ(Marked(), "a[bcd\r\nef]");
  control.SetSelLength(-1);
  EXPECT_EQ(control.GetSelLength(), 7);
  control.SetSelLength(2);
  EXPECT_EQ(control.GetSelText(), "bc");
  control.SetCaretPos(50);
  EXPECT_EQ(control.GetCaretPos(), 8);
  control.SetCaretPos(-2);
  EXPECT_EQ(control.GetCaretPos(), 8);
  EXPECT_EQ(control.GetSize(), 2);
  control.JumpLine(0);
  EXPECT_EQ(control.GetCaretPos(), 8);
  control.JumpLine(7);
  EXPECT_EQ(control.GetCaretPos(), 6);
  control.JumpTop();
  EXPECT_EQ(control.GetCaretPos(), 0);
}

TEST_F(ControlTest, PropertiesKeepTheirRangesAndIgnoreOtherValues) {
  struct Row {
    int16_t put;
    int16_t tab;
  } tabs[] = {{0, 1}, {40, 32}, {8, 8}, {-3, 1}};
  for (const Row& r : tabs) {
    control.SetTabNum(r.put);
    EXPECT_EQ(control.GetTabNum(), r.tab) << r.put;
  }
  control.SetFindCaps(1);
  control.SetFindCaps(2);
  EXPECT_EQ(control.GetFindCaps(), 1);
  control.SetFindPos(2);
  control.SetFindPos(3);
  EXPECT_EQ(control.GetFindPos(), 2);
  EXPECT_EQ(control.GetFindDirection(), 1);
  control.SetTagCol(1, -1, 3);
  EXPECT_EQ(control.GetTagCol(), 0x80FF80);
  control.SetTagCol(0x1FF, 0, 0x102);
  EXPECT_EQ(control.GetTagCol(), 0x0200FF);
  control.SetCommentCol(-1, 0, 0);  // no check for negative components
  EXPECT_EQ(control.GetCommentCol(), 0xFF);
  control.SetCommentCol(0, 0x80, 0);
  EXPECT_EQ(control.GetBackCol(), 0);
  EXPECT_EQ(control.GetRepStr(), "");
  EXPECT_EQ(control.GetDispVHScrBar(), 1);
  EXPECT_EQ(control.EntryKW(1, 1, "x"), 1);
  EXPECT_EQ(control.GetHlKeywordCol(3), 0);
  EXPECT_EQ(control.GetHlKeyword(3), 0);
}

TEST_F(ControlTest, TheCaretReportCountsTabsAndDoubleByteCharacters) {
  struct Row {
    const char* text;
    int32_t line, column;
  } rows[] = {{"|", 1, 1}, {"\t|x", 1, 5}, {"\x82\xa0|x", 1, 3}, {"ab\r\n\tx\t|", 2, 9}, {"ab\r\n|", 2, 1}};
  for (const Row& r : rows) {
    Set(r.text);
    const std::string report = control.GetCsrPos();
    EXPECT_EQ(sink.cursor, std::make_pair(r.line, r.column)) << r.text;
    EXPECT_EQ(report.size(), 20u);
    EXPECT_EQ(std::atoi(report.substr(0, 10).c_str()), r.line);
    EXPECT_EQ(std::atoi(report.substr(10).c_str()), r.column);
  }
}

// Without a window no key edits the text, but the caret's place is still
// the text's, so the edit states of a host without a display keep their
// lines.
TEST(ControlWithoutPaint, StaysReadOnlyWithoutAFontYetReportsItsCaret) {
  ui::TestAnswers answers;
  RecordingSink sink;
  uxo::EditorControl control(&sink, nullptr);
  control.SetText("abc\r\nde");
  control.Key(uxo::KeyRecord{'X'}, "x");
  EXPECT_EQ(control.GetText(), "abc\r\nde");
  control.SetCaretPos(6);  // between "d" and "e"
  const std::string report = control.GetCsrPos();
  ASSERT_EQ(report.size(), 20u);
  EXPECT_EQ(std::atoi(report.substr(0, 10).c_str()), 2);
  EXPECT_EQ(std::atoi(report.substr(10).c_str()), 2);
  EXPECT_EQ(sink.cursor, std::make_pair(2, 2));
}

TEST_F(ControlTest, DoubleClickSelectsByTheDelimiters) {
  struct Row {
    const char* before;
    const char* after;
  } rows[] = {
      {"x = fo|o_bar;", "x = [foo_bar];"},
      {"a|+b", "a[+]b"},
      {"a| b", "a| b"},
      {"ab|\r\ncd", "ab|\r\ncd"},
      {"#inc|lude <x>", "[#include] <x>"},
      {"\x82\xa0\x82|\xa2 x", "[\x82\xa0\x82\xa2] x"},
  };
  for (const Row& r : rows) {
    Set(r.before);
    int32_t s, e;
    control.engine().GetSel(s, e);
    control.DoubleClick(s);
    EXPECT_EQ(Marked(), r.after) << r.before;
  }
  // The last word of a wrapped display line stops at the wrap.
  std::string line(1020, 'a');
  line += " wordword";
  control.engine().ResetText(line);
  control.DoubleClick(1022);
  int32_t s, e;
  control.engine().GetSel(s, e);
  EXPECT_EQ(s, 1021);
  EXPECT_EQ(e, 1024);
}

TEST_F(ControlTest, TheWheelScrollsThreeLinesAndNotPastTheTop) {
  control.Wheel(120, 0, 0, 50);
  EXPECT_EQ(window.scrolled, 0);
  control.Wheel(-120, 0, 0, 50);
  EXPECT_EQ(window.scrolled, 3);
  control.Wheel(120, 10, 0, 50);
  EXPECT_EQ(window.scrolled, 0);
  control.Wheel(-120, 50, 0, 50);
  control.Wheel(-120, 0, 0, 0);
  EXPECT_EQ(window.scrolled, 0);
}

TEST_F(ControlTest, TheContextMenuShowsOnlyWithDefPopMenuAndItsStatesFollowTheText) {
  Set("ab|");
  control.ContextMenu(1, 1);
  EXPECT_TRUE(window.menu.empty());
  control.SetDefPopMenu(1);
  control.ContextMenu(1, 1);
  ASSERT_EQ(window.menu.size(), 9u);
  EXPECT_FALSE(window.menu[0].enabled);  // Undo right after the text came
  EXPECT_FALSE(window.menu[3].enabled);  // Cut without a selection
  EXPECT_TRUE(window.menu[5].enabled);   // Paste
  control.Key(uxo::KeyRecord{'X'}, "x");
  control.MenuCommandChosen(uxo::kCmdSelectAll);
  control.ContextMenu(1, 1);
  EXPECT_TRUE(window.menu[0].enabled);
  EXPECT_TRUE(window.menu[4].enabled);
  control.MenuCommandChosen(uxo::kCmdUndo);
  EXPECT_EQ(control.GetText(), "ab");
}

// The faces and the font are asked for the character set of the system's
// language, whatever language the control itself speaks.
TEST(ControlFonts, AreAskedForTheCharacterSetOfTheSystemsLanguage) {
  const ui::Language before = ui::language();
  for (const auto& [language, charset] : {std::pair{ui::Language::kJapanese, 128}, {ui::Language::kEnglish, 0}}) {
    ui::set_language(language);
    FakeWindow window;
    uxo::EditorControl control{nullptr, &window};
    control.SetLang(language == ui::Language::kJapanese ? 1 : 0);
    control.Paint();
    EXPECT_EQ(window.charsets, (std::vector<int>{charset, charset})) << charset;
  }
  ui::set_language(before);
}

TEST_F(ControlTest, FontsTakeFixedFacesOnlyAndTheirSizesMultiplesOfThree) {
  EXPECT_EQ(window.applied, std::vector<std::string>{"FixedSys:14"});
  control.SetFontName("DejaVu Sans Mono");
  control.Paint();
  EXPECT_EQ(control.GetFSize(), 15);
  EXPECT_EQ(control.GetFName(), "DejaVu Sans Mono");
  control.SetFontSize(10);
  control.Paint();
  EXPECT_EQ(control.GetFSize(), 9);
  control.SetFontName("Proportional Sans");
  control.Paint();
  EXPECT_EQ(control.GetFName(), "DejaVu Sans Mono");
  control.SetFontName("FixedSys");
  control.SetFontSize(14);
  control.Paint();
  EXPECT_EQ(control.GetFSize(), 14);
  EXPECT_EQ(window.applied.back(), "FixedSys:14");
  struct Row {
    int in, out;
  } snaps[] = {{1, 3}, {10, 9}, {14, 15}, {12, 12}, {2, 3}};
  for (const Row& r : snaps) EXPECT_EQ(uxo::EditorControl::SnapFontSize(r.in), r.out) << r.in;
}

TEST_F(ControlTest, PasteNormalisesBreaksAndBlanksInvalidBytes) {
  Set("a|b");
  window.clipboard = std::string("x\ny\x80z");
  control.Paste();
  EXPECT_EQ(Marked(), "ax\r\ny z|b");
  EXPECT_EQ(control.Undo(), uxo::kTrue);
  EXPECT_EQ(control.GetText(), "ab");
  EXPECT_EQ(control.Undo(), uxo::kFalse);
  EXPECT_EQ(control.Redo(), uxo::kTrue);
  EXPECT_EQ(control.Redo(), uxo::kFalse);
}

TEST_F(ControlTest, SearchMembersKeepOrDropTheirState) {
  Set("int a; int b;\r\nx|");
  EXPECT_EQ(control.StartFind("", 1, 1, 0, 0, 0, 0), -1);
  EXPECT_EQ(control.StartFind("int", 1, 1, 0, 0, 0, 0), 0);
  EXPECT_EQ(control.StartFind("int", 1, 3, 0, 0, 0, 0), -1);
  EXPECT_FALSE(control.engine().find_state().has_value());
  EXPECT_EQ(Marked(), "[int] a; int b;\r\nx");
  EXPECT_EQ(control.NextFind(), -1);
  EXPECT_EQ(control.StartFind("int", 1, 1, 0, 0, 0, 0), 0);
  EXPECT_EQ(control.NextRep(), -1);
  EXPECT_FALSE(control.engine().find_state().has_value());

  EXPECT_EQ(control.FindAll("int", 1, 1, 0, 0, 0, 0), 2);
  EXPECT_EQ(control.DispTagAll().substr(0, 10), "1         ");
  EXPECT_EQ(control.RepAll("zzz", "y", 1, 1, 0, 0, 0, 0), 0);
  EXPECT_EQ(MessageNumbers(), (std::vector<int>{1413, 1414}));
  control.SetDispFindAllResult(0);
  std::string many;
  for (int i = 0; i < 300; ++i) many += "ab ";
  control.SetText(many);
  EXPECT_EQ(control.RepAll("ab", "c", 1, 1, 0, 0, 0, 0), 300);
  EXPECT_EQ(MessageNumbers().size(), 2u);
}

TEST_F(ControlTest, MarkMembersTakeOneBasedLinesAndIgnoreTheRest) {
  Set("a\r\nb\r\nc|");
  control.SetTag(2);
  control.DispErr(3);
  control.SetTag(0);
  control.SetTag(-4);
  control.DispErr(9);
  EXPECT_EQ(control.DispTagAll(), "2         2         3         ");
  control.ResetErr();
  EXPECT_EQ(control.DispTagAll(), "1         2         ");
  control.ResetTagAllLines();
  EXPECT_EQ(control.DispTagAll(), "0         ");
}

TEST_F(ControlTest, BackupNamesAndLoadTypesAreChecked) {
  control.SetBkupFileName("", "", ".BAK");
  EXPECT_EQ(control.engine().backup().extension, "BAK");
  control.SetBkupFileName("", "", ".");
  EXPECT_EQ(control.engine().backup().extension, "");
  control.SetBkupFileName("a*", "", "x");
  EXPECT_EQ(control.engine().backup().extension, "");
  EXPECT_EQ(MessageNumbers(), std::vector<int>{1463});

  const std::string dir = TempDir();
  const std::string file = dir + "/a.c";
  std::ofstream(file) << "int x;\n";
  EXPECT_EQ(control.LoadFileEx(file, 0x0200, 0), 0);
  EXPECT_EQ(control.GetText(), "");
  EXPECT_EQ(control.LoadFileEx(file, 4, 0), 1);
  EXPECT_EQ(control.GetText(), "int x;\r\n");
  EXPECT_EQ(control.GetFileType(), 5);
  EXPECT_EQ(control.GetRDOnly(), 0);
  // The settings' two line-end forms load in their code; the file's own
  // line ends decide the type it keeps. Beyond them nothing loads.
  struct LoadCase {
    int16_t code, type;
  };
  for (const LoadCase c : {LoadCase{5, 5}, LoadCase{6, 3}, LoadCase{1, 5}, LoadCase{3, 3}}) {
    EXPECT_EQ(control.LoadFileEx(file, c.code, 0), 1) << c.code;
    EXPECT_EQ(control.GetText(), "int x;\r\n") << c.code;
    EXPECT_EQ(control.GetFileType(), c.type) << c.code;
  }
  EXPECT_EQ(control.LoadFileEx(file, 7, 0), 0);
  EXPECT_EQ(control.LoadFileEx(dir + "/missing.c", 0, 0), 0);
  EXPECT_EQ(control.GetText(), "int x;\r\n");
  EXPECT_EQ(control.LoadFileEx(std::string(300, 'a'), 0, 0), 0);
  std::remove(file.c_str());
  rmdir(dir.c_str());
}

// A load that converted characters asks whether the text may be edited and
// saved unedited over the file; a closed question allows neither.
struct ConvertedCase {
  const char* name;
  bool registered;  // a window of the question is there (else the runner answers its id)
  int button;
  bool edit, overwrite;
  int read_only;
  bool change, refuses_unedited_save;
};

class ConvertedLoad : public ControlTest, public ::testing::WithParamInterface<ConvertedCase> {
 protected:
  void TearDown() override { ui::unregister_dialog(uxo::kOpenConvertedDialogName); }
  std::string Converted(const std::string& dir) {
    const std::string file = dir + "/bin.c";
    std::ofstream(file, std::ios::binary) << std::string("a\0b\r\n", 5);
    answers.modal(uxo::kInvalidCharTemplate, uxo::kConvertAllButton);  // every invalid byte to a blank
    return file;
  }
};

TEST_P(ConvertedLoad, TheAnswerDecidesEditingAndTheUneditedSave) {
  const ConvertedCase& c = GetParam();
  int asked = 0;
  const std::string dir = TempDir();
  const std::string file = Converted(dir);
  if (c.registered)
    ui::register_dialog<ui::NoModel, uxo::OpenConvertedRequest>(
        uxo::kOpenConvertedDialogName, [&](ui::NoModel*, uxo::OpenConvertedRequest& r) {
          ++asked;
          EXPECT_FALSE(r.allow_edit || r.allow_overwrite) << "both boxes start clear";
          r.allow_edit = c.edit;
          r.allow_overwrite = c.overwrite;
          return c.button;
        });
  else
    answers.modal(uxo::kOpenConvertedTemplate, c.button);
  sink.events.clear();
  ASSERT_EQ(control.LoadFileEx(file, 1, 0), 1);
  EXPECT_EQ(asked, c.registered ? 1 : 0);
  EXPECT_EQ(answers.pending(), 0u);
  EXPECT_EQ(control.GetRDOnly(), c.read_only);
  EXPECT_EQ(std::count(sink.events.begin(), sink.events.end(), "Change") > 0, c.change);
  EXPECT_EQ(control.engine().refuse_unedited_save(), c.refuses_unedited_save);
  std::remove(file.c_str());
  rmdir(dir.c_str());
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ConvertedLoad,
    ::testing::Values(ConvertedCase{"EditAndOverwrite", true, ui::kOk, true, true, 0, true, false},
                      ConvertedCase{"EditAlone", true, ui::kOk, true, false, 0, false, true},
                      ConvertedCase{"OverwriteAloneStaysReadOnly", true, ui::kOk, false, true, 1, true, false},
                      ConvertedCase{"ClosedAllowsNothing", true, ui::kCancel, true, true, 1, false, true},
                      ConvertedCase{"WithoutAWindowByItsId", false, ui::kOk, false, false, 1, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A load that meets invalid bytes asks dialog 303 about each: its button
// ids are the answers (convert this one, convert all, abort), and closing
// it aborts. The question's text names the byte.
TEST_F(ControlTest, AnInvalidByteIsAskedAboutInDialog303ByItsButtons) {
  const std::string dir = TempDir();
  const std::string file = dir + "/bad.c";
  std::ofstream(file, std::ios::binary) << std::string("a\x80" "b\xff" "c\r\n", 7);
  const struct {
    const char* name;
    std::vector<int> buttons;
    int loaded;
    size_t asked;
  } rows[] = {
      {"convert each", {uxo::kConvertButton, uxo::kConvertButton}, 1, 2},
      {"convert all", {uxo::kConvertAllButton}, 1, 1},
      {"abort", {uxo::kAbortLoadButton}, 0, 1},
      {"closed", {ui::kCancel}, 0, 1},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    std::vector<std::string> texts;
    ui::register_dialog<ui::NoModel, uxo::InvalidCharRequest>(uxo::kInvalidCharDialogName,
                                                             [&](ui::NoModel*, uxo::InvalidCharRequest& q) {
                                                               texts.push_back(q.text);
                                                               return r.buttons[texts.size() - 1];
                                                             });
    if (r.loaded) answers.modal(uxo::kOpenConvertedTemplate, ui::kOk);
    EXPECT_EQ(control.LoadFileEx(file, 1, 0), r.loaded);
    ui::unregister_dialog(uxo::kInvalidCharDialogName);
    ASSERT_EQ(texts.size(), r.asked);
    EXPECT_NE(texts[0].find("0x80"), std::string::npos) << texts[0];
    if (r.asked > 1) {
      EXPECT_NE(texts[1].find("0xff"), std::string::npos) << texts[1];
    }
    EXPECT_EQ(control.GetText(), r.loaded ? "a b c\r\n" : "");
    EXPECT_EQ(answers.pending(), 0u);
  }
  // Without a window of it the runner answers the dialog by its id.
  answers.modal(uxo::kInvalidCharTemplate, uxo::kConvertAllButton);
  answers.modal(uxo::kOpenConvertedTemplate, ui::kOk);
  EXPECT_EQ(control.LoadFileEx(file, 1, 0), 1);
  EXPECT_EQ(control.GetText(), "a b c\r\n");
  EXPECT_EQ(answers.pending(), 0u);
  std::remove(file.c_str());
  rmdir(dir.c_str());
}

// A host loads before the window first paints (the IDE does): the state
// the load or the host decided is what the text keeps after that paint;
// only a control nobody decided for leaves its unpainted lock then.
struct FirstPaintCase {
  const char* name;
  enum Road { kNothing, kPlainLoad, kReadOnlyLoad, kDeclinedConversion, kHostSetsIt, kHostClearsIt } road;
  int read_only;  // after the first paint
};

class FirstPaint : public ::testing::TestWithParam<FirstPaintCase> {};

TEST_P(FirstPaint, KeepsTheReadOnlyStateDecidedBeforeIt) {
  const FirstPaintCase& c = GetParam();
  ui::TestAnswers answers;
  answers.on_unanswered = [](const std::string&) {};
  FakeWindow window;
  RecordingSink sink;
  uxo::EditorControl control{&sink, &window};
  window.control = &control;
  EXPECT_EQ(control.GetRDOnly(), 1) << "read-only until the first paint";
  const std::string dir = TempDir();
  const std::string file = dir + "/f.c";
  const std::string bytes =
      c.road == FirstPaintCase::kDeclinedConversion ? std::string("a\0b\nc\n", 6) : std::string("ab\nc\n");
  std::ofstream(file, std::ios::binary) << bytes;
  switch (c.road) {
    case FirstPaintCase::kNothing: control.SetText("ab\r\nc\r\n"); break;
    case FirstPaintCase::kPlainLoad: ASSERT_EQ(control.LoadFileEx(file, 4, 0), 1); break;
    // The IDE passes a file on a read-only mount, or without a write bit, as read-only.
    case FirstPaintCase::kReadOnlyLoad: ASSERT_EQ(control.LoadFileEx(file, 4, 1), 1); break;
    case FirstPaintCase::kDeclinedConversion:
      answers.modal(uxo::kInvalidCharTemplate, uxo::kConvertButton);  // the NUL shown as a blank
      answers.modal(uxo::kOpenConvertedTemplate, ui::kOk);  // both boxes left clear
      ASSERT_EQ(control.LoadFileEx(file, 4, 0), 1);
      break;
    case FirstPaintCase::kHostSetsIt:
      ASSERT_EQ(control.LoadFileEx(file, 4, 0), 1);
      control.SetRDOnly(1);
      break;
    case FirstPaintCase::kHostClearsIt:
      control.SetText("ab\r\nc\r\n");
      control.SetRDOnly(0);
      break;
  }
  const std::string before = control.GetText();
  control.Paint();
  EXPECT_EQ(control.GetRDOnly(), c.read_only);
  control.SetCaretPos(0);
  control.Key(uxo::KeyRecord{uxo::kVkDelete, false, false}, "");
  control.Key(uxo::KeyRecord{uxo::kVkDelete, false, false}, "");
  control.Key(uxo::KeyRecord{'X', false, false}, "x");
  control.SetSelText("y");
  control.Paint();
  EXPECT_EQ(control.GetRDOnly(), c.read_only) << "and after the paints that follow";
  if (c.read_only) EXPECT_EQ(control.GetText(), before) << "no key or member changed it";
  else EXPECT_NE(control.GetText(), before);
  chmod(file.c_str(), 0644);
  std::remove(file.c_str());
  rmdir(dir.c_str());
}

INSTANTIATE_TEST_SUITE_P(
    Roads, FirstPaint,
    ::testing::Values(FirstPaintCase{"NothingDecided", FirstPaintCase::kNothing, 0},
                      FirstPaintCase{"AWritableFile", FirstPaintCase::kPlainLoad, 0},
                      FirstPaintCase{"OpenedReadOnly", FirstPaintCase::kReadOnlyLoad, 1},
                      FirstPaintCase{"ConversionDeclined", FirstPaintCase::kDeclinedConversion, 1},
                      FirstPaintCase{"HostSetsReadOnly", FirstPaintCase::kHostSetsIt, 1},
                      FirstPaintCase{"HostClearsIt", FirstPaintCase::kHostClearsIt, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A converted file that had no write permission opens read-only without a
// question; once it may be written, asking its state asks the question.
TEST_F(ControlTest, AConvertedFileThatBecomesWritableIsAskedAboutAgain) {
  int asked = 0;
  ui::register_dialog<ui::NoModel, uxo::OpenConvertedRequest>(uxo::kOpenConvertedDialogName,
                                                              [&](ui::NoModel*, uxo::OpenConvertedRequest& r) {
                                                                ++asked;
                                                                r.allow_edit = true;
                                                                return ui::kOk;
                                                              });
  const std::string dir = TempDir();
  const std::string file = dir + "/bin.c";
  std::ofstream(file, std::ios::binary) << std::string("a\0b\r\n", 5);
  answers.modal(uxo::kInvalidCharTemplate, uxo::kConvertAllButton);
  chmod(file.c_str(), 0444);
  ASSERT_EQ(control.LoadFileEx(file, 1, 0), 1);
  EXPECT_EQ(control.GetRDOnly(), 1);
  EXPECT_EQ(asked, 0);
  chmod(file.c_str(), 0644);
  EXPECT_EQ(control.GetRDOnly(), 0);
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(control.engine().refuse_unedited_save());
  EXPECT_EQ(control.GetRDOnly(), 0);
  EXPECT_EQ(asked, 1) << "asked once for the change of attribute";
  chmod(file.c_str(), 0444);
  EXPECT_EQ(control.GetRDOnly(), 1);
  ui::unregister_dialog(uxo::kOpenConvertedDialogName);
  std::remove(file.c_str());
  rmdir(dir.c_str());
}

// A load refused before it reads a line (code 0, a UTF-16 file of odd
// length) leaves the control as it was: a converted text whose unedited
// save over its file was refused stays refused, and its file intact.
TEST_F(ControlTest, ARefusedLoadLeavesTheUneditedSaveGuardAlone) {
  const std::string dir = TempDir();
  const std::string file = dir + "/bin.c", odd = dir + "/odd.txt";
  const std::string bytes("a\0b\r\n", 5);
  std::ofstream(file, std::ios::binary) << bytes;
  std::ofstream(odd, std::ios::binary) << std::string("\xff\xfe" "a", 3);
  for (int road = 0; road < 2; ++road) {
    SCOPED_TRACE(road == 0 ? "code 0" : "odd UTF-16");
    answers.modal(uxo::kInvalidCharTemplate, uxo::kConvertAllButton);
    answers.modal(uxo::kOpenConvertedTemplate, ui::kOk);  // neither editing nor the unedited save
    ASSERT_EQ(control.LoadFileEx(file, 1, 0), 1);
    ASSERT_TRUE(control.engine().refuse_unedited_save());
    EXPECT_EQ(road == 0 ? control.LoadFileEx(file, 0, 0) : control.LoadFileEx(odd, 2, 0), 0);
    EXPECT_TRUE(control.engine().refuse_unedited_save()) << "the failed load changed nothing";
    EXPECT_EQ(control.GetText(), "a b\r\n");
    EXPECT_EQ(control.SaveFile(file, 1), 0) << "still refused";
    std::ifstream in(file, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), bytes);
    answers.drop_pending();
  }
  std::remove(file.c_str());
  std::remove(odd.c_str());
  rmdir(dir.c_str());
}

// A save that makes a backup tells the host with BackUpFileCreated while
// it saves: the backup is there and the file not yet replaced when the
// host hears of it, with or without a window.
TEST(BackupEvent, ComesDuringTheSaveBeforeTheFileIsReplaced) {
  ui::TestAnswers answers;
  answers.on_unanswered = [](const std::string&) {};
  const std::string dir = TempDir();
  const std::string file = dir + "/main.c";
  struct Sink : uxo::DUxoEd2Events {
    std::string file;
    std::vector<std::string> heard;
    void BackUpFileCreated(const std::string& path) override {
      std::ifstream old(file, std::ios::binary);
      const std::string bytes((std::istreambuf_iterator<char>(old)), std::istreambuf_iterator<char>());
      heard.push_back(path + " " + bytes + " " + (std::ifstream(path).good() ? "there" : "missing"));
    }
  };
  for (bool windowed : {true, false}) {
    SCOPED_TRACE(windowed ? "with a window" : "without one");
    std::ofstream(file, std::ios::binary) << "old";
    Sink sink;
    sink.file = file;
    FakeWindow window;
    uxo::EditorControl control{&sink, windowed ? &window : nullptr};
    if (windowed) window.control = &control;
    control.SetText("new");
    control.SetCreateBkupFile(1);
    ASSERT_EQ(control.SaveFile(file, 1), 1);
    ASSERT_EQ(sink.heard.size(), 1u) << "heard before SaveFile returned";
    EXPECT_EQ(sink.heard[0], dir + "/main.BAK old there");
    control.RunPosted();
    EXPECT_EQ(sink.heard.size(), 1u) << "and only once";
    std::remove((dir + "/main.BAK").c_str());
  }
  std::remove(file.c_str());
  rmdir(dir.c_str());
}

// Where names are read in Shift JIS, the trail byte 0x5C of a character
// such as ソ (0x83 0x5C) is part of the name, not a separator: a file so
// named opens and saves, and keyword files of such names are found again;
// a "\" of its own still separates.
TEST_F(ControlTest, ShiftJisNamesWhoseTrailIsABackslashOpenAndSave) {
  const plat::TextCode was = plat::name_code();
  plat::set_name_code(plat::kSjis);
  const std::string dir = TempDir();
  const std::string so = "\x83\x5c";  // ソ
  const std::string file = dir + "/" + so + ".c";
  std::ofstream(file, std::ios::binary) << "int x;\r\n";
  EXPECT_EQ(control.LoadFileEx(file, 4, 0), 1);
  EXPECT_EQ(control.GetText(), "int x;\r\n");
  const std::string saved = dir + "/" + so + "2.c";
  EXPECT_EQ(control.SaveFile(saved, 1), 1);
  EXPECT_TRUE(std::ifstream(saved).good()) << "saved under its own name";
  std::string windows = dir + "/" + so + ".c";
  windows[dir.size()] = '\\';
  EXPECT_EQ(control.LoadFileEx(windows, 4, 0), 1) << "a backslash of its own separates";
  // The extended keyword file of a general kind, named with ソ: switching
  // the kind on reads it again from where it was.
  const std::string kw = so + ".kw";
  std::ofstream(dir + "/" + kw, std::ios::binary) << "[UxoEd EXTENDED KEYWORD_FILE]\r\nfoo\r\n";
  ASSERT_EQ(control.KWResetEx(dir, kw, 16, 1), 0);
  std::ofstream(dir + "/" + kw, std::ios::binary) << "[UxoEd EXTENDED KEYWORD_FILE]\r\nfoo\r\nbar\r\n";
  control.HlKeyword(16, 1);
  size_t words = 0;
  uxo::keyword_table().read([&](const auto& kinds) {
    words = kinds[4].words.size();
    return 0;
  });
  EXPECT_EQ(words, 2u) << "read again from " << kw;
  EXPECT_EQ(answers.pending(), 0u);
  plat::set_name_code(was);
  for (const std::string& f : {file, saved, dir + "/" + kw}) std::remove(f.c_str());
  rmdir(dir.c_str());
}

TEST_F(ControlTest, ASaveIntoAFolderThatCannotTakeItAnswersFalseAndSaysSoOnce) {
  if (m513_test::ran_unprivileged()) return;
  const std::string dir = TempDir();
  control.SetText("x");
  // Below a plain file, and in a read-only folder.
  const std::string blocked = dir + "/plain";
  std::ofstream(blocked) << "y";
  EXPECT_EQ(control.SaveFileResult(blocked + "/out.c", 1), uxo::kFalse);
  EXPECT_EQ(MessageNumbers(), std::vector<int>{1409});
  EXPECT_EQ(answers.asked().at(0).title, "UxoEd3 Control") << "the control speaks as itself in any host";
  std::remove(blocked.c_str());
  chmod(dir.c_str(), 0555);
  EXPECT_EQ(control.SaveFileResult(dir + "/out.c", 1), uxo::kFalse);
  EXPECT_EQ(MessageNumbers(), (std::vector<int>{1409, 1409}));
  chmod(dir.c_str(), 0755);
  EXPECT_EQ(control.SaveFileResult(dir + "/out.c", 1), uxo::kTrue);
  std::remove((dir + "/out.c").c_str());
  rmdir(dir.c_str());
}

// A folder, a FIFO or a device under the name a save is to take keeps
// the message of a file that could not be created, and says after it what
// stands there, by its name.
TEST_F(ControlTest, ASaveOntoAFolderAFifoOrADeviceTellsWhatStandsThere) {
  const std::string dir = TempDir();
  control.SetText("x");
  const std::string folder = dir + "/out.c", fifo = dir + "/pipe.c";
  ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  struct Case {
    std::string path;
    const char* cause;
  };
  for (const Case& c : {Case{folder, "(Is a folder)"}, Case{fifo, "(Is a FIFO)"}, Case{"/dev/null", "(Is a device)"}}) {
    SCOPED_TRACE(c.path);
    answers.clear();
    EXPECT_EQ(control.SaveFileResult(c.path, 1), uxo::kFalse);
    ASSERT_EQ(MessageNumbers(), std::vector<int>{1409});
    const std::string& text = answers.asked().at(0).text;
    EXPECT_NE(text.find("The file could not be created."), std::string::npos) << text;
    EXPECT_NE(text.find(c.path + " " + c.cause), std::string::npos) << text;
  }
  rmdir(folder.c_str());
  std::remove(fifo.c_str());
  rmdir(dir.c_str());
}

TEST_F(ControlTest, KeywordSwitchesNeedALoadedFile) {
  uxo::keyword_table().reset();
  control.HlCKeyWd(1);
  EXPECT_EQ(control.GetHlCKWd(), 0);
  EXPECT_EQ(MessageNumbers(), std::vector<int>{1419});
  const std::string dir = TempDir();
  std::ofstream(dir + "/Kw.txt") << "[UxoEd EXTENDED KEYWORD_FILE]\r\nint\r\n";
  EXPECT_EQ(control.KWResetEx(dir, "Kw.txt", 1, 1), 0);
  control.HlCKeyWd(1);
  EXPECT_EQ(control.GetHlCKWd(), 1);
  control.HlCKeyWd(2);
  EXPECT_EQ(control.GetHlCKWd(), 1);
  control.HlCKeyWd(0);
  EXPECT_EQ(control.GetHlCKWd(), 0);
  EXPECT_EQ(control.SetWideUseKeywordKindName(16, "Mine"), 1);
  EXPECT_EQ(control.GetWideUseKeywordKindName(16), "Mine");
  EXPECT_EQ(control.SetWideUseKeywordKindName(1, "C"), 0);
  uxo::keyword_table().reset();
  std::remove((dir + "/Kw.txt").c_str());
  rmdir(dir.c_str());
}

TEST_F(ControlTest, ScrollRangeIsReportedThroughItsEvent) {
  window.range_max = 40;
  control.GetScrRange(1);
  control.GetScrRange(5);
  EXPECT_EQ(sink.events, std::vector<std::string>{"GetScrollRange 0 40"});
}

}  // namespace
}  // namespace uxo_test

namespace uxo_test {
namespace {

// A host jumping to a line of a loaded file must land on that line's first
// byte in the control's own text, whatever breaks the file had on disk: an
// LF file is held with CR LF, so a count made in the file's bytes lands
// one byte early for every line before it.
struct JumpCase {
  const char* name;
  const char* eol;
  const char* body;  // each line's text after its number
};
class JumpIntoLoadedFile : public ::testing::TestWithParam<JumpCase> {};

TEST_P(JumpIntoLoadedFile, TheCaretStartsTheLineAskedFor) {
  const JumpCase& c = GetParam();
  const std::string dir = TempDir();
  const std::string file = dir + "/format.c";
  {
    std::ofstream out(file, std::ios::binary);
    for (int i = 1; i <= 200; ++i) out << "line " << i << c.body << c.eol;
  }
  ui::TestAnswers answers;
  RecordingSink sink;
  uxo::EditorControl control{&sink, nullptr};
  ASSERT_EQ(control.LoadFileEx(file, 1, 0), 1);
  const uxo::TextStore& st = control.engine().store();
  for (int line : {1, 2, 138, 200}) {
    control.JumpLine(line);
    const int32_t caret = control.GetCaretPos();
    const int32_t d = st.LineFromChar(caret);
    EXPECT_EQ(caret, st.LineIndex(d)) << "line " << line << ": not at a line start";
    EXPECT_EQ(st.GetLine(d).rfind("line " + std::to_string(line) + c.body, 0), 0u) << "line " << line;
    control.SetCaretPos(caret);
    EXPECT_EQ(control.GetCaretPos(), caret);
  }
  std::remove(file.c_str());
  rmdir(dir.c_str());
}

INSTANTIATE_TEST_SUITE_P(
    Breaks, JumpIntoLoadedFile,
    ::testing::Values(JumpCase{"Lf", "\n", " = x;"}, JumpCase{"CrLf", "\r\n", " = x;"},
                      JumpCase{"ShiftJisLf", "\n", " \x93\xfa\x96\x7b\x8c\xea;"},
                      JumpCase{"ShiftJisCrLf", "\r\n", " \x93\xfa\x96\x7b\x8c\xea;"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace uxo_test

namespace uxo_test {
namespace {

// The control speaks the system's language from its creation; English is
// always there, Japanese only on a Japanese system, where the host may
// switch back and forth. A refused switch changes nothing, not even the
// modified flag.
TEST(ControlLanguage, JapaneseIsOfferedOnlyOnAJapaneseSystem) {
  struct Row {
    const char* lumlang;
    int created;
    int after_japanese;  // Lang 0 asked of the English control
  } rows[] = {{nullptr, 1, 1}, {"SJIS", 0, 0}};
  for (const Row& r : rows) {
    m513_test::ScopedEnv env("LUMLANG", r.lumlang);
    ui::TestAnswers answers;
    FakeWindow window;
    uxo::EditorControl control{nullptr, &window};
    window.control = &control;
    control.Paint();
    EXPECT_EQ(control.GetLang(), r.created) << (r.lumlang ? r.lumlang : "none");
    control.SetLang(1);
    EXPECT_EQ(control.engine().language(), ui::Language::kEnglish);
    control.clear_modified_flag();
    control.SetLang(0);
    EXPECT_EQ(control.GetLang(), r.after_japanese) << (r.lumlang ? r.lumlang : "none");
    EXPECT_EQ(control.modified_flag(), r.after_japanese == 0);
    EXPECT_EQ(control.engine().language(), r.after_japanese ? ui::Language::kEnglish : ui::Language::kJapanese);
  }
}

}  // namespace
}  // namespace uxo_test

namespace uxo_test {
namespace {

// Which colour setters count as a change of the control (the modified
// flag) and repaint: the ruler's and the numbers' only while shown, the
// line-break and space marks repaint without counting, the others both.
TEST_F(ControlTest, ColourSettersCountAsAChangeByTheirRows) {
  using Setter = void (uxo::EditorControl::*)(int16_t, int16_t, int16_t);
  struct Row {
    const char* name;
    Setter set;
    uint8_t shown;  // display bit switched on first, 0 for none
    bool modified, repainted;
  } rows[] = {
      {"ruler hidden", &uxo::EditorControl::SetRulerCol, 0, false, false},
      {"ruler shown", &uxo::EditorControl::SetRulerCol, uxo::kDispRuler, true, true},
      {"numbers hidden", &uxo::EditorControl::SetNumberCol, 0, false, false},
      {"numbers shown", &uxo::EditorControl::SetNumberCol, uxo::kDispNumbers, true, true},
      {"line breaks", &uxo::EditorControl::SetRetCol, 0, false, true},
      {"spaces", &uxo::EditorControl::SetSpCol, 0, false, true},
      {"eof", &uxo::EditorControl::SetEofCol, 0, true, true},
      {"tabs", &uxo::EditorControl::SetTabCol, 0, true, true},
      {"tags", &uxo::EditorControl::SetTagCol, 0, true, true},
  };
  int16_t red = 1;
  for (const Row& r : rows) {
    control.DispRuler(r.shown == uxo::kDispRuler);
    control.DispNum(r.shown == uxo::kDispNumbers);
    control.clear_modified_flag();
    window.repaints = 0;
    (control.*r.set)(red++, 2, 3);
    EXPECT_EQ(control.modified_flag(), r.modified) << r.name;
    EXPECT_EQ(window.repaints > 0, r.repainted) << r.name;
  }
  EXPECT_EQ(control.GetRulerCol(), 0x030202);  // stored while hidden too
}

}  // namespace
}  // namespace uxo_test

namespace uxo_test {
namespace {

// The print settings belong to the preview: the member of the same name
// asks nothing.
TEST_F(ControlTest, MenuPrisetOpensNoDialog) {
  Set("int x;|");
  control.MenuPriset();
  EXPECT_TRUE(answers.asked().empty());
  EXPECT_EQ(control.print_settings().top_margin, uxo::PrintSettings{}.top_margin);
}

}  // namespace
}  // namespace uxo_test

namespace uxo_test {
namespace {

// A font asked for is applied at the next paint from the top of the text;
// the caret comes back where it was, whether the face is taken, refused
// (not a usable face) or the same as before, and a caret the host moved
// in between stays where the host put it.
TEST_F(ControlTest, AFontChangeLeavesTheCaretWhereItWas) {
  struct Row {
    const char* name;
    const char* face;
    int16_t size;
    const char* face_after;
  } rows[] = {{"a proportional face is refused", "Proportional Sans", 0, "FixedSys"},
              {"the same size again", nullptr, 14, "FixedSys"},
              {"a usable face", "DejaVu Sans Mono", 0, "DejaVu Sans Mono"},
              {"a new size", nullptr, 20, "DejaVu Sans Mono"}};
  for (const Row& r : rows) {
    Set("abc\r\ndef|gh");
    if (r.face) control.SetFontName(r.face);
    if (r.size) control.SetFontSize(r.size);
    control.Paint();
    EXPECT_EQ(control.GetFName(), r.face_after) << r.name;
    EXPECT_EQ(Marked(), "abc\r\ndef|gh") << r.name;
  }
  control.SetFontSize(9);
  control.JumpLine(2);
  control.Paint();
  EXPECT_EQ(Marked(), "abc\r\n|defgh");
}

}  // namespace
}  // namespace uxo_test

namespace uxo_test {
namespace {

// The naming rule: every one of the eleven characters refused in each of
// the three parts (1463), a rule of 261 bytes or more refused (1464), and
// the control counts as changed only when a part took another value.
TEST_F(ControlTest, BackupNamingRuleRefusesAndCountsItsChanges) {
  const std::string bad = "/\\:;,*?\"<>|";
  for (char c : bad) {
    control.SetBkupFileName(std::string("a") + c, "", "");
    control.SetBkupFileName("", std::string(1, c), "");
    control.SetBkupFileName("", "", std::string("x") + c);
  }
  EXPECT_EQ(MessageNumbers(), std::vector<int>(33, 1463));
  answers.clear();
  control.SetBkupFileName(std::string(100, 'a'), std::string(100, 'b'), std::string(61, 'c'));
  EXPECT_EQ(MessageNumbers(), std::vector<int>{1464});
  control.SetBkupFileName(std::string(100, 'a'), std::string(100, 'b'), std::string(60, 'c'));
  EXPECT_EQ(MessageNumbers(), std::vector<int>{1464});
  EXPECT_EQ(control.engine().backup().extension, std::string(60, 'c'));
  control.SetBkupFileName("p", "q", "a.b.c");
  EXPECT_EQ(control.engine().backup().extension, "b.c");
  control.clear_modified_flag();
  control.SetBkupFileName("p", "q", "x.b.c");  // the same rule in other words
  EXPECT_FALSE(control.modified_flag());
  control.SetBkupFileName("p", "q", "");
  EXPECT_EQ(control.engine().backup().extension, "BAK");
  EXPECT_TRUE(control.modified_flag());
}

}  // namespace
}  // namespace uxo_test

namespace uxo_test {
namespace {

// A window too small for one character of the font says so once, after
// the paint that found it; one that has grown again by then keeps the
// message for the next time.
TEST_F(ControlTest, AWindowTooSmallForTheFontSaysSoOnce) {
  control.set_too_small(true);
  control.Paint();
  control.set_too_small(false);
  control.RunPosted();
  EXPECT_TRUE(MessageNumbers().empty());
  control.set_too_small(true);
  control.Paint();
  control.RunPosted();
  EXPECT_EQ(MessageNumbers(), std::vector<int>{1459});
  control.Paint();
  control.RunPosted();
  control.set_too_small(false);
  control.set_too_small(true);
  control.Paint();
  control.RunPosted();
  EXPECT_EQ(MessageNumbers(), std::vector<int>{1459});
}

}  // namespace
}  // namespace uxo_test

namespace uxo_test {
namespace {

// Every caret the control moves into view is reported, so a host's status
// line follows a jump or a find as it follows the keys.
TEST_F(ControlTest, ACaretScrolledIntoViewIsReported) {
  Set("ab\r\n\tcd\r\nef|");
  struct Row {
    const char* name;
    std::function<void()> move;
    std::pair<int32_t, int32_t> cursor;
  } rows[] = {
      {"JumpLine", [&] { control.JumpLine(2); }, {2, 1}},
      {"JumpTop", [&] { control.JumpTop(); }, {1, 1}},
      {"JumpBtm", [&] { control.JumpBtm(); }, {3, 1}},
      {"SetCaretPos", [&] { control.SetCaretPos(6); }, {2, 6}},
      {"StartFind", [&] { control.StartFind("cd", 1, 1, 0, 0, 0, 0); }, {2, 7}},
      {"SelLength", [&] { control.SetCaretPos(0), control.SetSelLength(2); }, {1, 3}},
  };
  for (const Row& r : rows) {
    const int before = sink.cursor_reports;
    r.move();
    EXPECT_GT(sink.cursor_reports, before) << r.name;
    EXPECT_EQ(sink.cursor, r.cursor) << r.name;
  }
}

}  // namespace
}  // namespace uxo_test

namespace uxo_test {
namespace {

// The printout follows the font in effect: a refused face never reaches
// it, and a size moved to a multiple of three prints at that size.
TEST_F(ControlTest, ThePrintFontIsTheFontInEffect) {
  control.SetFontName("Proportional Sans");
  control.Paint();
  EXPECT_EQ(control.print_settings().face, "FixedSys");
  control.SetFontName("DejaVu Sans Mono");
  control.SetFontSize(14);
  control.Paint();
  EXPECT_EQ(control.print_settings().face, "DejaVu Sans Mono");
  EXPECT_EQ(control.print_settings().points, 15);
  control.SetFontSize(20);
  control.Paint();
  EXPECT_EQ(control.print_settings().points, 21);
}

}  // namespace
}  // namespace uxo_test

/*
 * Pins the two means of driving a program's questions without a person. The TestAnswers tests
 * queue answers first, then ask through ui::message_box or ui::runner(), which a living
 * TestAnswers serves, and read back from asked(), messages() and pending() what happened. The
 * Script tests give text to ui::parse_script and check the steps and the error. A faulty line is
 * reported as "line N: " and the line itself, and the steps before it are kept.
 */
#include "common/ui/model/answers.h"

#include <gtest/gtest.h>

#include <optional>

#include "common/ui/model/help.h"
#include "common/ui/model/script.h"

namespace {

// The questions below come in the order their answers were queued, and each finds its own kind at
// the head of the queue; the dialog's answer must also name the template asked for, 142.
TEST(TestAnswers, QuestionsTakeTheirAnswersInOrder) {
  ui::TestAnswers answers;
  answers.message(ui::kYes);
  answers.file(std::string("/tmp/out.csv"));
  answers.font(ui::FontChoice{"Courier New", 10, true, false});
  answers.modal(142, ui::kOk);
  EXPECT_EQ(ui::message_box("Overwrite?", ui::Icon::kQuestion, ui::Buttons::kYesNo), ui::kYes);
  EXPECT_EQ(ui::runner().file_dialog({}), "/tmp/out.csv");
  const auto font = ui::runner().font_dialog({});
  ASSERT_TRUE(font);
  EXPECT_EQ(font->face, "Courier New");
  EXPECT_EQ(font->point_size, 10);
  ui::ModalRequest r;
  r.template_id = 142;
  EXPECT_EQ(ui::runner().modal(r), ui::kOk);
  // Four questions were asked, but messages() holds the text of the message box alone.
  EXPECT_EQ(answers.messages(), std::vector<std::string>{"Overwrite?"});
  EXPECT_EQ(answers.pending(), 0u);
}

// Answers no question took are dropped and told as the questions they
// were for, so that the next question is not answered by them.
TEST(TestAnswers, AnswersNotTakenAreToldAndDropped) {
  ui::TestAnswers answers;
  answers.modal(4309, ui::kCancel);
  answers.message(ui::kOk);
  // The dropped answers come back in queue order, described by the kind of question they were
  // meant for.
  EXPECT_EQ(answers.drop_pending(), (std::vector<std::string>{"dialog 4309", "message box"}));
  EXPECT_EQ(answers.pending(), 0u);
  // Were the answer for 4309 still queued, this request for 4310 would meet it first and not get
  // its OK.
  answers.modal(4310, ui::kOk);
  ui::ModalRequest r;
  r.template_id = 4310;
  EXPECT_EQ(ui::runner().modal(r), ui::kOk);
  // asked() counts questions, not answers: the two dropped ones left no entry, so dialog 4310
  // stands at index 0.
  ASSERT_EQ(answers.asked().size(), 1u);
  EXPECT_EQ(ui::AnswerQueue::describe(answers.asked()[0]), "dialog 4310");
  // An answer for any dialog takes the next that asks.
  answers.modal(ui::kAnyDialog, ui::kCancel);
  r.template_id = 5203;
  EXPECT_EQ(ui::runner().modal(r), ui::kCancel);
  EXPECT_EQ(ui::AnswerQueue::describe(answers.asked()[1]), "dialog 5203");
  EXPECT_EQ(ui::parse_script("answer dialog any cancel\n").steps.at(0).number, ui::kAnyDialog);
  // And any other question, as Cancel.
  answers.modal(ui::kAnyDialog, ui::kOk);
  // The queued button is OK, yet a button cannot name a file, so the question comes back without
  // one.
  EXPECT_EQ(ui::runner().file_dialog({}), std::nullopt);
  EXPECT_EQ(ui::AnswerQueue::describe(answers.asked()[2]), "file dialog");
}

// Help asked on a box reaches the help hook with the box's context, and
// only while that box shows.
TEST(TestAnswers, HelpOnABoxTakesItsContext) {
  class Helping : public ui::Runner {
   public:
    // The help is asked from inside message_box, while the box counts as showing; the button
    // returned carries the outcome out, OK when the help was taken and Cancel when it was refused.
    int message_box(std::string_view, ui::Icon, ui::Buttons) override { return ui::request_box_help() ? ui::kOk : ui::kCancel; }
    std::optional<std::string> file_dialog(const ui::FileRequest&) override { return std::nullopt; }
    std::optional<uint32_t> colour_dialog(uint32_t) override { return std::nullopt; }
    std::optional<ui::FontChoice> font_dialog(const ui::FontChoice&) override { return std::nullopt; }
    int modal(const ui::ModalRequest&) override { return ui::kCancel; }
  } helping;
  // The runner is held by pointer and this one is a local, so the previous one must be put back
  // before the test ends. The checks in between are EXPECT, not ASSERT, because an early return
  // would leave the pointer dangling.
  ui::Runner* before = ui::set_runner(&helping);
  ui::set_help_file("/nowhere/ide.chm");
  EXPECT_EQ(ui::message_box("E4002S", ui::Icon::kNone, ui::Buttons::kOk, 40002), ui::kOk);
  EXPECT_EQ(ui::last_help_request().context, 40002u);
  EXPECT_EQ(ui::last_help_request().file, "/nowhere/ide.chm");
  EXPECT_EQ(ui::message_box("plain"), ui::kCancel) << "a box without a context has no help";
  // The context 40002 of the first box must not linger once its box and the next are gone.
  EXPECT_EQ(ui::box_help_context(), 0u);
  ui::set_runner(before);
  // Made only after the earlier runner is back, since it takes over the answering itself; the
  // context is then read from the recorded question instead of from a help request.
  ui::TestAnswers answers;
  answers.message(ui::kOk);
  ui::message_box("x", ui::Icon::kNone, ui::Buttons::kOk, 50499);
  EXPECT_EQ(answers.asked().at(0).help_context, 50499u);
}

// A box may speak with its own title; the next box without one has the
// program's again.
TEST(TestAnswers, ABoxsOwnTitleLastsForThatBoxAlone) {
  ui::TestAnswers answers;
  answers.message(ui::kOk);
  answers.message(ui::kOk);
  // The 0 is the help context, given only to reach the title parameter behind it.
  ui::message_box("About", ui::Icon::kInformation, ui::Buttons::kOk, 0, "UxoEd3 Control");
  ui::message_box("plain");
  ASSERT_EQ(answers.asked().size(), 2u);
  EXPECT_EQ(answers.asked()[0].title, "UxoEd3 Control");
  EXPECT_EQ(answers.asked()[1].title, "");
  // The current title is empty again after the boxes, which is how a box without its own falls
  // back to the program's.
  EXPECT_TRUE(ui::box_title().empty());
}

TEST(TestAnswers, AQuestionWithoutItsAnswerFailsAtOnce) {
  ui::TestAnswers answers;
  std::string failure;
  // The hook replaces the default reaction to an unanswered question, so the test can read the
  // message and go on.
  answers.on_unanswered = [&](const std::string& what) { failure = what; };
  answers.modal(104, ui::kOk);
  // The head of the queue is for dialog 104, so the box may not take it: the hook is told why, and
  // the box returns Cancel.
  EXPECT_EQ(ui::message_box("Saved"), ui::kCancel);
  EXPECT_EQ(failure, "unanswered message box: Saved (the next answer is for a dialog)");
  ui::ModalRequest r;
  r.template_id = 102;
  ui::runner().modal(r);
  // Searching backwards from position 0 can match only at the start, so this checks how the
  // message begins and shows the whole of it on failure.
  EXPECT_EQ(failure.rfind("unanswered dialog 102", 0), 0u) << failure;
}

TEST(TestAnswers, ARefusedPressTakesTheNextAnswer) {
  ui::TestAnswers answers;
  int presses = 0;
  answers.modal(142, ui::kOk);
  answers.modal(142, ui::kCancel);
  ui::ModalRequest r;
  r.template_id = 142;
  // The return value says whether the button closes the dialog. OK gives false, so the same
  // modal() call takes the second answer, Cancel, which gives true: two presses, one result.
  r.press = [&](int b) {
    ++presses;
    return b == ui::kCancel;  // OK is refused
  };
  EXPECT_EQ(ui::runner().modal(r), ui::kCancel);
  EXPECT_EQ(presses, 2);
}

TEST(Script, StepsAndErrors) {
  ui::ScriptParse p = ui::parse_script(
      "# smoke\nanswer message ok\nanswer file /tmp/a b.srl\nanswer file cancel\nanswer colour 0x00FF00\n"
      "answer dialog 102 1001,ok shot /tmp/shots/ch.png\ncommand 32780\nkey Ctrl+G\nwait 100\nshot /tmp/x.png\nquit\n");
  ASSERT_EQ(p.error, "");
  // Eleven lines make ten steps, because the remark "# smoke" makes none; steps[0] is therefore
  // the message answer.
  ASSERT_EQ(p.steps.size(), 10u);
  EXPECT_EQ(p.steps[1].text, "/tmp/a b.srl");
  // The word cancel in place of a file leaves the text unset, which differs from an empty name.
  EXPECT_FALSE(p.steps[2].text);
  EXPECT_EQ(p.steps[3].colour, 0x00FF00u);
  EXPECT_EQ(p.steps[4].number, 102);
  EXPECT_EQ(p.steps[4].text, "/tmp/shots/ch.png");
  // The list "1001,ok" is split by meaning: the control number goes to presses, the closing button
  // to button.
  EXPECT_EQ(p.steps[4].presses, std::vector<int>{1001});
  EXPECT_EQ(p.steps[4].button, ui::kOk);
  EXPECT_EQ(p.steps[5].number, 32780);
  EXPECT_EQ(p.steps[6].text, "Ctrl+G");
  // The size comes first, then the words bold and italic if given, and the rest of the line is the
  // face, blanks included.
  const ui::ScriptParse fonts =
      ui::parse_script("answer font 10 DejaVu Sans Mono\nanswer font 12 bold italic Noto Sans CJK JP\nanswer font cancel\n");
  ASSERT_EQ(fonts.error, "");
  ASSERT_EQ(fonts.steps.size(), 3u);
  EXPECT_EQ(fonts.steps[0].kind, ui::ScriptStep::Kind::kAnswerFont);
  EXPECT_EQ(fonts.steps[0].font->face, "DejaVu Sans Mono");
  EXPECT_EQ(fonts.steps[0].font->point_size, 10);
  EXPECT_FALSE(fonts.steps[0].font->bold);
  EXPECT_EQ(fonts.steps[1].font->face, "Noto Sans CJK JP");
  EXPECT_TRUE(fonts.steps[1].font->bold && fonts.steps[1].font->italic);
  EXPECT_FALSE(fonts.steps[2].font);
  // Refused in turn: no face, a size that is no number, a size of zero, and a style word with no
  // face after it.
  for (const char* bad : {"answer font 10\n", "answer font large Sans\n", "answer font 0 Sans\n", "answer font 10 bold\n"})
    EXPECT_NE(ui::parse_script(bad).error, "") << bad;
  EXPECT_EQ(ui::parse_script("answer message maybe\n").error, "line 1: answer message maybe");
  // The next three lines lack a value to set, leave a quote open, and give a check state of 2;
  // each is refused whole, with no step guessed from the part that reads well.
  EXPECT_EQ(ui::parse_script("answer dialog 2140 set 2807\n").error, "line 1: answer dialog 2140 set 2807");
  EXPECT_EQ(ui::parse_script("answer dialog 2140 set 2807 \"AB\n").error, "line 1: answer dialog 2140 set 2807 \"AB");
  EXPECT_EQ(ui::parse_script("answer dialog 2147 check 2850 2 ok\n").error, "line 1: answer dialog 2147 check 2850 2 ok");
  EXPECT_EQ(ui::parse_script("\ncommand x\n").error, "line 2: command x");
  p = ui::parse_script("drag 10 200 -40 0\n");
  ASSERT_EQ(p.error, "");
  EXPECT_EQ(p.steps[0].kind, ui::ScriptStep::Kind::kDrag);
  // The numbers of a drag share the presses field with the control numbers of a dialog answer, so
  // their meaning depends on the step's kind; negative ones are allowed.
  EXPECT_EQ(p.steps[0].presses, (std::vector<int>{10, 200, -40, 0}));
  EXPECT_EQ(ui::parse_script("drag 10 200 x 0\n").error, "line 1: drag 10 200 x 0");
  EXPECT_EQ(ui::parse_script("drag 10 200\n").error, "line 1: drag 10 200");
  // With a widget named first, the name goes to text and two numbers are enough; without one, four
  // are needed.
  p = ui::parse_script("drag bar5008/splitter 0 -40\n");
  ASSERT_EQ(p.error, "");
  EXPECT_EQ(p.steps[0].text, "bar5008/splitter");
  EXPECT_EQ(p.steps[0].presses, (std::vector<int>{0, -40}));
  p = ui::parse_script("menus /tmp/a b/menus.txt\nfocus mdi/editor\nopened row33123 /tmp/a b/opened.txt\nopened row\n");
  EXPECT_EQ(p.error, "line 4: opened row");
  ASSERT_EQ(p.steps.size(), 3u);
  EXPECT_EQ(p.steps[0].kind, ui::ScriptStep::Kind::kMenus);
  EXPECT_EQ(p.steps[0].text, "/tmp/a b/menus.txt");
  EXPECT_EQ(p.steps[1].kind, ui::ScriptStep::Kind::kFocus);
  EXPECT_EQ(p.steps[1].text, "mdi/editor");
  EXPECT_EQ(p.steps[2].kind, ui::ScriptStep::Kind::kOpened);
  EXPECT_EQ(p.steps[2].label, "row33123");
  EXPECT_EQ(p.steps[2].text, "/tmp/a b/opened.txt");
  EXPECT_EQ(ui::parse_script("focus a b\n").error, "line 1: focus a b");
  // The label and the file are one word each and the text is the rest of the line, taken as it
  // stands, even with a bracket left open.
  p = ui::parse_script("shows undo /tmp/shows.txt weighted_sum(samples, weights\nshows undo /tmp/x\n");
  EXPECT_EQ(p.error, "line 2: shows undo /tmp/x");
  ASSERT_EQ(p.steps.size(), 1u);
  EXPECT_EQ(p.steps[0].kind, ui::ScriptStep::Kind::kShows);
  EXPECT_EQ(p.steps[0].label, "undo");
  EXPECT_EQ(p.steps[0].file, "/tmp/shows.txt");
  EXPECT_EQ(p.steps[0].text, "weighted_sum(samples, weights");
  p = ui::parse_script("state zoom /tmp/state.txt 32786\nstate zoom /tmp/state.txt in\n");
  // The last word of a state line must be a number: 32786 passes and "in" does not.
  EXPECT_EQ(p.error, "line 2: state zoom /tmp/state.txt in");
  ASSERT_EQ(p.steps.size(), 1u);
  EXPECT_EQ(p.steps[0].kind, ui::ScriptStep::Kind::kState);
  EXPECT_EQ(p.steps[0].label, "zoom");
  EXPECT_EQ(p.steps[0].file, "/tmp/state.txt");
  EXPECT_EQ(p.steps[0].number, 32786);
  p = ui::parse_script("hover bar/grid 40 -3\nhover grid 40\n");
  // A widget's name needs both numbers after it; the right click below keeps the same rule.
  EXPECT_EQ(p.error, "line 2: hover grid 40");
  ASSERT_EQ(p.steps.size(), 1u);
  EXPECT_EQ(p.steps[0].kind, ui::ScriptStep::Kind::kHover);
  EXPECT_EQ(p.steps[0].text, "bar/grid");
  EXPECT_EQ(p.steps[0].presses, (std::vector<int>{40, -3}));
  p = ui::parse_script("right source_pane 120 30\nright source_pane 120\n");
  EXPECT_EQ(p.error, "line 2: right source_pane 120");
  ASSERT_EQ(p.steps.size(), 1u);
  EXPECT_EQ(p.steps[0].kind, ui::ScriptStep::Kind::kRightClick);
  EXPECT_EQ(p.steps[0].presses, (std::vector<int>{120, 30}));
  // What is typed is the rest of the line, blanks inside kept.
  p = ui::parse_script("type \xe3\x81\x82 b  \ntype\n");
  EXPECT_EQ(p.error, "line 2: type");
  p = ui::parse_script("type \xe3\x81\x82 b  \n");
  ASSERT_EQ(p.steps.size(), 1u);
  EXPECT_EQ(p.steps[0].kind, ui::ScriptStep::Kind::kType);
  // The two blanks at the end of the line are cut, the one inside stays.
  EXPECT_EQ(p.steps[0].text, "\xe3\x81\x82 b");
  // The text waited for is the rest of the line too.
  p = ui::parse_script("until 60000 No errors were detected.\nuntil 100\n");
  EXPECT_EQ(p.error, "line 2: until 100");
  ASSERT_EQ(p.steps.size(), 1u);
  EXPECT_EQ(p.steps[0].kind, ui::ScriptStep::Kind::kUntil);
  EXPECT_EQ(p.steps[0].number, 60000);
  EXPECT_EQ(p.steps[0].text, "No errors were detected.");
  EXPECT_EQ(ui::parse_script("until soon ready\n").error, "line 1: until soon ready");
  // A second number stands between the first and the file and lands in presses; the file is the
  // rest of the line, so it may hold a blank.
  p = ui::parse_script("until-file 30000 752 logs/ram one.SRL\nuntil-file 100 x a\n");
  EXPECT_EQ(p.error, "line 2: until-file 100 x a");
  ASSERT_EQ(p.steps.size(), 1u);
  EXPECT_EQ(p.steps[0].kind, ui::ScriptStep::Kind::kUntilFile);
  EXPECT_EQ(p.steps[0].presses, std::vector<int>{752});
  EXPECT_EQ(p.steps[0].text, "logs/ram one.SRL");
  // The file is one word, the text the rest of the line.
  p = ui::parse_script("until-holds 60000 prj/a.cpj CFileCnt=2 and more\nuntil-holds 100 a\n");
  EXPECT_EQ(p.error, "line 2: until-holds 100 a");
  ASSERT_EQ(p.steps.size(), 1u);
  EXPECT_EQ(p.steps[0].kind, ui::ScriptStep::Kind::kUntilHolds);
  EXPECT_EQ(p.steps[0].number, 60000);
  EXPECT_EQ(p.steps[0].file, "prj/a.cpj");
  EXPECT_EQ(p.steps[0].text, "CFileCnt=2 and more");
}

// The waits for a state of the windows: each with its bound and what it
// waits for, the rest of the line; a line that lacks either is refused.
TEST(Script, TheWaitsForAMenuTheFocusAndATextThatGoes) {
  struct Case {
    const char* line;
    ui::ScriptStep::Kind kind;
    int bound;
    // Unset means the step must carry no text at all; an empty string would not compare equal to
    // it.
    std::optional<std::string> text;
  };
  using K = ui::ScriptStep::Kind;
  // The text may be left out after until-menu and until-closed, but not after until-focus,
  // until-gone or until-open, as the refused lines further down show.
  const Case cases[] = {
      {"until-menu 5000 Add Member(s)...", K::kUntilMenu, 5000, "Add Member(s)..."},
      {"until-menu 300", K::kUntilMenu, 300, std::nullopt},
      {"until-focus 10000 page6800/tree", K::kUntilFocus, 10000, "page6800/tree"},
      {"until-gone 60000 Building app  ", K::kUntilGone, 60000, "Building app"},
      {"until-closed 30000 splash", K::kUntilClosed, 30000, "splash"},
      {"until-open 30000 dialog4307", K::kUntilOpen, 30000, "dialog4307"},
      {"until-closed 30000", K::kUntilClosed, 30000, std::nullopt},
      {"until-idle 60000", K::kUntilIdle, 60000, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const ui::ScriptParse p = ui::parse_script(std::string(c.line) + "\n");
    ASSERT_EQ(p.error, "");
    ASSERT_EQ(p.steps.size(), 1u);
    EXPECT_EQ(p.steps[0].kind, c.kind);
    EXPECT_EQ(p.steps[0].number, c.bound);
    EXPECT_EQ(p.steps[0].text, c.text);
  }
  // Refused here are a missing, wordy or negative bound, a missing text where one is owed, a
  // second word where a single name is expected, and anything after the bound of until-idle.
  for (const char* wrong : {"until-menu", "until-menu soon Add", "until-focus 100", "until-focus 100 a b",
                            "until-focus -1 tree", "until-gone 100", "until-closed soon",
                            "until-closed 100 dialog 2021", "until-open 100", "until-idle", "until-idle 100 run"}) {
    SCOPED_TRACE(wrong);
    EXPECT_EQ(ui::parse_script(std::string(wrong) + "\n").error, std::string("line 1: ") + wrong);
  }
}

TEST(Script, ADialogsFieldsAreSetInOrderAndItsLastButtonClosesIt) {
  ui::ScriptParse p = ui::parse_script(
      "answer dialog 2129 set 2738 \"main.c$12\" 2741 select 12320 1 shot \"/tmp/s b.png\" cancel\n"
      "answer dialog 2147 set 2844 \"a \\\"b\\\" c\" check 2850 1 select 2846 2 ok shot /tmp/w.png\n"
      "dialog 2140 set 2807 41,42 2811\n"
      "screen /tmp/all.png\n");
  ASSERT_EQ(p.error, "");
  ASSERT_EQ(p.steps.size(), 4u);
  using K = ui::DialogAction::Kind;
  const ui::ScriptStep& sheet = p.steps[0];
  EXPECT_EQ(sheet.number, 2129);
  EXPECT_EQ(sheet.button, ui::kCancel);
  // Set, press, select and shot make four actions; the closing cancel is not among them but stands
  // in button.
  ASSERT_EQ(sheet.actions.size(), 4u);
  EXPECT_EQ(sheet.actions[0].kind, K::kSet);
  EXPECT_EQ(sheet.actions[0].text, "main.c$12");
  // A bare control number, with no verb before it, is a press.
  EXPECT_EQ(sheet.actions[1].kind, K::kPress);
  EXPECT_EQ(sheet.actions[1].control, 2741);
  EXPECT_EQ(sheet.actions[2].kind, K::kSelect);
  EXPECT_EQ(sheet.actions[2].number, 1);
  EXPECT_EQ(sheet.actions[3].text, "/tmp/s b.png") << "a quoted file may hold blanks";
  // The closing button comes after the shot that follows it.
  const ui::ScriptStep& watch = p.steps[1];
  EXPECT_EQ(watch.button, ui::kOk);
  ASSERT_EQ(watch.actions.size(), 4u);
  // The backslashes only keep the inner quotes from ending the value and are gone from the result.
  EXPECT_EQ(watch.actions[0].text, "a \"b\" c");
  EXPECT_EQ(watch.actions[1].kind, K::kCheck);
  EXPECT_EQ(watch.actions[3].kind, K::kShot);
  // The file of the shot is also kept as the step's own text, as for dialog 102 in StepsAndErrors.
  EXPECT_EQ(watch.text, "/tmp/w.png");
  // A dialog left open keeps every press.
  const ui::ScriptStep& search = p.steps[2];
  EXPECT_EQ(search.kind, ui::ScriptStep::Kind::kDialog);
  ASSERT_EQ(search.actions.size(), 2u);
  // The comma belongs to the value here, unlike in "1001,ok", where it parts two presses: what
  // follows set and a control number is taken whole.
  EXPECT_EQ(search.actions[0].text, "41,42");
  EXPECT_EQ(search.actions[1].control, 2811);
  EXPECT_EQ(p.steps[3].kind, ui::ScriptStep::Kind::kScreen);
}

TEST(Script, AScreenShotInsideADialogTakesTheWindowsBesideIt) {
  const ui::ScriptParse p = ui::parse_script("answer dialog 635 1193 screen /tmp/both.png ok\n");
  ASSERT_EQ(p.error, "");
  ASSERT_EQ(p.steps.size(), 1u);
  // The press of 1193 comes first and the screen shot second; the ok goes to button, so it adds no
  // third action.
  ASSERT_EQ(p.steps[0].actions.size(), 2u);
  EXPECT_EQ(p.steps[0].actions[1].kind, ui::DialogAction::Kind::kScreen);
  EXPECT_EQ(p.steps[0].actions[1].text, "/tmp/both.png");
  EXPECT_EQ(p.steps[0].button, ui::kOk);
}

TEST(Script, TextAuditsOfTheWindowAndOfADialogWithItsComboOpen) {
  const ui::ScriptParse p = ui::parse_script(
      "allow japanese \xef\xbc\xad\xef\xbc\xb3 gothic\n"
      "allow english Hex dump\n"
      "texts /tmp/a b.txt\n"
      "answer dialog 2021 drop 2567 texts /tmp/jump.txt screen /tmp/jump.png cancel\n"
      "templates /tmp/all the templates.txt\n");
  ASSERT_EQ(p.error, "");
  ASSERT_EQ(p.steps.size(), 5u);
  EXPECT_EQ(p.steps[4].kind, ui::ScriptStep::Kind::kTemplates);
  EXPECT_EQ(p.steps[4].text, "/tmp/all the templates.txt");
  EXPECT_EQ(p.steps[0].kind, ui::ScriptStep::Kind::kAllowJapanese);
  EXPECT_EQ(p.steps[0].text, "\xef\xbc\xad\xef\xbc\xb3 gothic") << "the rest of the line";
  EXPECT_EQ(p.steps[1].kind, ui::ScriptStep::Kind::kAllowEnglish);
  EXPECT_EQ(p.steps[2].kind, ui::ScriptStep::Kind::kTexts);
  EXPECT_EQ(p.steps[2].text, "/tmp/a b.txt");
  const auto& a = p.steps[3].actions;
  ASSERT_EQ(a.size(), 3u);
  EXPECT_EQ(a[0].kind, ui::DialogAction::Kind::kDrop);
  EXPECT_EQ(a[0].control, 2567);
  EXPECT_EQ(a[1].kind, ui::DialogAction::Kind::kTexts);
  // Inside a dialog answer an unquoted file ends at the next blank, so the words after it are read
  // as further actions; on a line of its own, as with "/tmp/a b.txt" above, the file is the rest
  // of the line.
  EXPECT_EQ(a[1].text, "/tmp/jump.txt");
  EXPECT_EQ(p.steps[3].button, ui::kCancel);
  // Only japanese and english are known after allow.
  EXPECT_NE(ui::parse_script("allow french x\n").error, "");
}

TEST(TestAnswers, AChooserTakesAFileAnswerAndARefusalTheNextOne) {
  ui::TestAnswers answers;
  answers.file(std::string("/tmp/missing.abs"));
  answers.file(std::string("/tmp/there.abs"));
  std::vector<std::string> offered;
  ui::ModalRequest r;
  r.template_id = 2105;
  // A request with this callback can be met by file answers, which name no template. The result
  // says whether the path is accepted: the first is refused, so the same modal() call offers the
  // second and returns OK.
  r.choose = [&](const std::optional<std::string>& path) {
    offered.push_back(path.value_or("cancel"));
    return path != "/tmp/missing.abs";
  };
  EXPECT_EQ(ui::runner().modal(r), ui::kOk);
  EXPECT_EQ(offered, (std::vector<std::string>{"/tmp/missing.abs", "/tmp/there.abs"}));
  // An answer without a file is the person's Cancel, and the same request may be asked again with
  // it.
  answers.file(std::nullopt);
  EXPECT_EQ(ui::runner().modal(r), ui::kCancel);
}

}  // namespace

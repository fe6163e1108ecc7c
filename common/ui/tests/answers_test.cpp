#include "common/ui/model/answers.h"

#include <gtest/gtest.h>

#include "common/ui/model/script.h"

namespace {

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
  EXPECT_EQ(answers.messages(), std::vector<std::string>{"Overwrite?"});
  EXPECT_EQ(answers.pending(), 0u);
}

TEST(TestAnswers, AQuestionWithoutItsAnswerFailsAtOnce) {
  ui::TestAnswers answers;
  std::string failure;
  answers.on_unanswered = [&](const std::string& what) { failure = what; };
  answers.modal(104, ui::kOk);
  EXPECT_EQ(ui::message_box("Saved"), ui::kCancel);
  EXPECT_EQ(failure, "unanswered message box: Saved (the next answer is for a dialog)");
  ui::ModalRequest r;
  r.template_id = 102;
  ui::runner().modal(r);
  EXPECT_EQ(failure.rfind("unanswered dialog 102", 0), 0u) << failure;
}

TEST(TestAnswers, ARefusedPressTakesTheNextAnswer) {
  ui::TestAnswers answers;
  int presses = 0;
  answers.modal(142, ui::kOk);
  answers.modal(142, ui::kCancel);
  ui::ModalRequest r;
  r.template_id = 142;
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
  ASSERT_EQ(p.steps.size(), 10u);
  EXPECT_EQ(p.steps[1].text, "/tmp/a b.srl");
  EXPECT_FALSE(p.steps[2].text);
  EXPECT_EQ(p.steps[3].colour, 0x00FF00u);
  EXPECT_EQ(p.steps[4].number, 102);
  EXPECT_EQ(p.steps[4].text, "/tmp/shots/ch.png");
  EXPECT_EQ(p.steps[4].presses, std::vector<int>{1001});
  EXPECT_EQ(p.steps[4].button, ui::kOk);
  EXPECT_EQ(p.steps[5].number, 32780);
  EXPECT_EQ(p.steps[6].text, "Ctrl+G");
  EXPECT_EQ(ui::parse_script("answer message maybe\n").error, "line 1: answer message maybe");
  EXPECT_EQ(ui::parse_script("\ncommand x\n").error, "line 2: command x");
  p = ui::parse_script("drag 10 200 -40 0\n");
  ASSERT_EQ(p.error, "");
  EXPECT_EQ(p.steps[0].kind, ui::ScriptStep::Kind::kDrag);
  EXPECT_EQ(p.steps[0].presses, (std::vector<int>{10, 200, -40, 0}));
  EXPECT_EQ(ui::parse_script("drag 10 200 x 0\n").error, "line 1: drag 10 200 x 0");
  EXPECT_EQ(ui::parse_script("drag 10 200\n").error, "line 1: drag 10 200");
  p = ui::parse_script("drag bar5008/splitter 0 -40\n");
  ASSERT_EQ(p.error, "");
  EXPECT_EQ(p.steps[0].text, "bar5008/splitter");
  EXPECT_EQ(p.steps[0].presses, (std::vector<int>{0, -40}));
}

}  // namespace

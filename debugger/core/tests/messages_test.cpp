// The numbered messages as the user sees them: lines by class and digits,
// the output levels, output off, and the numbers handled on their own.
#include <gtest/gtest.h>

#include "debugger/core/messages/message_line.h"
#include "debugger/core/object/core.h"
#include "debugger/core/tests/host_fixture.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/host_services.h"
#include "debugger/engine/target/optional_features.h"

namespace {

using fixture::HostFixture;

class Messages : public HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    core_ = DebGetCore();
    core_->SetEnglishResources(1);
    core_->messages().SetOutput(1);
  }
  // The box texts shown by one Output of what was pushed.
  std::vector<std::string> shown() {
    host_.boxes.clear();
    core_->messages().Output();
    std::vector<std::string> lines;
    for (const ide::BoxRequest& b : host_.boxes) lines.push_back(b.text);
    return lines;
  }
  CDebCore* core_ = nullptr;
};

TEST_F(Messages, LinesCarryTheClassAndTheDigits) {
  struct Case {
    uint32_t number;
    const char* head;
  } cases[] = {{257, "*** E4101S: "}, {4353, "*** W1101S: "}, {8705, "*** F9201S: "}, {10503, "*** F9907S: "}};
  for (const Case& c : cases) {
    err_push(c.number);
    const std::vector<std::string> lines = shown();
    ASSERT_EQ(lines.size(), 1u) << c.number;
    EXPECT_EQ(lines[0].rfind(c.head, 0), 0u) << lines[0];
    EXPECT_GT(lines[0].size(), std::string(c.head).size()) << c.number;
  }
  // 10503 ended debugging, and with it the output.
  core_->messages().SetOutput(1);
  // Japanese texts are Shift-JIS bytes: "セットアップファイルが見つかりません。"
  core_->SetEnglishResources(0);
  err_push(8705);
  EXPECT_EQ(shown(), std::vector<std::string>{"*** F9201S: \x83\x5A\x83\x62\x83\x67\x83\x41\x83\x62\x83\x76\x83\x74"
                                              "\x83\x40\x83\x43\x83\x8B\x82\xAA\x8C\xA9\x82\xC2\x82\xA9\x82\xE8"
                                              "\x82\xDC\x82\xB9\x82\xF1\x81\x42"});
}

// A file the debugger refused is followed by why, after its quoted name,
// in either language; the box and the console host show the one line.
TEST_F(Messages, ARefusedFileIsFollowedByItsReasonInBothLanguages) {
  const std::string english = "*** E4203S: the file cannot be opened \"d.hex\" (Is a folder)";
  err_push_text_reason(515, "d.hex", "Is a folder");
  EXPECT_EQ(message_line(*err_entry_at(0), MessageLanguage::kEnglish), english);
  EXPECT_EQ(shown(), std::vector<std::string>{english});
  core_->SetEnglishResources(0);
  err_push_text_reason(515, "f.hex", "Is a FIFO");
  const std::vector<std::string> lines = shown();
  ASSERT_EQ(lines.size(), 1u);
  const std::string tail = " \"f.hex\" (Is a FIFO)";
  EXPECT_EQ(lines[0].rfind("*** E4203S: ", 0), 0u) << lines[0];
  EXPECT_EQ(lines[0].find("the file cannot be opened"), std::string::npos) << lines[0];
  ASSERT_GT(lines[0].size(), tail.size());
  EXPECT_EQ(lines[0].substr(lines[0].size() - tail.size()), tail);
  // Without a reason the line ends at the name, as before.
  core_->SetEnglishResources(1);
  err_push_text(515, "g.hex");
  EXPECT_EQ(shown(), std::vector<std::string>{"*** E4203S: the file cannot be opened \"g.hex\""});
}

TEST_F(Messages, TheOutputLevelChoosesWhatIsShown) {
  // Level 2: only the newest.
  core_->setup().environment().error_output_level = 2;
  err_push(515);
  err_push(16);
  EXPECT_EQ(shown(), std::vector<std::string>{"*** E4016S: wrong register name"});
  EXPECT_EQ(err_count(), 0);
  // Level 1: a warning pushed before an error hides the error too.
  core_->setup().environment().error_output_level = 1;
  err_push(4353);
  err_push(16);
  EXPECT_TRUE(shown().empty());
  EXPECT_EQ(err_count(), 0);
  // Any other level: everything, in order.
  core_->setup().environment().error_output_level = 0;
  err_push(4353);
  err_push(16);
  EXPECT_EQ(shown().size(), 2u);
}

TEST_F(Messages, OutputOffClearsSilentlyAndANumberWithoutTextShowsAnEmptyText) {
  core_->messages().SetOutput(0);
  err_push(16);
  EXPECT_TRUE(shown().empty());
  EXPECT_EQ(err_count(), 0);
  core_->messages().SetOutput(1);
  err_push(4099);
  EXPECT_EQ(shown(), std::vector<std::string>{"*** W1003S: "});
}

TEST_F(Messages, TheCommandWindowGetsTheLinesItsOutputWordAsksFor) {
  core_->setup().environment().gui_error_output = kOutputLine;
  err_push(16);
  EXPECT_TRUE(shown().empty());
  EXPECT_EQ(host_.lines, std::vector<std::string>{"*** E4016S: wrong register name"});
}

TEST_F(Messages, TheUpdateQuestionAnswersOkOrCancel) {
  for (int answer : {ide::kAnswerOk, ide::kAnswerCancel}) {
    host_.answers = {answer};
    err_push(6404);
    EXPECT_EQ(core_->messages().Output(), answer);
    ASSERT_EQ(host_.boxes.size(), 1u);
    EXPECT_EQ(host_.boxes.back().style, ide::kBoxOkCancel);
    host_.boxes.clear();
  }
}

// The host stops watching the target that is going away.
TEST_F(Messages, AnUnrecognisedDeviceEndsDebugging) {
  for (uint32_t n : {9223u, 9228u, 8709u}) {
    core_->messages().SetOutput(1);
    notices_.clear();
    ide_->monitoring.clear();
    err_push(n);
    EXPECT_EQ(shown().size(), 1u) << n;
    EXPECT_EQ(core_->messages().output_on(), 0) << n;
    EXPECT_EQ(notice_codes(), std::vector<int>{13}) << n;
    EXPECT_EQ(ide_->monitoring, std::vector<int32_t>{0}) << n;
  }
}

// A wrong password on an emulator offers to erase the protected flash,
// No the default: Yes goes on debugging with the output on, No ends it.
// Other debuggers end at once.
TEST_F(Messages, AWrongPasswordOnAnEmulatorAsksToEraseTheFlash) {
  struct Case {
    int32_t debug_type;
    int answer;
    int style;
    bool goes_on;
  } cases[] = {{0, ide::kAnswerYes, ide::kBoxYesNo, true},
               {0, ide::kAnswerNo, ide::kBoxYesNo, false},
               {1, ide::kAnswerOk, ide::kBoxOk, false}};
  for (const Case& c : cases) {
    core_->setup().set_debug_type(c.debug_type);
    core_->messages().SetOutput(1);
    notices_.clear();
    ide_->monitoring.clear();
    host_.answers = {c.answer};
    err_push(10503);
    const std::vector<std::string> boxes = shown();
    ASSERT_EQ(host_.boxes.size(), 1u) << c.debug_type;
    EXPECT_EQ(host_.boxes[0].style, c.style) << c.debug_type;
    if (c.debug_type == 0) {
      EXPECT_TRUE(host_.boxes[0].second_default);
      EXPECT_EQ(host_.boxes[0].help_id, 49411u);
      EXPECT_NE(boxes[0].find("erase"), std::string::npos) << boxes[0];
    }
    EXPECT_EQ(core_->messages().output_on(), c.goes_on ? 1 : 0) << c.debug_type;
    EXPECT_EQ(ide_->monitoring.back(), c.goes_on ? 1 : 0) << c.debug_type;
    EXPECT_EQ(notice_codes(), c.goes_on ? std::vector<int>{} : std::vector<int>{13}) << c.debug_type;
  }
}

// The texts of the core's own prompts and progress lines exist in both
// languages: a missing one would show an empty box.
TEST_F(Messages, TheCoresPromptsHaveTheirTexts) {
  for (uint32_t n : {8059u, 8076u, 8302u, 8306u, 8313u, 8350u, 9034u, 9035u, 9098u, 9099u, 9387u, 9388u, 9389u, 9411u})
    for (MessageLanguage language : {MessageLanguage::kEnglish, MessageLanguage::kShiftJis}) {
      const char* text = message_text(n, language);
      ASSERT_NE(text, nullptr) << n;
      EXPECT_NE(*text, 0) << n;
    }
  // The state's name goes into the question.
  EXPECT_NE(DebMessageText(9098, "STOP").find("STOP"), std::string::npos);
}

// The windows' questions asked by number: the memory map's reset, a RAM
// checker log that exists, a running trace that a trace setting or a
// trace window's refresh must stop. Without a text the box would ask
// nothing.
TEST_F(Messages, TheWindowsQuestionsHaveTheirTexts) {
  for (uint32_t n : {8309u, 8312u, 9359u})
    for (MessageLanguage language : {MessageLanguage::kEnglish, MessageLanguage::kShiftJis}) {
      const char* text = message_text(n, language);
      ASSERT_NE(text, nullptr) << n;
      EXPECT_NE(*text, 0) << n;
    }
  EXPECT_NE(DebMessageText(8312, "RCHK.SRL").find("RCHK.SRL"), std::string::npos);
}

TEST_F(Messages, IntegerArgumentsNameTheSessionsChipAndTheSelectedDebugFunction) {
  ide_->mcu_type = "KQ51242";
  const std::string path = write_setup("chip.sup", "[Debug Type]\nType=1\nVirtual CPU File=Wv513f3\nMonitor Load=0\n");
  ASSERT_EQ(core_->StartSession(0, path.c_str()), 0) << box_texts();
  const std::string unusable = "*** E4132S: the command cannot be used with the current debug function";
  err_push_int(288, 1);
  EXPECT_EQ(shown(), std::vector<std::string>{unusable + " (KQ51242)"});
  // Without a selected debug function the argument shows nothing.
  opt_table_init(1);
  err_push_int(288, 4);
  EXPECT_EQ(shown(), std::vector<std::string>{unusable});
  opt_row_set_text(0, "1:Standard,2:RAM Checker");
  // Chosen as the user's choice is kept, without telling the target.
  opt_table_state().selected = 1;
  err_push_int(288, 4);
  err_push_int(288, 3);
  EXPECT_EQ(shown(), (std::vector<std::string>{unusable + " (RAM Checker)", unusable}));
  opt_table_init(0);
}

}  // namespace

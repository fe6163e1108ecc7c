// The main program's numbered messages: prefixes, digits, texts by
// language, and what is never shown.
#include <gtest/gtest.h>

#include "common/ui/model/answers.h"
#include "ide/main/messages/message_holder.h"

namespace {

// One row of the table below. In these rows the resource id is 40000 plus the number for Japanese
// and 50000 plus it for English, so 2 gives 40002 or 50002. The digits in the text are not the
// number: 2305 reads 4901.
struct FormatCase {
  int number;
  const char* argument;
  int english;
  const char* text;
  int resource;
};

// One test body for all rows, so a new message case needs a row and no code.
class Format : public ::testing::TestWithParam<FormatCase> {};

// The flag is copied first because the holder takes a pointer to a variable and the row is const.
// Formatting with false uses the message up: number() is 0 afterwards, while resource_id() still
// tells which text was taken.
TEST_P(Format, PrefixDigitsTextAndArgument) {
  const FormatCase& c = GetParam();
  int english = c.english;
  hq::MessageHolder h(&english);
  h.SetPendingMessage(c.number, c.argument);
  EXPECT_EQ(h.FormatPendingMessage(false), c.text);
  EXPECT_EQ(h.resource_id(), c.resource);
  EXPECT_EQ(h.number(), 0);
}

// An empty argument adds no quotes but leaves the space after the text. An id alone does not tell
// the language: 50499 is the Japanese text of 10499 here, and 50000 + 499 would give the same id.
INSTANTIATE_TEST_SUITE_P(
    Messages, Format,
    ::testing::Values(FormatCase{2, "-x", 1, "*** E4002S: Command qualifier error. \"-x\"", 50002},
                      FormatCase{10499, "Common", 1, "*** F9903S: A necessary DLL file was not found. \"Common\"", 60499},
                      FormatCase{2305, "", 1, "*** E4901S: Not enough timer resource. ", 52305},
                      FormatCase{6403, "", 1, "*** W1903S: There is a possibility with an old version of DLL. ", 56403},
                      FormatCase{2, "-x", 0, "*** E4002S: コマンド修飾子名に誤りがあります。 \"-x\"", 40002},
                      FormatCase{10499, "", 0, "*** F9903S: 必要なDLLファイルが見つかりませんでした。 ", 50499},
                      FormatCase{2306, "", 1, "*** E4902S: The key code cannot be defined. ", 52306},
                      FormatCase{2306, "", 0, "*** E4902S: そのキーコードは定義できません。 ", 42306}));

// The table above formats 6403 with false and gets its text; with true the result is empty and the
// number stays. ShowPendingMessage then clears it, and returns -1 without asking.
TEST(Messages, AWarningIsKeptButNeverShown) {
  int english = 1;
  hq::MessageHolder h(&english);
  h.SetPendingMessage(6403);
  EXPECT_EQ(h.FormatPendingMessage(true), "");
  EXPECT_EQ(h.number(), 6403) << "suppressed, still recorded";
  ui::TestAnswers answers;
  EXPECT_EQ(h.ShowPendingMessage(), -1);
  EXPECT_EQ(h.number(), 0);
  EXPECT_TRUE(answers.asked().empty());
}

TEST(Messages, NothingPendingShowsNothing) {
  int english = 1;
  hq::MessageHolder h(&english);
  ui::TestAnswers answers;
  EXPECT_EQ(h.ShowPendingMessage(), -1);
  EXPECT_TRUE(answers.asked().empty());
}

// The box carries the text's resource id as its help context.
TEST(Messages, TheBoxHasTheTextsHelpContext) {
  int english = 0;
  hq::MessageHolder h(&english);
  ui::TestAnswers answers;
  answers.message(ui::kOk);
  h.SetPendingMessage(2, "-x");
  EXPECT_EQ(h.ShowPendingMessage(), ui::kOk);
  ASSERT_EQ(answers.asked().size(), 1u);
  EXPECT_EQ(answers.asked()[0].help_context, 40002u);
  EXPECT_EQ(answers.asked()[0].text, "*** E4002S: コマンド修飾子名に誤りがあります。 \"-x\"");
}

}  // namespace

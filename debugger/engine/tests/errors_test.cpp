/*
 * Checks the engine's error stack through its own calls: entries are pushed, read by index from
 * the oldest, cut to length, removed and dropped when the stack is full. The stack outlives a
 * single test, so the fixture empties it before and after each one, and loops that need a fresh
 * start empty it again per case. The choice of numbers matters: 6 and 515 answer as failures, 4353
 * and 4097 do not.
 */
#include "debugger/engine/errors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ErrorStack : public ::testing::Test {
 protected:
  void SetUp() override { err_clear(); }
  void TearDown() override { err_clear(); }
};

TEST_F(ErrorStack, APushAnswersByTheNumbersClass) {
  // The stack is not cleared between cases, so count_after accumulates: 0 is not stored at all,
  // 4353 is stored yet answers 0, 6 and 8706 are stored and answer -1.
  struct Case {
    uint32_t number;
    int32_t answer;
    int32_t count_after;
  } cases[] = {{0, 0, 0}, {4353, 0, 1}, {6, -1, 2}, {8706, -1, 3}};
  for (const Case& c : cases) {
    EXPECT_EQ(err_push(c.number), c.answer) << c.number;
    EXPECT_EQ(err_count(), c.count_after) << c.number;
  }
}

TEST_F(ErrorStack, ANinthPushIsDroppedButStillAnswers) {
  for (uint32_t n = 1; n <= 8; ++n) err_push(n);
  // The entry is lost but its answer is not, so a caller that returns what err_push gives still
  // reports the failure. The eight oldest entries stay.
  EXPECT_EQ(err_push(9), -1);
  EXPECT_EQ(err_push_text(4097, "late"), 0);
  EXPECT_EQ(err_count(), 8);
  for (int32_t i = 0; i < 8; ++i) EXPECT_EQ(err_number_at(i), static_cast<uint32_t>(i + 1));
}

TEST_F(ErrorStack, RemovingAnEntryMovesTheLaterOnesWithTheirArguments) {
  err_push(1);
  err_push_text(2, "second");
  err_push_value(3, i64_make(5, 7));
  err_push_int(4, 1);
  // The answer is the number of entries left. Index 9 names no entry, so the second call changes
  // nothing and answers 3 again.
  EXPECT_EQ(err_remove(0), 3);
  EXPECT_EQ(err_remove(9), 3);
  const deb_error_entry* e0 = err_entry_at(0);
  const deb_error_entry* e1 = err_entry_at(1);
  const deb_error_entry* e2 = err_entry_at(2);
  ASSERT_TRUE(e0 && e1 && e2);
  EXPECT_EQ(e0->number, 2);
  EXPECT_TRUE(e0->has_text && !e0->has_value && !e0->has_int);
  EXPECT_STREQ(e0->text, "second");
  EXPECT_EQ(e1->number, 3);
  EXPECT_TRUE(e1->has_value && !e1->has_text);
  EXPECT_EQ(e1->value.low, 7u);
  EXPECT_EQ(e1->value.high, 5);
  EXPECT_EQ(e2->int_value, 1);
  EXPECT_EQ(err_entry_at(3), nullptr);
}

TEST_F(ErrorStack, RemovingTheNoticesKeepsTheOthersInOrder) {
  err_push(6);
  err_push(4353);
  err_push(515);
  // One notice goes here and one below, yet the answers are 1 and 0: they tell whether other
  // entries remain, not how many were removed.
  EXPECT_EQ(err_remove_notices(), 1);
  EXPECT_EQ(err_count(), 2);
  EXPECT_EQ(err_number_at(0), 6u);
  EXPECT_EQ(err_number_at(1), 515u);
  err_clear();
  err_push(4353);
  EXPECT_EQ(err_remove_notices(), 0);
  EXPECT_EQ(err_count(), 0);
}

TEST_F(ErrorStack, ReadsOutsideTheEntriesAnswerNothing) {
  err_push(6);
  err_push(7);
  // 0 cannot be mistaken for an entry, since a push of 0 is not stored.
  EXPECT_EQ(err_number_at(5), 0u);
  EXPECT_EQ(err_number_at(-1), 0u);
}

TEST_F(ErrorStack, ALongTextIsCutTo2048Characters) {
  const std::string text(3000, 'x');
  err_push_text(515, text.c_str());
  EXPECT_EQ(std::string(err_entry_at(0)->text).size(), 2048u);
  err_push_text(515, nullptr);
  EXPECT_STREQ(err_entry_at(1)->text, "");
}

// The reason a file was refused belongs to its push alone: a slot used
// again, by any kind of push (a target module's among them), holds none.
TEST_F(ErrorStack, AReasonStaysWithItsEntryAndEveryOtherPushClearsIt) {
  EXPECT_EQ(err_push_text_reason(515, "d.hex", "Is a folder"), -1);
  ASSERT_EQ(err_count(), 1);
  EXPECT_TRUE(err_entry_at(0)->has_reason);
  EXPECT_STREQ(err_entry_at(0)->reason, "Is a folder");
  EXPECT_STREQ(err_entry_at(0)->text, "d.hex");
  err_push(6);
  EXPECT_EQ(err_remove(0), 1);
  // The entry of 6 has moved into the slot that held the reason and must not pick it up.
  EXPECT_FALSE(err_entry_at(0)->has_reason);
  using Push = void (*)();
  const Push pushes[] = {[] { err_push(6); }, [] { err_push_text(515, "x"); },
                         [] { err_push_value(7, i64_make(0, 1)); }, [] { err_push_int(8, 1); },
                         [] { err_push_text_reason(515, "x", nullptr); }, [] { err_push_text_reason(515, "x", ""); }};
  // Each round leaves a reason in slot 0, clears the stack and pushes into that slot again. A null
  // or empty reason counts as none.
  for (const Push& push : pushes) {
    err_clear();
    err_push_text_reason(515, "f.hex", "Is a FIFO");
    err_clear();
    push();
    ASSERT_EQ(err_count(), 1);
    EXPECT_FALSE(err_entry_at(0)->has_reason);
    EXPECT_STREQ(err_entry_at(0)->reason, "");
  }
  // A long reason is cut, never run past its room.
  err_clear();
  const std::string reason(500, 'r');
  err_push_text_reason(515, "x", reason.c_str());
  EXPECT_EQ(std::string(err_entry_at(0)->reason).size(), static_cast<size_t>(kErrorReasonLength));
  // A push the full stack drops leaves the entries as they were.
  for (int i = 1; i < kErrorStackDepth; ++i) err_push(6);
  EXPECT_EQ(err_push_text_reason(515, "late", "Is a folder"), -1);
  EXPECT_EQ(err_count(), kErrorStackDepth);
  EXPECT_FALSE(err_entry_at(kErrorStackDepth - 1)->has_reason);
}

// An entry before the call's start is never the call's, whatever its number.
TEST_F(ErrorStack, TheNotOfferedAnswersOfACallAreTakenBackAsTheCallerAsks) {
  using D = NotOfferedDrop;
  // Number 1 is the "not offered" answer, and entries below the count taken before the call are
  // out of reach. With 1 before and 1, 6, 1, 515 pushed, kEvery takes two and leaves 1, 6, 515.
  // kWhenAlone acts only if the call pushed nothing else; kNewest looks at the last entry alone.
  struct Case {
    const char* name;
    std::vector<uint32_t> before, pushed;
    D which;
    int32_t removed;
    std::vector<uint32_t> left;
  } cases[] = {
      {"every: the others stay in order", {1}, {1, 6, 1, 515}, D::kEvery, 2, {1, 6, 515}},
      {"every: the call pushed none", {1, 6}, {}, D::kEvery, 0, {1, 6}},
      {"alone: all taken", {6}, {1, 1}, D::kWhenAlone, 2, {6}},
      {"alone: another failure keeps them all", {}, {1, 6, 1}, D::kWhenAlone, 0, {1, 6, 1}},
      {"alone: the call pushed none", {1}, {}, D::kWhenAlone, 0, {1}},
      {"newest: taken", {1}, {6, 1}, D::kNewest, 1, {1, 6}},
      {"newest: only the newest", {}, {1, 1}, D::kNewest, 1, {1}},
      {"newest: another failure is the newest", {}, {1, 6}, D::kNewest, 0, {1, 6}},
      {"newest: the call pushed none", {1}, {}, D::kNewest, 0, {1}},
  };
  for (const Case& c : cases) {
    err_clear();
    for (uint32_t n : c.before) err_push(n);
    const int32_t since = err_count();
    for (uint32_t n : c.pushed) err_push(n);
    EXPECT_EQ(err_drop_not_offered(since, c.which), c.removed) << c.name;
    std::vector<uint32_t> left;
    for (int32_t i = 0; i < err_count(); ++i) left.push_back(err_number_at(i));
    EXPECT_EQ(left, c.left) << c.name;
  }
}

}  // namespace

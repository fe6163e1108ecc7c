/*
 * Checks the layer's settings store: transfer lengths, command words, the reset-after mode and the
 * change flags. All of it is state shared by the whole process, so the fixture resets it before
 * each test and the expected load values hold in whatever order the tests run. Values go in
 * through setters such as keep_command and are read back through layer_status, command_store or
 * the getters.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "targets/iface/settings.h"

namespace {

class Settings : public ::testing::Test {
 protected:
  void SetUp() override { wvdi::reset_settings(); }
};

// The answer is not the stored value: a request above 1024 answers 1024 and stores it, while one
// within the limit answers 0. Requests below 100 are raised to 100 without notice, so 20 answers 0
// and stores 100.
struct LengthCase {
  int32_t request;
  int32_t answer;
  int32_t stored;
};

class Lengths : public Settings, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(Lengths, AreClippedToLimitAndFloor) {
  const LengthCase& c = GetParam();
  EXPECT_EQ(wvdi::set_send_length(c.request), c.answer);
  EXPECT_EQ(wvdi::send_length(), c.stored);
  EXPECT_EQ(wvdi::set_receive_length(c.request), c.answer);
  EXPECT_EQ(wvdi::receive_length(), c.stored);
}

INSTANTIATE_TEST_SUITE_P(Requests, Lengths,
                         ::testing::Values(LengthCase{5000, 1024, 1024}, LengthCase{1025, 1024, 1024},
                                           LengthCase{1024, 0, 1024}, LengthCase{100, 0, 100},
                                           LengthCase{20, 0, 100}, LengthCase{-3, 0, 100}));

TEST_F(Settings, LengthsAtLoad) {
  EXPECT_EQ(wvdi::send_length(), 1000);
  EXPECT_EQ(wvdi::receive_length(), 64);
  int32_t s = 0, r = 0;
  EXPECT_EQ(wvdi::read_com_limits(&s, &r), 0);
  EXPECT_EQ(s, 1024);
  EXPECT_EQ(r, 1024);
}

TEST_F(Settings, WordDIsReportedUntilChanged) {
  int32_t out = -7, out2 = -7;
  wvdi::layer_status(wvdi::kStatusWordD, &out, &out2);
  EXPECT_EQ(out, 1);
  // Word D fills only the first output; the second keeps its -7, and the next call may pass null
  // for it.
  EXPECT_EQ(out2, -7);
  wvdi::keep_command(wvdi::kCommandWordD, 9);
  wvdi::layer_status(wvdi::kStatusWordD, &out, nullptr);
  EXPECT_EQ(out, 9);
  // A status number other than word D's sets both outputs to 0.
  wvdi::layer_status(6, &out, &out2);
  EXPECT_EQ(out, 0);
  EXPECT_EQ(out2, 0);
}

TEST_F(Settings, RecordOfCommandSevenIsCopiedWhenGiven) {
  // Sized to reach the end of the byte block, the last part of the record that is copied.
  std::vector<uint8_t> record(wvdi::kRecordBytesOffset + wvdi::kRecordBytesSize);
  uint32_t word = 0xCAFEF00D;
  std::memcpy(&record[wvdi::kRecordWordOffset], &word, 4);
  // Each byte holds its own index, so a copy from a shifted offset would show.
  for (int i = 0; i < wvdi::kRecordBytesSize; ++i) record[wvdi::kRecordBytesOffset + i] = static_cast<uint8_t>(i);
  wvdi::keep_command(wvdi::kCommandRecord, reinterpret_cast<intptr_t>(record.data()));
  const wvdi::CommandStore& c = wvdi::command_store();
  EXPECT_EQ(c.record, reinterpret_cast<intptr_t>(record.data()));
  EXPECT_EQ(c.record_word, word);
  EXPECT_EQ(c.record_bytes[191], 191);
  // A null record replaces the stored pointer but is not read from, so the word copied earlier
  // stays.
  wvdi::keep_command(wvdi::kCommandRecord, 0);
  EXPECT_EQ(c.record, 0);
  EXPECT_EQ(c.record_word, word);
}

TEST_F(Settings, CommandWordsAndOthers) {
  wvdi::keep_command(wvdi::kCommandWordC, 3);
  wvdi::keep_command(wvdi::kCommandWordF, 4);
  wvdi::keep_command(wvdi::kCommandWordG, 5);
  // Commands 2 and 6 change none of the four words checked here; word D still has its load value
  // 1.
  wvdi::keep_command(2, 6);
  wvdi::keep_command(6, 7);
  const wvdi::CommandStore& c = wvdi::command_store();
  EXPECT_EQ(c.word_c, 3);
  EXPECT_EQ(c.word_d, 1);
  EXPECT_EQ(c.word_f, 4);
  EXPECT_EQ(c.word_g, 5);
}

TEST_F(Settings, ResetAfterModeGivesItsRecordOnlyWhileSet) {
  deb_addr a{0x1234, 0, 0};
  wvdi::set_reset_after_mode(0, &a, 5);
  deb_addr out{};
  int32_t value = -1;
  // With mode 0 the outputs are left as they were, even though an address and a value were passed
  // when it was set.
  EXPECT_EQ(wvdi::get_reset_after_mode(&out, &value), 0);
  EXPECT_EQ(out.address, 0u);
  EXPECT_EQ(value, -1);
  wvdi::set_reset_after_mode(2, &a, 5);
  EXPECT_EQ(wvdi::get_reset_after_mode(&out, &value), 2);
  EXPECT_EQ(out.address, 0x1234u);
  EXPECT_EQ(value, 5);
}

TEST_F(Settings, ChangeFlagsAreIndependent) {
  wvdi::mark_changed(wvdi::Change::kMemory);
  wvdi::mark_changed(wvdi::Change::kBusStatus);
  EXPECT_EQ(wvdi::changed(wvdi::Change::kMemory), 1);
  EXPECT_EQ(wvdi::changed(wvdi::Change::kRegister), 0);
  wvdi::clear_changed(wvdi::Change::kMemory);
  EXPECT_EQ(wvdi::changed(wvdi::Change::kMemory), 0);
  EXPECT_EQ(wvdi::changed(wvdi::Change::kBusStatus), 1);
}

}  // namespace

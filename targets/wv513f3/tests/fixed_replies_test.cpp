// The exports with fixed replies, each called and checked against its
// catalogue row, and the exports that answer "not offered" until the
// simulator models what they ask for.
#include <cstring>
#include <map>
#include <set>
#include <string>

#include "targets/wv513f3/tests/module_fixture.h"

namespace {

using FixedReplies = ModuleTest;

// Both kinds leave error 1 on the stack and differ only in the result beside it: -1 for
// kNotOffered, 0 for kNotOfferedAnswer, as the labels in KindsOfTheFeatureReplies put it.
bool pushes_error_one(wvdi::ReplyKind k) {
  return k == wvdi::ReplyKind::kNotOffered || k == wvdi::ReplyKind::kNotOfferedAnswer;
}

TEST_F(FixedReplies, EveryFixedReplyAnswersItsResultPushesAndWrites) {
  int checked = 0;
  for (size_t i = 0; i < wvdi::kExportCount; ++i) {
    const wvdi::ExportRow& e = wvdi::kExports[i];
    const wvdi::FixedReply& r = e.reply;
    if (r.kind == wvdi::ReplyKind::kNone) continue;
    ++checked;
    Call c = records_for(i, 0xA5);
    // The expectation starts as a copy of the records passed in, so a byte that no listed write
    // covers must come back unchanged.
    std::vector<std::vector<uint8_t>> want = c.records;
    for (int w = 0; w < r.write_count; ++w) {
      const wvdi::OutWrite& o = r.writes[w];
      uint32_t v = static_cast<uint32_t>(o.value);
      // Copies the low bytes of the value, as many as the width says: -1 at width 1 puts 0xFF, at
      // width 4 four of them. The width may not exceed the 4 bytes of v.
      std::memcpy(&want[o.arg][o.offset], &v, o.width);
    }
    EXPECT_EQ(static_cast<int32_t>(call(i, c)), r.result) << e.name;
    EXPECT_EQ(errors(), pushes_error_one(r.kind) ? "[1]" : "[]") << e.name;
    EXPECT_EQ(c.records, want) << e.name;
    simrun::clear_stand_in_results();
  }
  // Keeps the loop from passing with rows silently skipped as kNone. Rows of every owner count
  // here, while the next test takes kFixedReplies rows alone, 130 in its table.
  EXPECT_EQ(checked, 159);
}

// How many exports answer each kind of fixed reply of the emulator and
// monitor features.
TEST_F(FixedReplies, KindsOfTheFeatureReplies) {
  std::map<std::string, int> kinds;
  for (const auto& e : wvdi::kExports) {
    if (e.owner != wvdi::Owner::kFixedReplies) continue;
    const wvdi::FixedReply& r = e.reply;
    // The kind is tested before the writes, so a row that pushes error 1 is filed under its error
    // even if it also writes.
    std::string k = r.kind == wvdi::ReplyKind::kNotOffered         ? "error 1, -1"
                    : r.kind == wvdi::ReplyKind::kNotOfferedAnswer ? "error 1, 0"
                    : r.write_count                                ? "writes, " + std::to_string(r.result)
                                                                   : std::to_string(r.result);
    ++kinds[k];
  }
  std::map<std::string, int> want = {{"error 1, -1", 67}, {"error 1, 0", 7}, {"0", 47},
                                     {"1", 1},            {"writes, 0", 6},  {"writes, -1", 2}};
  EXPECT_EQ(kinds, want);
}

// A result of 0 does not mean success here: only the error stack tells the caller that the request
// was not taken.
TEST_F(FixedReplies, SequencerSetAnswersZeroLeavingErrorOne) {
  EXPECT_EQ(call("Wvdi16SeqSet", {0, 1, 0}), 0);
  EXPECT_EQ(errors(), "[1]");
}

// The reverse case: the result is -1 but the stack stays empty. The count goes from 77 to 0, and
// the buffer's first byte keeps its 9.
TEST_F(FixedReplies, HighSpeedReadAnswersMinusOneWritingZeroAndPushingNothing) {
  int32_t count = 77;
  uint8_t buffer[4] = {9, 9, 9, 9};
  EXPECT_EQ(call("WvdiMemReadHighSpeed", {0, 0, ptr(&count), ptr(buffer)}), -1);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(buffer[0], 9);
  EXPECT_EQ(errors(), "[]");
}

TEST_F(FixedReplies, ProbeReadsWriteTheirFixedOutputs) {
  uint8_t data = 0;
  EXPECT_EQ(call("Wvdi16CPUReadDataExternalProbe", {ptr(&data)}), 0);
  EXPECT_EQ(data, 255);
  int32_t clock = 0;
  EXPECT_EQ(call("Wvdi16CPUReadClockExternalProbe", {ptr(&clock)}), 0);
  EXPECT_EQ(clock, -1);
  uint8_t inf[12];
  // The filler differs from both values written, so the last two bytes still holding 0x5A show
  // that the write ends after ten.
  std::memset(inf, 0x5A, sizeof inf);
  EXPECT_EQ(call("WvdiInitReadMonInf", {ptr(inf)}), 0);
  const uint8_t want[12] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0x5A, 0x5A};
  EXPECT_EQ(std::memcmp(inf, want, sizeof want), 0);
  EXPECT_EQ(call("WvdiMPGetProcessorCount"), 1);
  EXPECT_EQ(errors(), "[]");
}

// Exports this simulator never offers, whatever is built: the break kinds
// of the emulators, and the memory features of the emulators that the
// memory map leaves out, and the trace features of the emulators.
const std::set<std::string> kNeverOffered = {
    "Wvdi16BreakMapRead",      "Wvdi16BreakMapSet",       "WvdiBrkCancelHard",       "WvdiBrkCancelWatch",
    "WvdiBrkGetDTrgBreakMax",  "WvdiBrkGetHardTrgBreakMax", "WvdiBrkGetWatchBreakMax", "WvdiBrkSetHard",
    "WvdiBrkSetWatch",         "Wvdi16MapSetAccessInRam", "Wvdi16MapSetAccessInRom", "WvdiMapSetGuard",
    "WvdiMemReadEIB",          "WvdiMemReadMon",          "WvdiMemWriteEIB",         "WvdiMemWriteMon",
    "Wvdi16TrcSetMode", "Wvdi16TrcReadMode", "Wvdi16TrcReadMulti", "Wvdi16TrcReadMultiInstruction",
    "Wvdi16TrcReadMultiBlockFrameCount", "Wvdi16TrcSetTraceFilter", "Wvdi16TrcSortStatus",
    "Wvdi16TrcSetTraceEventMode", "Wvdi16TrcReadTraceEventMode", "Wvdi16TrcSetBufferFullTraceMode",
    "Wvdi16TrcReadBufferFullTraceMode",
};

// Error 1 must be the only entry on the stack; the result is then judged by its type. An int
// export that answers 0 with error 1, as Wvdi16SeqSet does, does not count as not offered.
bool answers_not_offered(const wvdi::ExportRow& e, int64_t result) {
  if (simrun::error_stack_text() != "[1]") return false;
  switch (e.result_type().kind) {
    case wvdi::ResultKind::kInt: return static_cast<int32_t>(result) == -1;
    case wvdi::ResultKind::kPointer: return result == 0;
    case wvdi::ResultKind::kVoid: return true;
  }
  return false;
}

TEST_F(FixedReplies, ExactlyTheListedExportsAreNotOffered) {
  // A set drops duplicates, so this counts distinct names.
  EXPECT_EQ(kNeverOffered.size(), 27u);
  const std::set<std::string> binding = {"WvdiDllGetArchInformation", "WvdiDllGetDebInformation", "WvdiDllInitialize",
                                         "WvdiDllSetCommonHandle", "WvdiDllInitPeripheral"};
  for (size_t i = 0; i < wvdi::kExportCount; ++i) {
    const wvdi::ExportRow& e = wvdi::kExports[i];
    std::string name(e.name);
    if (binding.count(name)) continue;
    Call c = records_for(i, 0);
    // The call is an argument, so it has finished before the function reads the error stack.
    bool not_offered = answers_not_offered(e, call(i, c));
    // Compared in both directions: a listed export that answers otherwise fails, and so does an
    // unlisted one that answers not offered without a kNotOffered row.
    bool expected = kNeverOffered.count(name) ||
                    e.reply.kind == wvdi::ReplyKind::kNotOffered;
    EXPECT_EQ(not_offered, expected) << name;
    simrun::clear_stand_in_results();
  }
}

}  // namespace

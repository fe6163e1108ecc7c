// Wd513e2's code and data events byte by byte against a scripted
// stand-in: the comparator commands an event record becomes, what the
// enable, disable and cancel lists send and answer, and what a change of
// the event mode sends again.
#include <cstring>
#include <string>
#include <vector>

#include "targets/emu/e2/analysis.h"
#include "targets/emu/state.h"
#include "targets/iface/callbacks.h"
#include "targets/iface/exports.h"
#include "targets/transport/tests/fake_fixture.h"

namespace {

using emu::e2::EventRecord;
using transport_test::FakeDevice;
using Kind = FakeDevice::Kind;

// The commands sent, each as its bytes after the frame's channel and
// sequence ("50 00 00 00 FF 00 ..."), the status reads left out: the
// event store refreshes the run status after every set, which is not
// what these cases are about.
std::vector<std::string> commands(const std::vector<std::string>& log) {
  std::vector<std::string> out;
  for (const std::string& line : log) {
    if (line.rfind("dle ", 0) != 0 || line.size() < 10) continue;
    std::string bytes = line.substr(10);
    if (bytes.rfind("40 00", 0) == 0) continue;
    out.push_back(bytes);
  }
  return out;
}

EventRecord code_event(int number, uint32_t address) {
  EventRecord r{};
  r.number = number;
  r.enabled = 1;
  r.address = address;
  return r;
}

EventRecord data_event(int number, uint32_t address) {
  EventRecord r = code_event(number, address);
  r.address_mask = 0xFFFFFF;
  r.data.low = 0x1234;
  r.data_mask.low = 0xFFFF;
  return r;
}

class E2Events : public transport_test::TransportTest {
 protected:
  void SetUp() override {
    TransportTest::SetUp();
    reset();
  }
  void TearDown() override {
    reset();
    TransportTest::TearDown();
  }
  static void reset() {
    emu::e2::analysis() = emu::e2::Analysis{};
    emu::target() = emu::Target{};
    // The layer keeps the debugger's callbacks in the target's state.
    wvdi::take_callback_tables(&simrun::callback_record());
  }
  // Opens a stand-in that answers every command with success and runs
  // calls; the commands it was sent.
  template <class Calls>
  std::vector<std::string> against_stand_in(Calls calls) {
    FakeDevice d(Kind::kPty, "");
    EXPECT_EQ(TransOpenRS(d.address().c_str(), 115200, 1), 0);
    calls();
    TransClose();
    return commands(d.stop());
  }
};

struct CodeCase {
  const char* name;
  EventRecord record;
  const char* sent;
};

TEST_F(E2Events, ACodeEventBecomesItsComparatorCommand) {
  EventRecord plain = code_event(3, 0x00FF00);
  EventRecord trigger = plain;
  trigger.trigger = 1;
  EventRecord counted = plain;
  counted.count_flag = 1;
  counted.count_value = 5;
  EventRecord wide = code_event(1, 0x12FF0010);
  const CodeCase cases[] = {
      {"event 3 at FF00, no flags", plain, "50 00 00 00 FF 00 10 02 00 00 00"},
      {"its trigger flag gives a count of 10 and the trigger byte", trigger, "50 00 00 00 FF 00 10 02 10 00 01"},
      {"a count flag sends the count doubled plus one", counted, "50 00 00 00 FF 00 10 02 0B 00 00"},
      {"the address is cut to 24 bits", wide, "50 00 00 FF 00 10 10 00 00 00 00"},
  };
  for (const CodeCase& c : cases) {
    SCOPED_TRACE(c.name);
    reset();
    int result = -2;
    const auto sent = against_stand_in([&] { result = Wvdi16EvtSet(reinterpret_cast<const uint32_t*>(&c.record)); });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(simrun::error_stack_text(), "[]");
    EXPECT_EQ(sent, std::vector<std::string>{c.sent});
  }
}

TEST_F(E2Events, AnEventBoundToASequencerLevelCarriesItsLevelAndSendsTheLevelAddress) {
  emu::e2::SequencerLevel& level = emu::e2::analysis().sequencer.level[2];
  level.event_number = 4;
  level.count = 1;
  level.chain = 1;
  level.address = 0x123456;
  EventRecord r = code_event(4, 0x2000);
  r.sequencer = 1;
  r.trigger = 1;  // a bound event sends no trigger byte
  r.count_flag = 1;
  r.count_value = 2;
  const auto sent = against_stand_in([&] { EXPECT_EQ(Wvdi16EvtSet(reinterpret_cast<const uint32_t*>(&r)), 0); });
  EXPECT_EQ(sent, (std::vector<std::string>{"50 00 00 00 20 00 10 03 05 C2 00", "52 00 00 12 34 56 02"}));
}

TEST_F(E2Events, ADataEventsStatusByteTellsAccessCompareAndSize) {
  struct Row {
    int access, compare, data_not, size;
    const char* status;
  } rows[] = {
      {1, 0, 0, 0, "02"},  // read only, byte, no compare
      {2, 0, 0, 0, "01"},
      {3, 1, 1, 1, "1F"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.status);
    reset();
    EventRecord r = data_event(2, 0x4000);
    r.access = row.access;
    r.compare = row.compare;
    r.data_not = row.data_not;
    r.size = row.size;
    const auto sent =
        against_stand_in([&] { EXPECT_EQ(Wvdi16EvtSetDataEvent(reinterpret_cast<const uint32_t*>(&r)), 0); });
    EXPECT_EQ(sent, std::vector<std::string>{std::string("50 00 00 00 40 00 11 01 00 FF FF FF 12 34 FF FF 00 ") +
                                             row.status + " 00"});
  }
}

TEST_F(E2Events, AnOddWordDataEventIsRefusedUnsent) {
  EventRecord r = data_event(1, 0x4001);
  r.size = 1;
  int result = 0;
  std::string errors;
  const auto sent = against_stand_in([&] {
    result = Wvdi16EvtSetDataEvent(reinterpret_cast<const uint32_t*>(&r));
    errors = simrun::error_stack_text();
  });
  EXPECT_EQ(result, -1);
  EXPECT_EQ(errors, "[285]");
  EXPECT_TRUE(sent.empty());
  int32_t one = 1;
  EventRecord out{};
  EXPECT_EQ(Wvdi16EvtReadDataEvent(one, reinterpret_cast<uint32_t*>(&out)), 4) << "nothing was stored";
}

TEST_F(E2Events, EnableDisableAndCancelSendOnlyWhatChangesAndTellMissingNumbers) {
  // No event of the kind: 4, nothing sent.
  auto sent = against_stand_in([&] { EXPECT_EQ(Wvdi16EvtEnable(0, nullptr), 4); });
  EXPECT_TRUE(sent.empty());

  EventRecord one = code_event(1, 0x1000);
  EventRecord two = code_event(2, 0x2000);
  sent = against_stand_in([&] {
    ASSERT_EQ(Wvdi16EvtSet(reinterpret_cast<const uint32_t*>(&one)), 0);
    ASSERT_EQ(Wvdi16EvtSet(reinterpret_cast<const uint32_t*>(&two)), 0);
  });
  ASSERT_EQ(sent.size(), 2u);
  // All enabled already: nothing to send.
  sent = against_stand_in([&] { EXPECT_EQ(Wvdi16EvtEnable(0, nullptr), 0); });
  EXPECT_TRUE(sent.empty());
  // A list with a number that holds no event cancels the others and
  // answers 3.
  const int32_t numbers[] = {1, 9};
  sent = against_stand_in([&] { EXPECT_EQ(Wvdi16EvtCancel(2, numbers), 3); });
  EXPECT_EQ(sent, std::vector<std::string>{"51 00 00 00 10 00 10 00"});
  EventRecord out{};
  EXPECT_EQ(Wvdi16EvtRead(1, reinterpret_cast<uint32_t*>(&out)), 3);
  EXPECT_EQ(Wvdi16EvtRead(2, reinterpret_cast<uint32_t*>(&out)), 0);
  EXPECT_EQ(out.address, 0x2000u);
  // Disable sends the cancel; a second disable sends nothing.
  sent = against_stand_in([&] {
    EXPECT_EQ(Wvdi16EvtDisable(0, nullptr), 0);
    EXPECT_EQ(Wvdi16EvtDisable(0, nullptr), 0);
  });
  EXPECT_EQ(sent, std::vector<std::string>{"51 00 00 00 20 00 10 01"});
  EXPECT_EQ(simrun::error_stack_text(), "[]");
}

TEST_F(E2Events, MultiTraceModeNeedsTheFpgaAndAModeChangeSendsItsEventsAgain) {
  EventRecord r = code_event(5, 0x3000);
  int32_t mode = -1;
  auto sent = against_stand_in([&] {
    ASSERT_EQ(Wvdi16EvtSet(reinterpret_cast<const uint32_t*>(&r)), 0);
    EXPECT_EQ(Wvdi16EvtSetMode(1), 0);
    Wvdi16EvtReadMode(&mode);
  });
  EXPECT_EQ(mode, 0) << "without the FPGA bit the mode stays normal";
  // The mode's enabled event is sent again after the trace settings.
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.front(), "50 00 00 00 30 00 10 04 00 00 00");
  EXPECT_EQ(sent.back(), "50 00 00 00 30 00 10 04 00 00 00");

  emu::target().session.fpga_info = 1;
  sent = against_stand_in([&] {
    EXPECT_EQ(Wvdi16EvtSetMode(1), 0);
    Wvdi16EvtReadMode(&mode);
  });
  EXPECT_EQ(mode, 1);
  // The multi-trace mode has no events of its own yet.
  for (const std::string& s : sent) EXPECT_NE(s.rfind("50 00 00 00 30 00 10", 0), 0u) << s;
  EventRecord out{};
  EXPECT_EQ(Wvdi16EvtRead(5, reinterpret_cast<uint32_t*>(&out)), 4);
  // Back in the normal mode its event is there and sent again.
  sent = against_stand_in([&] { EXPECT_EQ(Wvdi16EvtSetMode(0), 0); });
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.back(), "50 00 00 00 30 00 10 04 00 00 00");
  EXPECT_EQ(Wvdi16EvtRead(5, reinterpret_cast<uint32_t*>(&out)), 0);
  EXPECT_EQ(simrun::error_stack_text(), "[]");
}

}  // namespace

// The parallel-port adapter: the packets on a simulated port, byte by
// byte, the poll over the communication device that confirms them, the
// adapter's identification, and a port that cannot be opened.
#include <stdlib.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "targets/iface/exports.h"
#include "targets/transport/tests/fake_fixture.h"
#include "tests/own_process.h"
#include "tests/scratch.h"
#include "tools/fakedev/links.h"

namespace {

using transport_test::FakeDevice;
using Kind = FakeDevice::Kind;

// The identification WvdiMemReadMon reads, in place of the memory layer.
std::string g_identity;
uint32_t g_read_address = 0;
int32_t g_read_flag = 0;

}  // namespace

extern "C" int32_t WvdiMemReadMon(uint32_t address, int32_t, uint16_t* count, uint8_t* buffer, int32_t flag) {
  g_read_address = address;
  g_read_flag = flag;
  std::memset(buffer, 0, *count);
  std::memcpy(buffer, g_identity.data(), std::min<size_t>(g_identity.size(), *count));
  return 0;
}

namespace {

// A simulated parallel port LPT1, logging what it is sent.
class Port {
 public:
  Port() {
    setenv("M513_PRL_SIM", dir_.c_str(), 1);
    std::string address;
    EXPECT_TRUE(link_.listen(&address));
    thread_ = std::thread([this] {
      if (link_.connect() != 0) return;
      for (;;) {
        const int r = link_.wait_input(50);
        if (r != 0 && r != fakedev::kIdle) return;
      }
    });
  }
  ~Port() { writes(); }
  // The writes the port took ("prl-write N: BYTES").
  std::vector<std::string> writes() {
    if (thread_.joinable()) {
      stop_.set();
      thread_.join();
      for (const std::string& line : link_.take_transfer_log())
        if (line.rfind("prl-write", 0) == 0) writes_.push_back(line);
      std::string lpt = dir_ + "/lpt1";
      ::unlink(lpt.c_str());
      ::rmdir(dir_.c_str());
    }
    return writes_;
  }

 private:
  static std::string made_folder() {
    return m513_test::short_dir("m513_prl_");
  }
  std::string dir_ = made_folder();
  plat::WaitCancel stop_;
  fakedev::PrlLink link_{10000, &stop_, dir_ + "/lpt1"};
  std::thread thread_;
  std::vector<std::string> writes_;
};

class ParallelTest : public transport_test::TransportTest {
 protected:
  void open(FakeDevice& d) { ASSERT_EQ(TransOpenRS(d.address().c_str(), 115200, 1), 0); }
  int write() {
    const uint8_t data[2] = {0x10, 0x20};
    const deb_addr at{0x1000, 0, 0};
    return WvdiPrlWriteMem(&at, 0, 2, data, 0);
  }
};

// The numbers run from 16 (sent doubled) to 0, then within the frame
// maximum; each packet carries the poll byte and is confirmed by a poll.
// The module numbers from its load on.
TEST_F(ParallelTest, PacketsCarryTheirNumbersAndChecks) {
  if (m513_test::ran_in_own_process()) return;
  Port port;
  FakeDevice d(Kind::kPty, "05=00 00 01\n");
  open(d);
  ASSERT_EQ(WvdiPrlInit(0), 0);
  const deb_addr at{0, 0, 0};
  EXPECT_EQ(WvdiPrlWriteMem(&at, 0, 0, nullptr, 0), 0);  // nothing to send
  EXPECT_EQ(write(), 0);
  EXPECT_EQ(write(), 0);
  EXPECT_EQ(WvdiPrlSetFrameMax(4), 0);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(write(), 0);
  EXPECT_EQ(WvdiPrlClose(), 0);
  const std::vector<std::string> want{
      "prl-write 12: 00 00 00 10 02 00 10 10 05 10 03 EA",
      "prl-write 11: 00 00 00 10 02 00 00 05 10 03 FA",
      "prl-write 11: 00 00 00 10 02 00 01 05 10 03 F9",
      "prl-write 11: 00 00 00 10 02 00 02 05 10 03 F8",
      "prl-write 11: 00 00 00 10 02 00 03 05 10 03 F7",
      "prl-write 11: 00 00 00 10 02 00 00 05 10 03 FA",
  };
  EXPECT_EQ(port.writes(), want);
  TransClose();
  const auto log = d.stop();
  ASSERT_EQ(log.size(), 7u);  // the init's poll and one a packet
  for (const std::string& line : log) EXPECT_EQ(line.substr(10), "05") << line;
}

// The poll goes again while the adapter reports nothing; a count that is
// not the packets sent, or an error entry, fails.
TEST_F(ParallelTest, PollConfirmsTheCountOrFails) {
  Port port;
  FakeDevice d(Kind::kPty,
               "05=00 00 00\n05=00 00 00\n05=00 00 00\n05=00 00 01\n05=00 00 02\n"
               "05=00 01 00 00 01 42 00 00 00 00 00 00\n05=00 00 00\n");
  open(d);
  ASSERT_EQ(WvdiPrlInit(0), 0);  // its poll reads the first reply
  EXPECT_EQ(write(), 0);         // two more polls with nothing, then 1
  EXPECT_EQ(simrun::error_stack_text(), "[]");
  EXPECT_EQ(write(), -1);  // 2 reported, 1 sent
  EXPECT_EQ(simrun::error_stack_text(), "[1537]");
  simrun::clear_stand_in_results();
  EXPECT_EQ(write(), -1);  // the emulator's verify error
  EXPECT_EQ(simrun::error_stack_text(), "[1025]");
  simrun::clear_stand_in_results();
  EXPECT_EQ(write(), -1);  // fifty polls and nothing
  EXPECT_EQ(simrun::error_stack_text(), "[1537]");
  EXPECT_EQ(WvdiPrlClose(), 0);
  TransClose();
  EXPECT_EQ(d.stop().size(), 1u + 3 + 1 + 1 + 50);
}

TEST_F(ParallelTest, PortThatCannotBeOpenedAnswers1537WithoutAPush) {
  const std::string dir = m513_test::short_dir("m513_prl_");
  setenv("M513_PRL_SIM", dir.c_str(), 1);
  EXPECT_EQ(WvdiPrlInit(0), 1537);
  EXPECT_EQ(simrun::error_stack_text(), "[]");
  ::rmdir(dir.c_str());
}

TEST_F(ParallelTest, AdapterNamesItselfAndItsVersion) {
  struct Case {
    const char* identity;
    int result;
    const char* errors;
  };
  const Case cases[] = {
      {"CENTRO Ver. 0.00", -1, "[1539]"},
      {"CENTRO Ver. 0.01", 0, "[]"},
      {"CENTRO Ver. 1.00", 0, "[]"},
      {"CENTRO Ver. 0.-1", -1, "[1539]"},
      {"CENTRX Ver. 2.00", -1, "[1538]"},
      {"", -1, "[1538]"},
  };
  for (const Case& c : cases) {
    simrun::clear_stand_in_results();
    g_identity = c.identity;
    EXPECT_EQ(WvdiPrlCheckAdapter(), c.result) << c.identity;
    EXPECT_EQ(simrun::error_stack_text(), c.errors) << c.identity;
  }
  EXPECT_EQ(g_read_address, 0x41000000u);
  EXPECT_NE(g_read_flag, 0);
}

}  // namespace

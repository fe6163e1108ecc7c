// The real-time kernel's awareness module as a client of the debugger:
// a stand-in loaded beside it names its break report, sets breaks by
// typed id and reads memory and registers through the described lists.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <vector>

#include "debugger/core/tests/api_fixture.h"

namespace {

using namespace api_fixture;

// Drives the debugger's tif entry points as a kernel module would, by exported name and with plain
// C layouts. load_client opens a shared library and registers its break report, and set_brk and
// del_brk then create and remove breaks by id. A run that stops on such a break is checked twice,
// in the client's own list of heard ids and in the PC. The other tests cover refusals, which must
// leave breaks and buffers alone, and the memory, register and target calls, some of which are
// refused while the program runs.
struct BreakSpec {
  uint32_t kind;
  uint32_t address;
};
// Bit 30 alone is accepted for kind 1; attributes of 0, or bit 30 with 4 added, are refused with
// -137 below.
inline constexpr int32_t kAttrs = 1 << 30;

class Tif : public Api {
 protected:
  // The base class tears down while the client's library is still open, so the registered report
  // does not point into closed code during that step. The null test serves tests that never call
  // load_client.
  void TearDown() override {
    Api::TearDown();
    if (client_) dlclose(client_);
  }
  // A failed ASSERT returns from this helper only, and the calling test goes on. The report is
  // registered as a library handle and an export name, not as a function pointer.
  void load_client() {
    client_ = dlopen((here() + "stand_in_kernel_client.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(client_, nullptr) << dlerror();
    entry<void (*)(void*, const char*)>("UxoDebuggerSetCallbackReport_tif_rep_brk")(client_, "KernelClientReportBreak");
  }
  // The vector lives in the client library, so load_client must have run and the reference ends
  // with dlclose.
  const std::vector<int32_t>& heard() {
    return *reinterpret_cast<const std::vector<int32_t>* (*)()>(dlsym(client_, "KernelClientHeard"))();
  }
  // Answers the new break's id, or a negative code when the request is refused.
  int32_t set_brk(uint32_t kind, uint32_t address, int32_t attributes) {
    const BreakSpec spec{kind, address};
    return entry<int32_t (*)(int32_t, const void*, int32_t)>("UxoDebugger_tif_set_brk")(0, &spec, attributes);
  }
  int32_t del_brk(int32_t id) { return entry<int32_t (*)(int32_t, int32_t)>("UxoDebugger_tif_del_brk")(id, 0); }
  void* client_ = nullptr;
};

TEST_F(Tif, TheClientsBreakReportHearsTheIdOfTheBreakItSet) {
  open_session();
  load_client();
  EXPECT_EQ(entry<int (*)()>("UxoDebuggerGetCallbackStatus_tif_rep_brk")(), 0);
  const int32_t id = set_brk(1, address_of("fill"), kAttrs);
  ASSERT_EQ(id, 0x10001) << lines();
  EXPECT_EQ(entry<int (*)()>("UxoDebuggerGetCallbackStatus_tif_rep_brk")(), 1) << "a set break switches it on";
  ASSERT_TRUE(go());
  EXPECT_EQ(heard(), std::vector<int32_t>{0x10001});
  uint32_t pc = 0;
  ASSERT_EQ(entry<int (*)(const char*, uint32_t*)>("UxoDebuggerReadRegister")("PC", &pc), 0);
  // The register reads back as 16 bits, so only the low half of the function's address is
  // compared.
  EXPECT_EQ(pc, address_of("fill") & 0xFFFF) << "the client's 0 kept the program stopped";
  EXPECT_EQ(del_brk(id), 0);
  EXPECT_EQ(del_brk(id), -146) << "gone";
  close_session();
}

TEST_F(Tif, BadRequestsGetTheirCodesAndTouchNothing) {
  open_session();
  const uint32_t fill = address_of("fill");
  struct Case {
    uint32_t kind;
    int32_t attributes;
    int32_t expected;
  };
  // One thing is wrong in each case: bit 30 missing, an extra 4, an extra 0x2000000, which has a
  // code of its own, and kind 3.
  for (const Case& c : {Case{1, 0, -137}, Case{1, kAttrs | 4, -137}, Case{1, kAttrs | 0x2000000, -145},
                        Case{3, kAttrs, -137}})
    EXPECT_EQ(set_brk(c.kind, fill, c.attributes), c.expected) << c.kind << " " << std::hex << c.attributes;
  EXPECT_EQ(entry<int (*)()>("UxoDebuggerGetCallbackStatus_tif_rep_brk")(), 0) << "no refusal switched it on";
  EXPECT_EQ(entry<int (*)(int)>("UxDebGetFirstBreakpoint")(1), 0) << "no break was set";
  EXPECT_EQ(entry<int32_t (*)(int32_t, const void*, int32_t)>("UxoDebugger_tif_set_brk")(0, nullptr, kAttrs), -145);
  EXPECT_EQ(del_brk(0x30001), -146);
  EXPECT_EQ(del_brk(-1), -146);
  EXPECT_EQ(del_brk(0x10005), -146);

  const auto get_mem = entry<int32_t (*)(void*, uint32_t, uint32_t, int32_t)>("UxoDebugger_tif_get_mem");
  // Nonzero contents let the check of bytes[0] show that a refused read wrote nothing there. The
  // three refusals are address 0, a null buffer and length 0.
  uint8_t bytes[4] = {1, 2, 3, 4};
  EXPECT_EQ(get_mem(bytes, 0, 4, 0), -145);
  EXPECT_EQ(get_mem(nullptr, 0x600, 4, 0), -145);
  EXPECT_EQ(get_mem(bytes, 0x600, 0, 0), -145);
  EXPECT_EQ(bytes[0], 1);
  void* block = nullptr;
  EXPECT_EQ(entry<int32_t (*)(void**, int32_t, int32_t)>("UxoDebugger_tif_alc_mbh")(&block, 0, 0), -145);
  EXPECT_EQ(entry<int32_t (*)(void**, int32_t, int32_t)>("UxoDebugger_tif_alc_mbh")(&block, 16, 0), 0);
  EXPECT_EQ(entry<int32_t (*)(void*, int32_t)>("UxoDebugger_tif_fre_mbh")(block, 0), 0);
  EXPECT_EQ(entry<int32_t (*)(void*, int32_t)>("UxoDebugger_tif_fre_mbh")(nullptr, 0), -145);
  EXPECT_EQ(entry<int32_t (*)(int32_t)>("UxoDebugger_tif_brk_tgt")(0), -137);
  EXPECT_EQ(entry<int32_t (*)(uint32_t, int32_t)>("UxoDebugger_tif_sta_tgt")(0, 0), -145);
  uint32_t at = 0;
  EXPECT_EQ(entry<int32_t (*)(uint32_t*, const char*, int32_t)>("UxoDebugger_tif_ref_sym")(&at, "nothing", 0), -227);
  close_session();
}

struct RegisterEntry {
  const char* name;
  uint32_t size;
  uint32_t offset;
};
struct RegisterList {
  uint32_t count;
  uint32_t unread;
  // Room for two entries; count says how many of them the call may use, as with the one-entry list
  // below.
  RegisterEntry entries[2];
};
struct BlockList {
  uint32_t count;
  struct {
    uint32_t address, length;
  } blocks[2];
};

TEST_F(Tif, MemoryAndRegistersThroughTheClientsLists) {
  open_session();
  const uint32_t count = address_of("&count");
  // Low byte first: 34 12 in memory reads back as the value 0x1234.
  const uint8_t written[2] = {0x34, 0x12};
  ASSERT_EQ(entry<int32_t (*)(const char*, uint32_t, uint32_t, int32_t)>("UxoDebugger_tif_set_mem")(
                reinterpret_cast<const char*>(written), count, 2, 0),
            0);
  int value = 0;
  ASSERT_EQ(entry<uint16_t (*)(uint32_t, int*, unsigned)>("UxDebGetMemory")(count, &value, 2), 1);
  EXPECT_EQ(value, 0x1234);
  // Two blocks into one buffer, one after the other.
  const BlockList list{2, {{count, 1}, {count + 1, 0x10001}}};
  // Exactly two bytes, one for each block. The second length, 0x10001, moves one byte, so only its
  // low 16 bits count; by the same rule 0x10000 below is a length of 0 and is refused.
  uint8_t read[2] = {};
  ASSERT_EQ(entry<int32_t (*)(void*, const void*, int32_t)>("UxoDebugger_tif_get_bls")(read, &list, 0), 0);
  EXPECT_EQ(read[0], 0x34);
  EXPECT_EQ(read[1], 0x12);
  const BlockList empty{1, {{count, 0x10000}, {0, 0}}};
  EXPECT_EQ(entry<int32_t (*)(void*, const void*, int32_t)>("UxoDebugger_tif_get_bls")(read, &empty, 0), -145)
      << "a block that moves nothing";

  // A takes two bytes at offset 0, so 78 56 becomes 0x5678. R0 takes one byte at offset 4, the AA;
  // BB after it belongs to no entry.
  uint8_t buffer[8] = {0x78, 0x56, 0, 0, 0xAA, 0xBB, 0xCC, 0xDD};
  const RegisterList regs{2, 0, {{"A", 2, 0}, {"R0", 1, 4}}};
  ASSERT_EQ(entry<int32_t (*)(const char*, const void*, int32_t)>("UxoDebugger_tif_set_reg")(
                reinterpret_cast<const char*>(buffer), &regs, 0),
            0)
      << lines();
  uint32_t a = 0;
  ASSERT_EQ(entry<int (*)(const char*, uint32_t*)>("UxoDebuggerReadRegister")("A", &a), 0);
  EXPECT_EQ(a, 0x5678u);
  // Zeroed so that a byte copied past R0's one-byte size would show up in out[5].
  uint8_t out[8] = {};
  ASSERT_EQ(entry<int32_t (*)(char*, const void*, int32_t)>("UxoDebugger_tif_get_reg")(reinterpret_cast<char*>(out),
                                                                                       &regs, 0),
            0);
  EXPECT_EQ(out[0], 0x78);
  EXPECT_EQ(out[1], 0x56);
  EXPECT_EQ(out[4], 0xAA);
  EXPECT_EQ(out[5], 0) << "only the entry's size is copied";
  // The count of 1 takes in an entry without a name, which refuses the call.
  const RegisterList unnamed{1, 0, {{nullptr, 2, 0}, {nullptr, 0, 0}}};
  EXPECT_EQ(entry<int32_t (*)(char*, const void*, int32_t)>("UxoDebugger_tif_get_reg")(reinterpret_cast<char*>(out),
                                                                                       &unnamed, 0),
            -145);

  notices_.clear();
  ASSERT_EQ(entry<int32_t (*)(int32_t)>("UxoDebugger_tif_cnt_tgt")(0), 0);
  // The same list and buffer were accepted while the program was stopped, so the code comes from
  // the running state alone.
  EXPECT_EQ(entry<int32_t (*)(const char*, const void*, int32_t)>("UxoDebugger_tif_set_reg")(
                reinterpret_cast<const char*>(buffer), &regs, 0),
            -227)
      << "refused while the program runs";
  EXPECT_EQ(entry<int32_t (*)(uint32_t, int32_t)>("UxoDebugger_tif_sta_tgt")(address_of("main"), 0), -227);
  EXPECT_EQ(entry<int32_t (*)(int32_t)>("UxoDebugger_tif_stp_tgt")(0), 0);
  // The stop is waited for before the reset, because starting the target was refused during the
  // run.
  ASSERT_TRUE(wait_stop());
  // A reset ignores the address.
  ASSERT_EQ(entry<int32_t (*)(uint32_t, int32_t)>("UxoDebugger_tif_sta_tgt")(address_of("main"), 1), 0);
  EXPECT_EQ(entry<int (*)()>("UxDebIsExecuting")(), 0);
  close_session();
}

}  // namespace

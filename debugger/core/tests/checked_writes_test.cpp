// Memory writes that reach the register bank in RAM refill the
// debugger's register copy, on the simulator; register writes that alias
// memory tell the target, on the scripted emulator.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/core/bindings/checked_writes.h"
#include "debugger/core/object/state_guard.h"
#include "debugger/core/tests/exec_fixture.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/registers/register_cache.h"

namespace {

using fixture::ExecFixture;

const char kEmulator[] =
    "[Debug Type]\nType=0\nVirtual CPU File=Wd513e1.dll\nMonitor Load=0\nMonitor Combination Version=10100\n"
    "[Device]\nCommunication=USB\n";
// Stopped, register bank 0, and every call that refills or marks logged.
const char kBankScript[] =
    "WvdiDllGetDebInformation 0\nWvdiExecReadStatusMCU 0 0=2\nWvdiRegReadPS 0 0=0\n"
    "log WvdiRegReadAll WvdiChangeInfSetRegister\n";

// Uses standard error as the log of the target's calls. A capture runs from open() to TearDown(),
// and GoogleTest allows only one at a time, so each end of a capture in log() is followed by a new
// start. A test has to call open(), or TearDown() would end a capture that never began.
class ScriptedSession : public ExecFixture {
 protected:
  void open(const std::string& script) {
    // The script's path must be in the environment before the session starts, because the target
    // is loaded and reads it from there.
    setenv("M513_SCRIPTED_EMULATOR", write_setup("emu.script", script).c_str(), 1);
    ::testing::internal::CaptureStderr();
    ASSERT_EQ(DebGetCore()->StartSession(0, write_setup("emu.sup", kEmulator).c_str()), 0) << box_texts();
    err_clear();
    // Throws away the calls made while the session started, so the first check sees only what the
    // test caused.
    log();
  }
  void TearDown() override {
    ::testing::internal::GetCapturedStderr();
    ExecFixture::TearDown();
    unsetenv("M513_SCRIPTED_EMULATOR");
  }
  std::string log() {
    // Reading empties the log: a second call in a row returns only what was written in between.
    const std::string text = ::testing::internal::GetCapturedStderr();
    ::testing::internal::CaptureStderr();
    return text;
  }
  // A refill reads every register and then tells the target they changed.
  bool refilled() {
    // Read once into a string, since a second log() for the other name would find the first call's
    // text already gone.
    const std::string calls = log();
    return calls.find("WvdiRegReadAll") != std::string::npos &&
           calls.find("WvdiChangeInfSetRegister") != std::string::npos;
  }
};

using BankWrites = ScriptedSession;

TEST_F(BankWrites, AWriteRefillsTheRegistersWhenItReachesTheBank) {
  open(kBankScript);
  struct Case {
    uint32_t address;
    int32_t unit;
    uint16_t count;
    bool refills;
  };
  // The upper edge lies between 0x18F, which refills, and 0x190, which does not. A write that
  // starts below the bank counts by its length too: 0x17D with unit 1 and count 2 gets there,
  // 0x17C with count 1 does not. A count of zero writes nothing and refills nothing.
  const Case cases[] = {
      {0x180, 0, 1, true}, {0x17E, 0, 1, false}, {0x17F, 0, 1, true}, {0x17D, 1, 2, true},
      {0x17C, 1, 1, false}, {0x18F, 0, 1, true}, {0x190, 0, 1, false}, {0x100, 0, 0, false},
  };
  CDebStateGuard guard;
  const uint8_t data[8] = {};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << std::hex << c.address << " unit " << c.unit << " count " << c.count);
    const deb_addr at{c.address, 0, 0};
    ASSERT_EQ(DebWriteMemoryChecked(&at, c.unit, c.count, data), 0);
    // refilled() empties the log, so each row is judged by its own write alone.
    EXPECT_EQ(refilled(), c.refills);
  }
}

TEST_F(BankWrites, AMoveOntoItsSourceNeverRefillsAndAOneByteMoveIntoTheBankDoes) {
  // The target says registers changed after every call.
  open(std::string(kBankScript) + "WvdiChangeInfGetRegister 1\n");
  CDebStateGuard guard;
  const deb_addr_range bank{{0x180, 0, 0}, {0x183, 0, 0}};
  const deb_addr same{0x180, 0, 0};
  ASSERT_EQ(DebMoveMemoryChecked(&bank, &same, 0), 0);
  // This log() also clears the log for the second move, whose refill must come from that move
  // itself.
  EXPECT_EQ(log().find("WvdiRegReadAll"), std::string::npos) << "no check and no refill";
  const deb_addr source{0x200, 0, 0};
  // The end of a range is part of it, so equal start and end mean one byte; bank above covers
  // four, 0x180 to 0x183.
  const deb_addr_range one{source, source};
  ASSERT_EQ(DebMoveMemoryChecked(&one, &same, 0), 0);
  EXPECT_TRUE(refilled()) << "one byte moved into the bank";
}

const char kRegisterScript[] =
    "WvdiDllGetDebInformation 0\nWvdiExecReadStatusMCU 0 0=2\nlog WvdiChangeInfSetMemory\n";

using RegisterWrites = ScriptedSession;

TEST_F(RegisterWrites, OnlyTheRegistersThatAliasMemoryMarkIt) {
  open(kRegisterScript);
  CDebStateGuard guard;
  // Apart from 0, the numbers stand in pairs on both sides of each edge: 13 and 14, 22 and 23, 42
  // and 43.
  for (const int32_t number : {0, 13, 14, 22, 23, 42, 43}) {
    log();
    ASSERT_EQ(DebWriteRegisterChecked(number, 1), 0);
    const std::string calls = log();
    // Registers 0 to 13 and 23 to 42 alias memory: 13 marks it, 14 does not, 23 does again.
    const bool marks = number <= 13 || (number >= 23 && number <= 42);
    EXPECT_EQ(calls.find("WvdiChangeInfSetMemory") != std::string::npos, marks) << number << "\n" << calls;
  }
}

}  // namespace

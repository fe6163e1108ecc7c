// Code in the register banks: an instruction decoded from register bytes
// runs as its bytes are now after a register write changed them, on each
// core and by each way a register is written, also after many cached runs
// that would have put it on the short way.
#include <cstdint>
#include <memory>
#include <vector>

#include "targets/wv513f3/run_loop.h"
#include "targets/wv513f3/tests/engine_fixture.h"

namespace {

using namespace wv513f3;

inline constexpr uint32_t kBounce = 0xFF0020;  // JMPP 000180, then a writer and JMPP 000180
inline constexpr uint32_t kDone = 0xFF0030;    // BRA $

// How the register RW0 (at 0x180 with RP = 0, or through CMR) is made 0x3063
// between two runs of the code there.
struct Writer {
  const char* name;
  uint32_t rp;
  std::vector<uint8_t> bytes;  // at kBounce, before JMPP 000180; none: the debugger writes
  uint32_t target;             // where the rewritten code at 0x180 goes
};

const Writer kWriters[] = {
    {"MOVW RW0,#imm16", 0, {0xA8, 0x63, 0x30}, kDone},
    {"CMR|MOVW RW0,#imm16 with RP = 1", 1, {0x10, 0xA8, 0x63, 0x30}, kDone},
    {"the debugger's register write", 0, {}, kDone},
    // RW0 becomes 0x2064: the code is another instruction, at 0x180 still.
    {"ADD A,@RW0+", 0, {0x74, 0x0C}, 0},
};

const CoreProfile* const kCores[] = {&kFirstCoreProfile, &kSecondCoreProfile, &kThirdCoreProfile};

class RegisterCode : public EngineTest {
 protected:
  void fresh(const CoreProfile& core) {
    m_ = std::make_unique<Machine>();
    ASSERT_EQ(init_memory(*m_), 0);
    use_profile(m(), core);
    map(0x000000, 0x00FFFF, 7);
    map(0xFF0000, 0xFFFFFF, 7);
  }
  void run(uint32_t budget) {
    const uint32_t status = RunLoop(m(), budget);
    ASSERT_EQ(status & ~0xFFu, kRunBudgetUsed) << std::hex << m().run.stop_flags;
  }
  uint32_t pc() const { return uint32_t{m_->cpu.pcb} << 16 | m_->cpu.pc; }
};

TEST_F(RegisterCode, RunsAsWrittenAfterARegisterWrite) {
  for (const CoreProfile* core : kCores)
    for (const Writer& w : kWriters) {
      SCOPED_TRACE(::testing::Message() << core->module_name << ", " << w.name);
      fresh(*core);
      write_ps(m(), static_cast<uint16_t>(w.rp << 8));
      // RW0 and RW1 of bank 0 hold JMPP FF0020, which bounces back.
      poke(0x000180, {0x63, 0x20, 0x00, 0xFF});
      poke(kBounce, {0x63, 0x80, 0x01, 0x00});
      poke(kDone, {0x60, 0xFE});
      m().cpu.pcb = 0x00;
      m().cpu.pc = 0x0180;
      run(200);
      ASSERT_EQ(pc(), 0x000180u);
      if (w.bytes.empty()) {
        ASSERT_TRUE(engine_reg_write(m(), 0x2027, 0x3063));
        run(1);
      } else {
        std::vector<uint8_t> bounce = w.bytes;
        bounce.insert(bounce.end(), {0x63, 0x80, 0x01, 0x00});
        for (size_t i = 0; i < bounce.size(); ++i) poke(kBounce + static_cast<uint32_t>(i), {bounce[i]});
        run(4);
      }
      if (w.target)
        EXPECT_EQ(pc(), w.target);
      else
        EXPECT_NE(pc(), kBounce);
      EXPECT_EQ(byte(0x000181), w.target ? 0x30 : 0x20);
    }
}

}  // namespace

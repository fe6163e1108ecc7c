/*
 * Sets up a simulated machine for assembled cases: looks up their bytes by label, stores them in
 * memory and steps through them. The assembled object is read once per process. start_at must come
 * before step, which works on the current cell it sets.
 */
#include "targets/wv513f3/tests/case_machine.h"

#include <memory>

#include "targets/wv513f3/tests/executor_cases.h"

using namespace wv513f3;

const AssembledImage* assembled_cases(std::string& why) {
  static std::string failure;
  // The initialiser runs once, so a failed read is not retried: later calls answer null with the
  // same reason.
  static const std::unique_ptr<AssembledImage> image = [] {
    auto i = std::make_unique<AssembledImage>();
    if (!read_assembled_image(WV513F3_CASES_OBJECT, *i, failure)) i.reset();
    return i;
  }();
  why = failure;
  return image.get();
}

void CaseMachine::SetUp() {
  using namespace executor_cases;
  EngineTest::SetUp();
  map(0x000000, 0x00FFFF, 3);
  map(kProgramBank << 16, kProgramBank << 16 | 0xFFFF, 7);
  map(kDataBank << 16, kDataBank << 16 | 0x7FFF, 3);
  map(0x140000, 0x14FFFF, 3);
  map(kReadOnlyBank << 16, kReadOnlyBank << 16 | 0xFFFF, 1);
  Cpu& c = m().cpu;
  c.dtb = kDataBank;
  c.adb = 0x14;
  c.dpr = 0x01;
  c.ssb = 0;
  c.usb = 0;
  c.ssp = kSsp;
  c.usp = kUsp;
  write_ps(m(), 0);
}

void CaseMachine::load(uint32_t address, const std::vector<uint8_t>& bytes) {
  for (size_t i = 0; i < bytes.size(); ++i) {
    // Only the low 16 bits advance: the byte after 0x12FFFF goes to 0x120000.
    const uint32_t a = (address & 0xFF0000) | ((address + i) & 0xFFFF);
    ASSERT_TRUE(store_bytes(m(), a, &bytes[i], 1)) << std::hex << a;
  }
}

std::vector<uint8_t> CaseMachine::assembled(const std::string& name, uint32_t* address) {
  std::string why;
  const AssembledImage* image = assembled_cases(why);
  // The ASSERT macros need a void function, so an explicit return follows the check instead.
  EXPECT_NE(image, nullptr) << why;
  if (!image) return {};
  const auto it = image->labels.find(name);
  EXPECT_NE(it, image->labels.end()) << name;
  if (it == image->labels.end()) return {};
  if (address) *address = it->second;
  std::vector<uint8_t> bytes = image->bytes_from(it->second);
  EXPECT_FALSE(bytes.empty()) << name;
  return bytes;
}

void CaseMachine::start_at(uint32_t address) {
  m().cpu.pcb = static_cast<uint8_t>(address >> 16);
  m().cpu.pc = static_cast<uint16_t>(address);
  refresh_bank_cache(m());
  m().run.current_cell = &cell(address);
  clear_decode_state(m());
  m().run.stop_flags = 0;
  m().run.stop_address = 0;
}

bool CaseMachine::step() {
  try {
    step_instruction(m());
    return true;
  } catch (const RunExit&) {
    // The stop flags and address stay in the run state for the test to examine.
    return false;
  }
}

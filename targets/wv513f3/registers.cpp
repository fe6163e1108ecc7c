// The register file of the simulated CPU as the debugger reads and writes
// it.
#include <iterator>

#include "targets/iface/exports.h"
#include "targets/iface/settings.h"
#include "targets/wv513f3/engine.h"
#include "targets/wv513f3/exports_common.h"

namespace wv513f3::registers {

void reset_cpu() { wv513f3::reset_cpu(machine()); }

}  // namespace wv513f3::registers

using namespace wv513f3;

namespace {

// Words of the read-all layout; 31-34 are the stack-check registers this
// core lacks, written as 0.
inline constexpr int32_t kReadAllIds[] = {kRegA,   kRegUsp, kRegSsp, kRegPs,  kRegPc,  kRegDpr,
                                          kRegPcb, kRegDtb, kRegUsb, kRegSsb, kRegAdb, kRegTbr,
                                          kRegRl0, kRegRl0 + 1, kRegRl0 + 2, kRegRl0 + 3};
inline constexpr int kReadAllWords = 35;
inline constexpr int kReadAllTbrElement = 11;
static_assert(kReadAllIds[kReadAllTbrElement] == kRegTbr);

int32_t read_register(int32_t id, uint32_t* value) {
  if (!value) return -1;
  return reg_read(machine(), id, value) ? 0 : machine().profile->no_register;
}

bool moves_program_position(int32_t id) { return id == kRegPc || id == kRegPcb || id == 0x4006; }

int32_t write_register(int32_t id, uint32_t value) {
  Machine& m = machine();
  const uint32_t ip_before = uint32_t{m.cpu.pcb} << 16 | m.cpu.pc;
  if (!reg_write(m, id, value)) return -1;
  wvdi::mark_changed(wvdi::Change::kRegister);
  if (moves_program_position(id) && (uint32_t{m.cpu.pcb} << 16 | m.cpu.pc) != ip_before)
    wvdi::mark_changed(wvdi::Change::kPc);
  return 0;
}

}  // namespace

extern "C" int32_t WvdiRegRead(int32_t id, uint32_t* value) { return read_register(id, value); }
extern "C" int32_t Wvdi_Read_Register(int32_t id, uint32_t* value) { return read_register(id, value); }
extern "C" int32_t WvdiRegWrite(int32_t id, uint32_t value) { return write_register(id, value); }
extern "C" int32_t Wvdi_Write_Register(int32_t id, uint32_t value) { return write_register(id, value); }

extern "C" int32_t WvdiRegReadPS(uint32_t* value) { return read_register(kRegPs, value); }

extern "C" int32_t WvdiRegReadAll(uint32_t* values) {
  if (!values) return -1;
  // Without TBR its element stays as the caller passed it.
  const bool tbr = machine().profile->has_tbr;
  for (int i = 0; i < kReadAllWords; ++i)
    if (i != kReadAllTbrElement || tbr) values[i] = 0;
  for (size_t i = 0; i < std::size(kReadAllIds); ++i) reg_read(machine(), kReadAllIds[i], &values[i]);
  return 0;
}

extern "C" int32_t WvdiRegReadEx(int32_t, uint16_t, uint32_t*) { return -1; }
extern "C" int32_t WvdiRegWriteEx(int32_t, uint16_t, uint32_t) { return -1; }
extern "C" int32_t WvdiRegWriteAll(const uint32_t*) { return 0; }
extern "C" void WvdiRegInit() {}
extern "C" int32_t WvdiRegRegist(uint8_t*) { return 0; }
extern "C" int32_t WvdiRegIsAccess(int32_t, int32_t) { return 0; }
extern "C" int32_t WvdiRegIsConstRead(int32_t) { return 0; }

// The registers by the debugger's numbers. The numbers follow the
// debugger's register table: 13 names no register of this core, the
// stack limits are 14-17 and the delayed-request field 18. The register
// bank is memory and is read and written as such.
#include "targets/iface/callbacks.h"
#include "targets/iface/exports.h"
#include "targets/iface/layer.h"
#include "targets/wd513s1/core.h"

using namespace wd513s1;

namespace {

inline constexpr int32_t kNumberA = 0;
inline constexpr int32_t kFirstStackLimit = 14, kLastStackLimit = 17;
inline constexpr int32_t kDelayedRequestNumber = 18;
inline constexpr int32_t kNoRegisterFirst = 19, kNoRegisterLast = 22;
inline constexpr int32_t kNoRegister13 = 13;
inline constexpr int32_t kFirstRw = 23, kFirstR = 31, kFirstRl = 39, kLastRl = 42;
// The debugger's program position, PCB:PC.
inline constexpr int32_t kNumberIp = 0x4006;
inline constexpr int kReadAllWords = 35;

struct BankField {
  uint32_t offset;
  int size;
};

bool bank_field(int32_t n, BankField& f) {
  if (n >= kFirstRw && n < kFirstR) f = {2u * static_cast<uint32_t>(n - kFirstRw), 2};
  else if (n >= kFirstR && n < kFirstRl) f = {8u + static_cast<uint32_t>(n - kFirstR), 1};
  else if (n >= kFirstRl && n <= kLastRl) f = {4u * static_cast<uint32_t>(n - kFirstRl), 4};
  else return false;
  return true;
}

uint32_t bank_address(const Target& t, uint32_t offset) { return 0x180 + rp(t) * 16 + offset; }

// The bytes the reader does not deliver read as 0xFF.
int32_t read_bank(Target& t, const BankField& f, uint32_t* value) {
  uint8_t bytes[4] = {0xFF, 0xFF, 0xFF, 0xFF};
  uint16_t count = static_cast<uint16_t>(f.size);
  const int32_t r = block_read(t, bank_address(t, f.offset), 0, &count, bytes);
  for (int i = count; i < f.size; ++i) bytes[i] = 0xFF;
  uint32_t v = 0;
  for (int i = f.size - 1; i >= 0; --i) v = v << 8 | bytes[i];
  *value = v;
  return r;
}

int32_t write_bank(Target& t, const BankField& f, uint32_t value) {
  uint8_t bytes[4];
  for (int i = 0; i < f.size; ++i) bytes[i] = static_cast<uint8_t>(value >> 8 * i);
  return block_write(t, bank_address(t, f.offset), 0, static_cast<uint16_t>(f.size), bytes);
}

// The core's index of a numbered register field, or -1.
int field_of(int32_t n) {
  if (n >= 1 && n <= 12) return n - 1;
  if (n >= kFirstStackLimit && n <= kLastStackLimit) return kUSPCU + (n - kFirstStackLimit);
  return -1;
}

int32_t read_register(int32_t n, uint32_t* value) {
  if (!value) return wvdi::cb::err_push(wvdi::kErrParameter);
  Target& t = target();
  if (n == kNumberA) {
    *value = t.r[kAH] << 16 | t.r[kAL];
    return 0;
  }
  if (n == kNumberIp) {
    *value = full_pc(t);
    return 0;
  }
  if (const int f = field_of(n); f >= 0) {
    *value = t.r[f];
    return 0;
  }
  if (BankField b; bank_field(n, b)) return read_bank(t, b, value);
  if (n == kNoRegister13 || n == kDelayedRequestNumber || (n >= kNoRegisterFirst && n <= kNoRegisterLast)) return 0;
  return wvdi::cb::err_push(wvdi::kErrParameter);
}

int32_t write_register(int32_t n, uint32_t value) {
  Target& t = target();
  if (n == kNumberA) {
    t.r[kAH] = value >> 16;
    t.r[kAL] = value & 0xFFFF;
    return 0;
  }
  if (n == kNumberIp) {
    t.r[kPCB] = value >> 16 & 0xFF;
    t.r[kPC] = value & 0xFFFF;
    return 0;
  }
  if (const int f = field_of(n); f >= 0) {
    t.r[f] = f >= kDPR && f <= kADB ? value & 0xFF : value & 0xFFFF;
    if (f == kPS) t.r[kPS] |= 0x80;
    return 0;
  }
  if (n == kDelayedRequestNumber) {
    t.r[kDelayedRequest] = value & 0xFFFF;
    return 0;
  }
  if (BankField b; bank_field(n, b)) return write_bank(t, b, value);
  if (n == kNoRegister13 || (n >= kNoRegisterFirst && n <= kNoRegisterLast)) return 0;
  return wvdi::cb::err_push(wvdi::kErrParameter);
}

}  // namespace

extern "C" int32_t WvdiRegRead(int32_t n, uint32_t* value) { return read_register(n, value); }
extern "C" int32_t WvdiRegWrite(int32_t n, uint32_t value) { return write_register(n, value); }
extern "C" int32_t WvdiRegReadPS(uint32_t* value) {
  if (!value) return wvdi::cb::err_push(wvdi::kErrParameter);
  *value = target().r[kPS];
  return 0;
}

extern "C" int32_t WvdiRegReadAll(uint32_t* values) {
  if (!values) return wvdi::cb::err_push(wvdi::kErrParameter);
  Target& t = target();
  values[0] = t.r[kAH] << 16 | t.r[kAL];
  const Reg words[] = {kUSP, kSSP, kPS, kPC, kDPR, kPCB, kDTB, kUSB, kSSB, kADB};
  for (size_t i = 0; i < std::size(words); ++i) values[1 + i] = t.r[words[i]];
  for (int i = 0; i < 4; ++i) values[31 + i] = t.r[kUSPCU + i];
  for (int i = 0; i < 4; ++i)
    if (int32_t r = read_bank(t, {4u * static_cast<uint32_t>(i), 4}, &values[12 + i]); r != 0) return r;
  static_assert(31 + 4 <= kReadAllWords);
  return 0;
}

extern "C" void WvdiRegInit() { init_registers(target()); }
extern "C" int32_t WvdiRegWriteAll(const uint32_t*) { return 0; }
extern "C" int32_t WvdiRegRegist(uint8_t*) { return 0; }
extern "C" int32_t WvdiRegIsAccess(int32_t, int32_t) { return 0; }
extern "C" int32_t WvdiRegIsConstRead(int32_t) { return 0; }
extern "C" int32_t WvdiRegReadEx(int32_t, uint16_t, uint32_t*) { return -1; }
extern "C" int32_t WvdiRegWriteEx(int32_t, uint16_t, uint32_t) { return -1; }

// Coverage marks of simulated memory and the coverage exports. The marks
// are recorded all the time (data bits by the access sequence, the
// executed bit when an instruction is decoded, branch bits by the branch
// executors); the switch, the map attribute and the area list are the
// debugger's and change nothing of that.
//
// Packed data carries only the executed flag of each address, 0x10 for
// the even address of a pair and 0x01 for the odd one: what the emulator
// targets exchange and the debugger reads. The code of an address with
// its data part never reaches the packed bytes.
#include <algorithm>
#include <new>
#include <vector>

#include "targets/iface/callbacks.h"
#include "targets/iface/exports.h"
#include "targets/iface/layer.h"
#include "targets/iface/settings.h"
#include "targets/wv513f3/exports_common.h"

using namespace wv513f3;

namespace {

inline constexpr uint32_t kErrRunning = 1028;
inline constexpr uint32_t kErrCoverageArea = 281;
inline constexpr int32_t kAnswerCoverageArea = static_cast<int32_t>(0x80000031);
inline constexpr uint16_t kInitialMapAttribute = 4;

// Coverage codes: the execution part X, the data part D.
inline constexpr uint32_t kCodeExecuted = 4;
inline constexpr uint32_t kCodeRead = 1, kCodeWritten = 2;
// The execution marks, in the order the code takes them.
inline constexpr struct {
  uint8_t mark;
  uint32_t code;
} kExecutionCodes[] = {{0x04, 4}, {0x08, 8}, {0x10, 16}, {0x20, 32}};
inline constexpr uint32_t kAllMarks = 0x3F;
// An instruction is at most this many bytes before the last of its bytes.
inline constexpr uint32_t kLongestWalk = 9;
// Clearing walks a bank in chunks of at most this many bytes.
inline constexpr uint32_t kClearChunk = 0x8000;
// Packed executed flags.
inline constexpr uint8_t kPackedEven = 0x10, kPackedOdd = 0x01;
inline constexpr uint32_t kCountGroup = 8;

struct CoverageArea {
  deb_addr start;
  uint32_t end;
};

struct CoverageState {
  int32_t enabled = 0;
  uint16_t map_attribute = 0;
  std::vector<CoverageArea> areas;
};

CoverageState& coverage() {
  static CoverageState state;
  return state;
}

uint32_t execution_part(const Machine& m, uint32_t address) {
  for (uint32_t back = 0; back <= kLongestWalk; ++back) {
    const SimMemoryCell* c = cell_at(m, (address - back) & kAddressMask);
    if (!c) return 0;
    if (!c->decoded || c->decoded->length == 0) continue;
    if (back >= c->decoded->length) return 0;
    for (const auto& e : kExecutionCodes)
      if (c->marks & e.mark) return e.code;
    return 0;
  }
  return 0;
}

// The code of a mapped address.
uint32_t code_of(const Machine& m, const SimMemoryCell& c) {
  const uint32_t data = (c.marks & kMarkRead) ? kCodeRead : (c.marks & kMarkWritten) ? kCodeWritten : 0;
  return execution_part(m, c.address) | data;
}

const SimMemoryCell* mapped_cell(const Machine& m, uint32_t address) {
  const SimMemoryCell* c = cell_at(m, address);
  return c && cell_mapped(*c) ? c : nullptr;
}

struct Range {
  uint32_t start;
  uint32_t end;
  uint32_t size() const { return end >= start ? end - start + 1 : 0; }
};

Range range_of(const deb_addr_range& r) { return {r.start.address & kAddressMask, r.end.address & kAddressMask}; }

// The codes of a range; false at an unmapped byte or a missing bank.
bool codes_of(const Machine& m, Range r, std::vector<uint8_t>& codes) {
  codes.resize(r.size());
  for (uint32_t i = 0; i < codes.size(); ++i) {
    const SimMemoryCell* c = mapped_cell(m, r.start + i);
    if (!c) return false;
    codes[i] = static_cast<uint8_t>(code_of(m, *c));
  }
  return true;
}

void push_if_running() {
  if (wvdi::is_running()) wvdi::cb::err_push(kErrRunning);
}

int32_t clear_marks(Machine& m, Range r) {
  for (uint32_t at = r.start; r.size() && at <= r.end;) {
    const uint32_t bank_end = at | 0xFFFF;
    const uint32_t chunk_end = std::min({r.end, bank_end, at + kClearChunk - 1});
    SimMemoryCell* cells = m.banks.cells[at >> 16];
    if (!cells) return kSimUnmapped;
    for (uint32_t a = at; a <= chunk_end; ++a) {
      SimInvalidateDecoded(cells, a & 0xFFFF);
      cells[a & 0xFFFF].marks &= ~kAllMarks;
    }
    if (chunk_end == r.end) break;
    at = chunk_end + 1;
  }
  return 0;
}

int32_t write_marks(Machine& m, Range r, const uint8_t* packed) {
  for (uint32_t i = 0; i < r.size(); ++i) {
    SimMemoryCell* c = cell_at(m, r.start + i);
    if (!c || !cell_mapped(*c)) return kSimUnmapped;
    const bool executed = packed[i / 2] & (i % 2 == 0 ? kPackedEven : kPackedOdd);
    c->marks = executed ? kMarkExecuted : 0;
    if (!executed) continue;
    DecodedInsn* d = decoded_entry(m, *c);
    if (!d) {
      wvdi::cb::err_push(kErrCoverageArea);
      return kAnswerCoverageArea;
    }
    // A restored mark must count as an instruction of its own.
    if (d->length == 0) d->length = 1;
  }
  return 0;
}

}  // namespace

extern "C" int32_t Wvdi16CovInitMap() {
  coverage().areas.clear();
  coverage().map_attribute = kInitialMapAttribute;
  return 0;
}

extern "C" int32_t Wvdi16CovInitArea() {
  coverage().areas.clear();
  return 0;
}

extern "C" int32_t Wvdi16CovSetArea(int32_t count, const deb_addr_range* areas) {
  if (count < 0 || (count > 0 && !areas)) return wvdi::cb::err_push(wvdi::kErrParameter);
  try {
    std::vector<CoverageArea> copy(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
      copy[i].start = areas[i].start;
      copy[i].start.address &= kAddressMask;
      copy[i].end = areas[i].end.address & kAddressMask;
    }
    coverage().areas.swap(copy);
  } catch (const std::bad_alloc&) {
    return wvdi::cb::err_push(wvdi::kErrNoMemory);
  }
  return 0;
}

extern "C" int32_t Wvdi16CovSetMapAttr(uint16_t attribute) {
  coverage().map_attribute = attribute;
  return 0;
}

extern "C" int32_t Wvdi16CovReadMapAttr(uint16_t* out) {
  if (out) *out = coverage().map_attribute;
  return 0;
}

// Inside one area of the memory map whose kind is not 0.
extern "C" int32_t Wvdi16CovCheckArea(const deb_addr_range* range) {
  if (!range) return 0;
  const Machine& m = machine();
  const Range r = range_of(*range);
  if (r.end < r.start) return 0;
  const int i = memmap::area_index_of(m.map, r.start);
  if (i < 0) return 0;
  const memmap::MapArea a = memmap::area_at(m.map, i);
  return a.kind != 0 && r.end <= a.end ? 1 : 0;
}

extern "C" int32_t Wvdi16CovEnable() {
  if (wvdi::is_running()) return wvdi::cb::err_push(kErrRunning);
  coverage().enabled = 1;
  return 0;
}

extern "C" int32_t Wvdi16CovDisable() {
  coverage().enabled = 0;
  if (wvdi::is_running()) return wvdi::cb::err_push(kErrRunning);
  return 0;
}

extern "C" int32_t Wvdi16CovReadStatus(int32_t* out) {
  if (out) *out = coverage().enabled;
  return 0;
}

extern "C" int32_t Wvdi16CovClearData(const deb_addr_range* range) {
  if (!range) return wvdi::cb::err_push(wvdi::kErrParameter);
  push_if_running();
  return clear_marks(machine(), range_of(*range));
}

extern "C" int32_t Wvdi16CovWriteData(const deb_addr_range* range, const uint8_t* packed) {
  if (!range || !packed) return wvdi::cb::err_push(wvdi::kErrParameter);
  push_if_running();
  return write_marks(machine(), range_of(*range), packed);
}

extern "C" int32_t Wvdi16CovReadData(const deb_addr_range* range, uint8_t* packed) {
  if (!range || !packed) return wvdi::cb::err_push(wvdi::kErrParameter);
  const Range r = range_of(*range);
  std::vector<uint8_t> codes;
  try {
    if (!codes_of(machine(), r, codes)) return kSimUnmapped;
  } catch (const std::bad_alloc&) {
    return wvdi::cb::err_push(wvdi::kErrNoMemory);
  }
  for (size_t i = 0; i < codes.size(); i += 2) {
    uint8_t b = (codes[i] & kCodeExecuted) ? kPackedEven : 0;
    if (i + 1 < codes.size() && (codes[i + 1] & kCodeExecuted)) b |= kPackedOdd;
    packed[i / 2] = b;
  }
  return 0;
}

extern "C" int32_t Wvdi16CovReadCount(const deb_addr_range* range, int32_t* out) {
  if (!range || !out) return wvdi::cb::err_push(wvdi::kErrParameter);
  Range r = range_of(*range);
  r.start &= ~(kCountGroup - 1);
  r.end |= kCountGroup - 1;
  std::vector<uint8_t> codes;
  try {
    if (!codes_of(machine(), r, codes)) return kSimUnmapped;
  } catch (const std::bad_alloc&) {
    return wvdi::cb::err_push(wvdi::kErrNoMemory);
  }
  out[0] = 1;
  out[1] = static_cast<int32_t>(std::count_if(codes.begin(), codes.end(), [](uint8_t c) { return c & kCodeExecuted; }));
  return 0;
}

extern "C" int32_t Wvdi16EnvSetCovMemMode(int32_t) { return 0; }
extern "C" int32_t Wvdi16EnvReadCovMemMode() { return 1; }

/*
 * Answers a monitor's requests from a simulator: answer() picks the action by byte 0 and returns a
 * status byte, 0 for success, with any data after it. A go or step runs go_loop() on the thread
 * runner_, which shares the simulator, trace, coverage and counters with answer() under lock_.
 * running_ ties the two together: run() sets it before the thread starts, and go_loop() clears it
 * after storing the cause and PC. The host learns of the stop by polling status(), and an abort
 * merely raises abort_ for the loop to notice.
 */
#include "tools/fakedev/e1_model.h"

#include <algorithm>

#include "tools/fakedev/go_limit.h"
#include "tools/fakedev/reply_bytes.h"
#include "tools/fakedev/sim_registers.h"

namespace fakedev {
namespace {

using simdiff::Field;

// go_loop() stores one of these per run. kCauseAbort is its starting value, so it also reports a
// run that reached the go limit.
inline constexpr uint16_t kCauseAbort = 0x0002;
inline constexpr uint16_t kCauseFault = 0x0004;
inline constexpr uint16_t kCauseCodeBreak = 0x0010;
inline constexpr uint16_t kCauseStepEnd = 0x0200;
inline constexpr uint8_t kStateStopped = 0x02;
inline constexpr uint8_t kStateRunning = 0x0C;
inline constexpr uint8_t kNotBuiltIn = 0x41;
inline constexpr uint8_t kUndefinedAddress = 0x16;
// The access code that break requests 0x57, 0x58 and 0x59 act on; with another code they answer
// success and change nothing.
inline constexpr uint8_t kHardAccess = 4;
inline constexpr uint16_t kFrameStatus = 0x88C0;
// The highest index is then 65535, which still fits the 16-bit field of the 0x73 reply.
inline constexpr size_t kTraceFrames = 65536;
// Bytes per unit, indexed by the size code of a memory request.
inline constexpr uint32_t kSizes[3] = {1, 2, 4};

// The register codes 0-14 as the simulator's fields: A USP SSP PS PC DPR
// PCB DTB USB SSB ADB, then RL0-RL3 (the low field of each pair).
inline constexpr Field kFields[15] = {simdiff::kA,   simdiff::kUsp, simdiff::kSsp, simdiff::kPs,  simdiff::kPc,
                                      simdiff::kDpr, simdiff::kPcb, simdiff::kDtb, simdiff::kUsb, simdiff::kSsb,
                                      simdiff::kAdb, simdiff::kRw0, simdiff::kRw2, simdiff::kRw4, simdiff::kRw6};

// The address field is present even when has_address is false; the flag byte tells the host
// whether to use it.
std::vector<uint8_t> error(uint8_t code, uint32_t address = 0, bool has_address = false) {
  std::vector<uint8_t> out{1, code, static_cast<uint8_t>(has_address ? 1 : 0)};
  put32(out, address);
  return out;
}

// Holds for 0 to 99: 27 becomes 0x27.
uint8_t bcd(int v) { return static_cast<uint8_t>((v / 10) << 4 | (v % 10)); }

// Lets step 0x44 decide from an instruction's first byte whether to run on until the called
// routine returns.
bool is_call(uint8_t b) {
  static constexpr uint8_t kCalls[] = {0x01, 0x64, 0x65, 0x68, 0x69, 0x6A};
  return (b & 0xF0) == 0xE0 || std::find(std::begin(kCalls), std::end(kCalls), b) != std::end(kCalls);
}

}  // namespace

// The abort comes first, or the join would wait for a break or the go limit. Destroying a
// std::thread that is still joinable would terminate the program.
E1Model::~E1Model() {
  abort_ = true;
  join();
}

void E1Model::join() {
  if (runner_.joinable()) runner_.join();
}

bool E1Model::load(const std::string& simulator, int chip, const E1Identity& identity, std::string& error_text) {
  identity_ = identity;
  chip_ = chip;
  return open_whole_space(side_, simulator, chip, error_text);
}

// The caller holds lock_, since requests change both break lists.
bool E1Model::is_break(uint32_t pc) const {
  if (area_breaks_.contains(pc)) return true;
  for (const auto& [number, address] : listed_)
    if (address == pc) return true;
  return false;
}

// Returns false and leaves f alone for codes of 15 and up.
bool E1Model::field_of(uint8_t code, Field& f) const {
  if (code >= std::size(kFields)) return false;
  f = kFields[code];
  return true;
}

// The request holds a 32-bit address at 1 (24 bits used), a size code at 5, a count at 6 and, for
// a write, data from 8. The count is in units: size code 1 with count 3 moves 6 bytes.
std::vector<uint8_t> E1Model::memory(const std::vector<uint8_t>& r, bool write) {
  const uint32_t address = be32(r, 1) & 0xFFFFFF;
  // A request too short to hold a size code gets 0xFF, which the next check rejects.
  const uint8_t size = r.size() > 5 ? r[5] : 0xFF;
  if (size > 2) return error(kNotBuiltIn);
  const uint32_t bytes = uint32_t{be16(r, 6)} * kSizes[size];
  if (write) {
    if (r.size() < 8 + size_t{bytes}) return error(kNotBuiltIn);
    if (!side_.write_memory(address, r.data() + 8, bytes)) return error(kUndefinedAddress, address, true);
    return {0};
  }
  std::vector<uint8_t> out{0};
  put16(out, be16(r, 6));
  // Status and count take 3 bytes. Two units of size code 1 make a reply of 3 + 4 + 1 = 8 bytes.
  out.resize(3 + bytes);
  if (!side_.read_memory(address, out.data() + 3, bytes)) return error(kUndefinedAddress, address, true);
  out.push_back(0);  // the data's own status
  return out;
}

std::vector<uint8_t> E1Model::status() {
  // Read once, so the whole reply describes one state even if the run ends meanwhile.
  const bool running = running_;
  // This runs without lock_; the join makes sure the runner has finished writing cause_bits_ and
  // stop_pc_ before they are read.
  if (!running) join();
  // The count byte, then d[0] the state, d[2-3] the cause bits, d[8-11]
  // the break address and d[13-16] the PC.
  std::vector<uint8_t> out(18, 0);
  out[1] = running ? kStateRunning : kStateStopped;
  if (!running) {
    out[3] = static_cast<uint8_t>(cause_bits_ >> 8);
    out[4] = static_cast<uint8_t>(cause_bits_);
    // The stop PC fills both address fields, high byte first, whatever the cause was.
    for (int i = 0; i < 4; ++i) out[9 + i] = out[14 + i] = static_cast<uint8_t>(stop_pc_ >> (24 - 8 * i));
  }
  return out;
}

// Body of the runner thread: 0x42 goes until a break, 0x43 steps one instruction, 0x44 steps over
// a call. Stop conditions are tested before each instruction, so a break stops ahead of the
// instruction at its address.
void E1Model::go_loop(uint8_t code) {
  std::vector<simdiff::Ran> ran;
  uint16_t cause = kCauseAbort;
  bool first = true;
  bool over_call = false;
  uint32_t usp = 0, ssp = 0;
  const GoLimit limit;
  for (long n = 0; !limit.reached(n) && !abort_; ++n) {
    // Taken anew for each instruction, so requests allowed during a run can get in between.
    std::lock_guard<std::mutex> hold(lock_);
    const simdiff::Registers& r = side_.registers();
    const uint32_t pc = program_counter(r);
    if (first && code == 0x44) {
      uint8_t b = 0;
      // The stack pointers before the call are kept; the step is over once both have these values
      // again. If the first instruction is no call, 0x44 behaves as 0x43.
      over_call = side_.read_byte(pc, b) && is_call(b);
      usp = r.value[simdiff::kUsp];
      ssp = r.value[simdiff::kSsp];
    }
    // Skipped for the first instruction, or a go from an address with a break would stop without
    // moving.
    if (!first) {
      const bool stepped = code == 0x43 || (code == 0x44 && !over_call) ||
                           (code == 0x44 && r.value[simdiff::kUsp] == usp && r.value[simdiff::kSsp] == ssp);
      // Tested before the breaks, so a step that lands on one reports a step end. A break inside a
      // called routine still stops a step over it.
      if (stepped) {
        cause = kCauseStepEnd;
        break;
      }
      if (is_break(pc)) {
        cause = kCauseCodeBreak;
        break;
      }
    }
    first = false;
    ++insns_total_;
    ++insns_run_;
    ran.clear();
    int prefixes = 0;
    const bool done = side_.step(ran, prefixes) == simdiff::StepEnd::kDone;
    // One step can report several entries: each goes into the trace and coverage, while the
    // counters rise by one. Entries from a failing step are kept as well.
    for (const simdiff::Ran& one : ran) {
      if (frames_.size() == kTraceFrames) frames_.erase(frames_.begin());
      // The first byte goes in the high half: 0x12, 0x34 gives 0x1234.
      frames_.push_back({one.address, static_cast<uint16_t>(one.bytes[0] << 8 | one.bytes[1])});
      covered_.insert(one.address & 0xFFFFFF);
    }
    if (!done) {
      cause = kCauseFault;
      break;
    }
  }
  std::lock_guard<std::mutex> hold(lock_);
  const simdiff::Registers& r = side_.registers();
  stop_pc_ = program_counter(r);
  cause_bits_ = cause;
  // Cleared last and under lock_, so whoever sees it false under the lock also sees the final PC
  // and cause.
  running_ = false;
}

std::vector<uint8_t> E1Model::run(uint8_t code) {
  if (running_) return error(0x03);
  // answer() holds lock_ here. The join still ends, because a runner that has cleared running_ did
  // so in its last hold of the lock.
  join();
  // Reset after the join, or an earlier abort would end the new run at once.
  abort_ = false;
  insns_run_ = 0;
  frames_.clear();
  // Set before the thread exists, so a status request right after the reply cannot mistake the new
  // run for a stopped one.
  running_ = true;
  runner_ = std::thread([this, code] { go_loop(code); });
  return {0};
}

std::vector<uint8_t> E1Model::trace(const std::vector<uint8_t>& r) {
  std::vector<uint8_t> out{0};
  // Frames supplied in buffers_ take the place of recorded ones and are copied out as they are.
  if (!buffers_.frames.empty()) {
    const auto& frames = buffers_.frames;
    if (r[0] == 0x73) {
      out.push_back(1);
      put16(out, 0);
      put16(out, static_cast<uint16_t>(frames.size() - 1));
      return out;
    }
    const uint32_t first = be32(r, 1);
    const uint16_t count = be16(r, 5);
    // Stops at the end of the trace, so the reply may hold fewer frames than asked for, or none.
    for (uint32_t i = 0; i < count && first + i < frames.size(); ++i)
      out.insert(out.end(), frames[first + i].begin(), frames[first + i].end());
    return out;
  }
  if (r[0] == 0x73) {
    out.push_back(frames_.empty() ? 0 : 1);
    put16(out, 0);
    // The last index: 3 frames give 2. An empty trace gives 0, where size minus 1 would wrap to
    // 65535.
    put16(out, static_cast<uint16_t>(frames_.size() - (frames_.empty() ? 0 : 1)));
    return out;
  }
  const uint32_t first = be32(r, 1);
  const uint16_t count = be16(r, 5);
  for (uint32_t i = 0; i < count && first + i < frames_.size(); ++i) {
    const Frame& f = frames_[first + i];
    // A frame takes 10 bytes: address 4, data 2, status 2 and two zeros.
    put32(out, f.address);
    put16(out, f.data);
    put16(out, kFrameStatus);
    out.insert(out.end(), {0, 0});
  }
  return out;
}

// Both ends of the range belong to it. 0x82 clears it, 0x83 reads it as a bit map, 0x84 writes it
// from one, and 0x85 counts the covered addresses.
std::vector<uint8_t> E1Model::coverage(const std::vector<uint8_t>& r) {
  const uint32_t start = be32(r, 1) & 0xFFFFFF, end = be32(r, 5) & 0xFFFFFF;
  if (end < start || end - start > 0x100000) return error(kNotBuiltIn);
  std::vector<uint8_t> out{0};
  switch (r[0]) {
    case 0x82:
      covered_.erase(covered_.lower_bound(start), covered_.upper_bound(end));
      return out;
    case 0x83: {
      out.resize(1 + (end - start + 1) / 8, 0);
      for (auto it = covered_.lower_bound(start); it != covered_.end() && *it <= end; ++it)
        out[1 + (*it - start) / 8] |= static_cast<uint8_t>(1u << ((*it - start) % 8));
      return out;
    }
    case 0x84:
      // The map starts at byte 9 with the lowest address in bit 0, so start + 10 is bit 2 of byte
      // 10. Addresses beyond the bytes sent become uncovered.
      for (uint32_t a = start; a <= end; ++a) {
        const size_t at = 9 + (a - start) / 8;
        if (at < r.size() && (r[at] >> ((a - start) % 8)) & 1) covered_.insert(a);
        else covered_.erase(a);
      }
      return out;
    default: {
      const auto n = std::distance(covered_.lower_bound(start), covered_.upper_bound(end));
      put32(out, static_cast<uint32_t>(n));
      return out;
    }
  }
}

std::vector<uint8_t> E1Model::answer(const std::vector<uint8_t>& r) {
  if (r.empty()) return error(kNotBuiltIn);
  const uint8_t code = r[0];
  // Abort and status come before lock_ and the running check, so both work during a run. Abort
  // answers at once without waiting for the stop.
  if (code == 0x41) {
    abort_ = true;
    return {0};
  }
  if (code == 0x40) return status();
  // The codes let through touch neither the simulator nor the trace, so they may be answered while
  // the program runs.
  if (running_ && code != 0xFF && code != 0x00 && code != 0x45 && code != 0x50 && code != 0x51 && code != 0x91 &&
      code != 0x70)
    return error(0x03);
  std::lock_guard<std::mutex> hold(lock_);
  switch (code) {
    case 0xFF:
      // A negative chip_id means none was set, and the number given to load() is used.
      return {0, static_cast<uint8_t>(identity_.chip_id >= 0 ? identity_.chip_id : chip_),
              static_cast<uint8_t>(identity_.pod)};
    case 0x00: return {0, bcd(identity_.major), bcd(identity_.minor), 0};
    case 0x11: {
      Field f{};
      if (r.size() < 2 || !field_of(r[1], f)) return error(kNotBuiltIn);
      const simdiff::Registers& regs = side_.registers();
      const uint32_t v = field_value(regs, f);
      std::vector<uint8_t> out{0};
      put32(out, v);
      return out;
    }
    case 0x10: {
      Field f{};
      if (r.size() < 6 || !field_of(r[1], f)) return error(kNotBuiltIn);
      return side_.write_register(f, be32(r, 2)) ? std::vector<uint8_t>{0} : error(kNotBuiltIn);
    }
    case 0x12: {
      std::vector<uint8_t> out{0};
      const simdiff::Registers& regs = side_.registers();
      for (Field f : kFields) put32(out, field_value(regs, f));
      return out;
    }
    case 0x30: case 0xD0: case 0xD4: return memory(r, true);
    case 0x31: case 0xD1: case 0xD5: return memory(r, false);
    case 0x42: case 0x43: case 0x44: return run(code);
    case 0x03: return side_.reset() ? std::vector<uint8_t>{0} : error(kNotBuiltIn);
    case 0x59:
      // Setting a number again replaces its address.
      if (r.size() >= 7 && r[6] == kHardAccess) listed_[r[1]] = be32(r, 2) & 0xFFFFFF;
      return {0};
    case 0x5A:
      // The hard list's entry, or all of it (number 0).
      if (r.size() >= 3 && r[2] == 0) {
        if (r[1] == 0) listed_.clear();
        else listed_.erase(r[1]);
      }
      return {0};
    case 0x57:
      // Kept by address alone, so the same address set twice is one entry and one delete removes
      // it.
      if (r.size() >= 6 && (r[5] & 7) == kHardAccess) area_breaks_.insert(be32(r, 1) & 0xFFFFFF);
      return {0};
    case 0x58:
      if (r.size() >= 7 && (r[1] & 7) == kHardAccess) {
        if (r[2] == 0) area_breaks_.clear();
        else area_breaks_.erase(be32(r, 3) & 0xFFFFFF);
      }
      return {0};
    case 0x62: {
      // Two counters of 6 bytes with a zero high word: instructions since the last 0x61, then
      // those of the latest run.
      std::vector<uint8_t> out{0};
      put16(out, 0);
      put32(out, static_cast<uint32_t>(insns_total_));
      put16(out, 0);
      put32(out, static_cast<uint32_t>(insns_run_));
      return out;
    }
    case 0x61: insns_total_ = insns_run_ = 0; return {0};
    case 0x65: return {0, 0xFF};
    case 0x66: return {0, 0x3E, 0x80};
    case 0x55: {
      std::vector<uint8_t> out{0};
      // Eight counters are sent even when none were supplied; they read 0 then.
      for (int i = 0; i < 8; ++i) put32(out, buffers_.hit_counts ? (*buffers_.hit_counts)[i] : 0);
      return out;
    }
    case 0x63: return std::vector<uint8_t>(1 + 12, 0);
    case 0x93: {
      std::vector<uint8_t> out{0};
      for (int i = 0; i < 8; ++i) {
        put16(out, 0);
        put32(out, buffers_.performance_counts ? (*buffers_.performance_counts)[i] : 0);
      }
      return out;
    }
    case 0x92: return std::vector<uint8_t>(1 + 28, 0);
    case 0x94: return {0, 0, 0};
    case 0xC0: return std::vector<uint8_t>(1 + 9, 0);
    case 0x72: frames_.clear(); return {0};
    case 0x73: case 0x75: return trace(r);
    case 0x82: case 0x83: case 0x84: case 0x85: return coverage(r);
    // Session, settings, map, event, sequencer and trace settings: logged
    // by the device, nothing to do here.
    case 0x01: case 0x02: case 0x04: case 0x20: case 0x22: case 0x45: case 0x50: case 0x51: case 0x53: case 0x56:
    case 0x60: case 0x64: case 0x70: case 0x71: case 0x80: case 0x81: case 0x90: case 0x91:
      return {0};
    default: return error(kNotBuiltIn);
  }
}

}  // namespace fakedev

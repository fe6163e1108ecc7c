/*
 * Turns one request, picked by its first byte, into one reply over a simulator target. answer
 * deals with abort and status before taking lock_, refuses register, memory, go and reset commands
 * during a run, and handles the rest under the lock. run starts a thread in go_loop, which takes
 * the same lock anew for each instruction, so other commands slip in between two of them. The loop
 * leaves its stop record in the members and drops running_ last; status then joins the thread and
 * reports that record.
 */
#include "tools/fakedev/e4_model.h"

#include <algorithm>
#include <cstring>

#include "tools/fakedev/go_limit.h"
#include "tools/fakedev/reply_bytes.h"
#include "tools/fakedev/sim_registers.h"

namespace fakedev {
namespace {

using simdiff::Field;

inline constexpr uint32_t kCauseStepEnd = 0x80000000;
inline constexpr uint32_t kCauseCodeBreak = 0x20000000;
inline constexpr uint32_t kCauseFault = 0x10000000;
inline constexpr uint8_t kFlagAbort = 0x01;
inline constexpr uint8_t kStoppedState = 0x80;
inline constexpr uint8_t kRunningState = 0x0A;
inline constexpr uint8_t kEibWidth = 0x40;
inline constexpr uint8_t kPointHardware = 0x00;
inline constexpr uint8_t kPointSoftware = 0x80;
inline constexpr uint32_t kEvaChipId = 0x00070980;
inline constexpr char kText[] = "EQ7098";
inline constexpr int kBlock = 16;
inline constexpr int kNoField = -1;
inline constexpr size_t kTraceFrames = 65536;

// The block's identifiers by array index as the simulator's fields;
// index 11 (TBR) has none.
inline constexpr int kFields[kBlock] = {simdiff::kA,   simdiff::kUsp, simdiff::kSsp, simdiff::kPs,
                                        simdiff::kPc,  simdiff::kDpr, simdiff::kPcb, simdiff::kDtb,
                                        simdiff::kUsb, simdiff::kSsb, simdiff::kAdb, kNoField,
                                        simdiff::kRw0, simdiff::kRw2, simdiff::kRw4, simdiff::kRw6};

// Two identifier ranges share one index: 0x80000000 to 0x8000000B give 0 to 11, 0x20000000 to
// 0x20000003 give 12 to 15. So 0x20000002 gives 14, which kFields maps to kRw4. Anything else
// gives -1 and must be tested before indexing.
int index_of(uint32_t id) {
  if (id >= 0x80000000u && id <= 0x8000000Bu) return static_cast<int>(id - 0x80000000u);
  if (id >= 0x20000000u && id <= 0x20000003u) return static_cast<int>(id - 0x20000000u + 12);
  return -1;
}

}  // namespace

// The abort must be raised before the join, or the join would wait until the program stopped by
// itself.
E4Model::~E4Model() {
  abort_ = true;
  join();
}

// A runner that has finished stays joinable until joined, and a new thread must not be assigned
// over it. The test lets this be called again, or before the first run.
void E4Model::join() {
  if (runner_.joinable()) runner_.join();
}

bool E4Model::load(const std::string& simulator, int chip, const E4Identity& identity, std::string& error) {
  identity_ = identity;
  return open_whole_space(side_, simulator, chip, error);
}

bool E4Model::is_break(uint32_t pc) const {
  if (soft_.contains(pc)) return true;
  for (const auto& [number, address] : hard_)
    if (address == pc) return true;
  return false;
}

std::vector<uint8_t> E4Model::registers(const std::vector<uint8_t>& r, bool write) {
  const int i = index_of(be32(r, 2));
  if (i < 0) return error_reply(kUnknownCommand);
  const simdiff::Registers& regs = side_.registers();
  const int f = kFields[i];
  if (write) {
    // A write to the index without a field is accepted and dropped.
    if (f != kNoField && !side_.write_register(static_cast<Field>(f), be32(r, 8))) return error_reply(kUnknownCommand);
    return {0};
  }
  std::vector<uint8_t> out{0};
  put16(out, 1);
  put32(out, f == kNoField ? 0 : field_value(regs, static_cast<Field>(f)));
  return out;
}

std::vector<uint8_t> E4Model::register_block(const std::vector<uint8_t>& r) {
  // Any other selector gets the bare status byte.
  if (r.size() < 3 || r[2] != 0x02) return {0};
  const uint16_t n = std::min<uint16_t>(be16(r, 3), kBlock);
  std::vector<uint8_t> out{0};
  put16(out, n);
  const simdiff::Registers& regs = side_.registers();
  for (uint16_t k = 0; k < n; ++k) {
    const int i = index_of(be32(r, 5 + 4u * k));
    // Unlike a single read, an unknown identifier here is no error: it reads 0, so the values keep
    // the order of the request.
    const int f = i < 0 ? kNoField : kFields[i];
    put32(out, f == kNoField ? 0 : field_value(regs, static_cast<Field>(f)));
  }
  return out;
}

std::vector<uint8_t> E4Model::memory(const std::vector<uint8_t>& r, bool write) {
  const uint8_t width = r.size() > 2 ? r[2] : 0;
  const uint32_t address = be32(r, 4);
  const uint32_t count = be32(r, 8);
  std::vector<uint8_t> out{0};
  if (write) {
    // Twelve bytes of header, the data and two more bytes must be there; a count of 4 needs 18
    // bytes. This keeps the copy from offset 12 inside the request.
    if (r.size() < 14 + size_t{count}) return error_reply(kUnknownCommand);
    if (width != kEibWidth && !side_.write_memory(address & 0xFFFFFF, r.data() + 12, count))
      return error_reply(kNoMemory, address, true);
    put32(out, count);
    return out;
  }
  // The limit is tested before the reply is sized from the count.
  if (count > 0xFFFF) return error_reply(kUnknownCommand);
  put32(out, count);
  // The data starts at offset 5, behind the status byte and the count. The zero filling is itself
  // the answer for kEibWidth, which skips the simulator.
  out.resize(5 + count, 0);
  if (width != kEibWidth && !side_.read_memory(address & 0xFFFFFF, out.data() + 5, count))
    return error_reply(kNoMemory, address, true);
  return out;
}

std::vector<uint8_t> E4Model::status() {
  // Read once, so that all parts of the reply agree even if the run ends meanwhile. Once it is
  // false, the join makes the stop record readable without the lock.
  const bool running = running_;
  if (!running) join();
  // S, the PC, the cause word, an unused byte, F and D.
  std::vector<uint8_t> out{0, running ? kRunningState : kStoppedState};
  put32(out, running ? 0 : stop_pc_);
  put32(out, running ? 0 : cause_word_);
  out.insert(out.end(), {0, static_cast<uint8_t>(running ? 0 : flags_), 0});
  return out;
}

void E4Model::go_loop(bool step, bool ranged, uint32_t start, uint32_t end) {
  std::vector<simdiff::Ran> ran;
  uint32_t cause = 0;
  // The flags start as an abort with cause 0, and the other ends overwrite them. Reaching the
  // limit is therefore reported like an abort.
  uint8_t flags = kFlagAbort;
  bool first = true;
  const GoLimit limit;
  for (long n = 0; !limit.reached(n) && !abort_; ++n) {
    std::lock_guard<std::mutex> hold(lock_);
    const simdiff::Registers& r = side_.registers();
    const uint32_t pc = program_counter(r);
    // Both ends belong to the range: with 0xFF0010 to 0xFF0014, a PC of 0xFF0014 goes on and
    // 0xFF0016 stops. The first pass skips this test and the next, so a go can leave a break it
    // stands on.
    if (!first && ranged && (pc < start || pc > end)) {
      cause = kCauseStepEnd;
      flags = 0;
      break;
    }
    // Looked up for each instruction, so a point set or cancelled during a run counts from the
    // next one.
    if (!first && is_break(pc)) {
      cause = step ? kCauseStepEnd : kCauseCodeBreak;
      flags = 0;
      break;
    }
    first = false;
    ran.clear();
    int prefixes = 0;
    const simdiff::StepEnd end = side_.step(ran, prefixes);
    // One step may report several instructions, each becoming a frame. They are stored before the
    // fault test, so those of a faulting step are kept. When full, the oldest frame goes.
    for (const simdiff::Ran& one : ran) {
      if (frames_.size() == kTraceFrames) frames_.erase(frames_.begin());
      frames_.push_back(one.address & 0xFFFFFF);
    }
    if (end != simdiff::StepEnd::kDone) {
      cause = kCauseFault;
      flags = 0;
      break;
    }
  }
  // The stop record is complete before running_ falls, as status relies on that order.
  std::lock_guard<std::mutex> hold(lock_);
  const simdiff::Registers& r = side_.registers();
  stop_pc_ = program_counter(r);
  cause_word_ = cause;
  flags_ = flags;
  running_ = false;
}

std::vector<uint8_t> E4Model::run(const std::vector<uint8_t>& r) {
  if (running_) return error_reply(kUnknownCommand);
  join();
  // Cleared only after the old runner is joined; an abort sent while stopped does not carry over
  // into this run.
  abort_ = false;
  frames_.clear();
  // Set before the thread exists, so a status request right after the go cannot see a stopped
  // device.
  running_ = true;
  const bool step = r.size() > 2 && r[2] == 1;
  const bool ranged = r.size() > 4 && r[4] == 1;
  const uint32_t start = be32(r, 5) & 0xFFFFFF, end = be32(r, 9) & 0xFFFFFF;
  runner_ = std::thread([this, step, ranged, start, end] { go_loop(step, ranged, start, end); });
  return {0};
}

std::vector<uint8_t> E4Model::trace_read(const std::vector<uint8_t>& r) {
  std::vector<uint8_t> out{0};
  if (r[0] == 0x62) {
    put32(out, 0);
    put32(out, static_cast<uint32_t>(frames_.size()));
    out.push_back(0);
    return out;
  }
  const uint32_t first = be32(r, 2), count = be32(r, 6);
  std::vector<uint8_t> frames;
  uint32_t n = 0;
  // Ends early at the oldest frame; n counts what was really sent and goes out ahead of the
  // frames, hence the separate buffer.
  for (uint32_t i = 0; i < count && first + i < frames_.size(); ++i, ++n) {
    // Frame 0 is the newest; each goes out last byte first.
    const uint32_t v = frames_[frames_.size() - 1 - (first + i)] << 5;
    // The shift puts the 24-bit address in bits 5 to 28. Address 0x001000 becomes 0x00020000 and
    // leaves as 00 00 00 00 00 00 02 00.
    const uint8_t frame[8] = {static_cast<uint8_t>(v >> 24), static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8),
                              static_cast<uint8_t>(v), 0, 0, 0, 0};
    for (int k = 7; k >= 0; --k) frames.push_back(frame[k]);
  }
  put32(out, n);
  out.push_back(0);
  out.insert(out.end(), frames.begin(), frames.end());
  return out;
}

std::vector<uint8_t> E4Model::set_point(const std::vector<uint8_t>& r) {
  const uint32_t address = be32(r, 2) & 0xFFFFFF;
  const uint8_t kind = r.size() > 6 ? r[6] : 0xFF;
  if (kind == kPointSoftware) soft_.insert(address);
  // Setting a number already in use moves that break to the new address.
  if (kind == kPointHardware && r.size() >= 16) hard_[r[7]] = address;
  return {0};
}

std::vector<uint8_t> E4Model::cancel_point(const std::vector<uint8_t>& r) {
  const uint32_t address = be32(r, 2) & 0xFFFFFF;
  const uint8_t kind = r.size() > 6 ? r[6] : 0xFF;
  const uint8_t number = r.size() > 7 ? r[7] : 0;
  if (kind == kPointSoftware) {
    if (number == 1) soft_.clear();
    else soft_.erase(address);
  }
  if (kind == kPointHardware) hard_.erase(number);
  return {0};
}

std::vector<uint8_t> E4Model::answer(const std::vector<uint8_t>& r) {
  if (r.empty()) return error_reply(kUnknownCommand);
  const uint8_t code = r[0];
  // Needs no lock: the loop sees the flag before its next instruction.
  if (code == 0x43) {
    abort_ = true;
    return {0};
  }
  if (code == 0x40) return status();
  if (running_ && ((code >= 0x30 && code <= 0x35) || (code >= 0x20 && code <= 0x22) || code == 0x41 || code == 0x42))
    return error_reply(kUnknownCommand);
  std::unique_lock<std::mutex> hold(lock_);
  switch (code) {
    case 0xF4: {
      std::vector<uint8_t> out(23, 0);
      out[19] = 0xFD;  // flags A: the chip bit clear
      out[20] = 0xBC;  // flags B: both probes and the trace board there
      out[22] = 1;
      put16(out, static_cast<uint16_t>(identity_.emulator_code));
      out.insert(out.end(), {0, 0, 0, 0});
      return out;
    }
    case 0x00: {
      std::vector<uint8_t> out{0, static_cast<uint8_t>(identity_.major), static_cast<uint8_t>(identity_.minor), 0,
                               0, 0, 0, 0, 0, 0, 0xFD, 0xBC, static_cast<uint8_t>(std::strlen(kText))};
      out.insert(out.end(), kText, kText + std::strlen(kText));
      return out;
    }
    case 0x02: {
      std::vector<uint8_t> out{0};
      put32(out, kEvaChipId);
      return out;
    }
    case 0x21: return registers(r, false);
    case 0x20: return registers(r, true);
    case 0x22: return register_block(r);
    case 0x31: return memory(r, false);
    case 0x30: return memory(r, true);
    // Released first, since run joins the old runner and starts one that takes this lock itself.
    case 0x41: hold.unlock(); return run(r);
    case 0x42: return side_.reset() ? std::vector<uint8_t>{0} : error_reply(kUnknownCommand);
    case 0x50: return set_point(r);
    case 0x51: return cancel_point(r);
    case 0x53: {
      const uint8_t klass = r.size() > 2 ? r[2] : 0, number = r.size() > 3 ? r[3] : 0;
      // Class 0 uses the upper four entries: its number 2 reads index 6, while number 2 of another
      // class reads index 2. Without a table, or from index 8 on, the count is 0.
      const size_t entry = (klass == 0 ? 4 : 0) + number;
      std::vector<uint8_t> out{0};
      put32(out, buffers_.hit_counts && entry < 8 ? (*buffers_.hit_counts)[entry] : 0);
      return out;
    }
    case 0x10: return {0, 0};
    case 0x11: {
      std::vector<uint8_t> out{0};
      put32(out, 2000000);
      return out;
    }
    // Settings, pass counts, watch breaks, the trace filter and the
    // performance switches: logged by the device, nothing to do here.
    case 0x61: frames_.clear(); return {0};
    case 0x62: case 0x63: return trace_read(r);
    case 0x03: case 0x13: case 0x18: case 0x1A: case 0x49: case 0x52: case 0x5A: case 0x60: case 0x68:
    case 0x98: case 0x99:
      return {0};
    // The end of the debug session, and the monitor's protocol and
    // format: the plain ones alone are offered, so the link stays as it
    // opened.
    case 0x01: case 0xF8: return {0};
    case 0xF9: return {0, 0x10, 0x41};
    // The run timer: cleared (byte 2 set) or read as four counters of
    // eight bytes, all zero here.
    case 0x44: return r.size() > 2 && r[2] == 1 ? std::vector<uint8_t>{0} : std::vector<uint8_t>(1 + 4 * 8, 0);
    default: return error_reply(kUnknownCommand);
  }
}

}  // namespace fakedev

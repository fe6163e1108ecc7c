/*
 * Answers a debug monitor's commands out of a simulated processor: answer() picks the command by
 * the request's first byte and works on side_, the simulator that load() opens. A step runs on the
 * caller's thread, but go() starts run() on a second thread and replies at once, and finished()
 * gives the closing reply when that thread is done. run() uses side_, the breakpoints and the
 * counters with no lock taken here, so a go has to be ended by finished() or abandon() before
 * another command uses them.
 */
#include "tools/fakedev/mon_model.h"

#include <algorithm>

#include "tools/fakedev/reply_bytes.h"
#include "tools/fakedev/sim_registers.h"

namespace fakedev {
namespace {

using simdiff::Field;

inline constexpr uint8_t kCauseAborted = 0x01;
inline constexpr uint8_t kCauseFault = 0x02;
inline constexpr uint8_t kCauseBreak = 0x04;
inline constexpr uint8_t kCauseStep = 0x08;
inline constexpr long kLongestGo = 50'000'000;
// Register codes are 0 to 14 and index the table below directly, so its order is part of the
// protocol and also the order of the reply to command 0x04.
inline constexpr int kRegisters = 15;

// The simulator's fields of the monitor's register codes; RL0-RL3 are
// the low fields of their pairs.
inline constexpr Field kFields[kRegisters] = {
    simdiff::kA,   simdiff::kUsp, simdiff::kSsp, simdiff::kPs,  simdiff::kPc,  simdiff::kDpr, simdiff::kPcb, simdiff::kDtb,
    simdiff::kUsb, simdiff::kSsb, simdiff::kAdb, simdiff::kRw0, simdiff::kRw2, simdiff::kRw4, simdiff::kRw6};

// Codes 0 to 5 run twice through the sizes 1, 2 and 4, so code 4 gives 1 << 1 = 2 bytes. Larger
// codes give 0, which callers refuse; they pass 0xFF when the size byte is absent.
int element_size(uint8_t size) { return size <= 5 ? 1 << (size % 3) : 0; }

}  // namespace

// Joins first, because destroying a joinable std::thread ends the program and the runner uses this
// object.
MonModel::~MonModel() { abandon(); }

std::vector<uint8_t> MonModel::go() {
  abort_ = false;
  // Set before the thread starts, or finished() could see false and block in join() for the whole
  // go.
  running_ = true;
  go_pending_ = true;
  // runner_ must not be joinable here, as assigning over such a thread ends the program;
  // finished() and abandon() both join it.
  runner_ = std::thread([this] {
    run(false);
    running_ = false;
  });
  return {0};
}

std::optional<std::vector<uint8_t>> MonModel::finished() {
  if (running_) return std::nullopt;
  if (runner_.joinable()) runner_.join();
  go_pending_ = false;
  return std::vector<uint8_t>{0};
}

void MonModel::abandon() {
  // run() looks at the flag before each instruction, so the join waits for one step at most. The
  // flag stays set until the next go or step clears it.
  abort_ = true;
  if (runner_.joinable()) runner_.join();
  go_pending_ = false;
}

bool MonModel::load(const std::string& simulator, int chip, const MonIdentity& identity, std::string& error) {
  identity_ = identity;
  return open_whole_space(side_, simulator, chip, error);
}

bool MonModel::field(int code, Field& f) const {
  if (code < 0 || code >= kRegisters) return false;
  f = kFields[code];
  return true;
}

uint32_t MonModel::value_of(int code) {
  Field f{};
  if (!field(code, f)) return 0;
  const simdiff::Registers& r = side_.registers();
  return field_value(r, f);
}

// Elements are held low byte first in memory and sent high byte first: with a unit of 2, the bytes
// 34 12 go out as 12 34. The count is repeated in front of them.
std::vector<uint8_t> MonModel::read_memory(const std::vector<uint8_t>& r) {
  const uint32_t address = be32(r, 1) & 0xFFFFFF;
  const int unit = element_size(r.size() > 5 ? r[5] : 0xFF);
  const uint16_t count = be16(r, 6);
  if (unit == 0) return error_reply(kUnknownCommand);
  std::vector<uint8_t> bytes(size_t{count} * unit);
  if (!side_.read_memory(address, bytes.data(), bytes.size())) return error_reply(kNoMemory, address, true);
  std::vector<uint8_t> out{0, static_cast<uint8_t>(count >> 8), static_cast<uint8_t>(count)};
  for (uint16_t i = 0; i < count; ++i)
    for (int k = unit - 1; k >= 0; --k) out.push_back(bytes[size_t{i} * unit + k]);
  out.push_back(0);  // the reply's own closing status
  return out;
}

std::vector<uint8_t> MonModel::write_memory(const std::vector<uint8_t>& r) {
  const uint32_t address = be32(r, 1) & 0xFFFFFF;
  const int unit = element_size(r.size() > 5 ? r[5] : 0xFF);
  const uint16_t count = be16(r, 6);
  // Data starts at byte 8, and this check keeps the byte swap below inside the request: a unit of
  // 4 and a count of 3 need 8 + 12 = 20 bytes.
  if (unit == 0 || r.size() < 8 + size_t{count} * unit) return error_reply(kUnknownCommand);
  std::vector<uint8_t> bytes(size_t{count} * unit);
  for (uint16_t i = 0; i < count; ++i)
    for (int k = 0; k < unit; ++k) bytes[size_t{i} * unit + k] = r[8 + size_t{i} * unit + (unit - 1 - k)];
  if (!side_.write_memory(address, bytes.data(), bytes.size())) return error_reply(kNoMemory, address, true);
  return {0};
}

void MonModel::run(bool step) {
  std::vector<simdiff::Ran> ran;
  insns_run_ = 0;
  // The default cause, kept when the loop ends through abort_ or the instruction limit; the other
  // endings overwrite it.
  cause_bits_ = kCauseAborted;
  for (long n = 0; n < kLongestGo && !abort_; ++n) {
    const simdiff::Registers& r = side_.registers();
    const uint32_t pc = program_counter(r);
    // Testing n > 0 lets the first instruction run, so a step does one instruction, and a go that
    // starts on a breakpoint moves off it instead of stopping where it is.
    if (n > 0 && step) {
      cause_bits_ = kCauseStep;
      break;
    }
    if (n > 0 && breaks_.contains(pc)) {
      cause_bits_ = kCauseBreak;
      break;
    }
    ran.clear();
    int prefixes = 0;
    // A failing instruction ends the run without being counted.
    if (side_.step(ran, prefixes) != simdiff::StepEnd::kDone) {
      cause_bits_ = kCauseFault;
      break;
    }
    ++insns_run_;
    ++insns_total_;
  }
  const simdiff::Registers& r = side_.registers();
  stop_pc_ = program_counter(r);
}

std::vector<uint8_t> MonModel::answer(const std::vector<uint8_t>& r) {
  if (r.empty()) return error_reply(kUnknownCommand);
  switch (r[0]) {
    case 0x01: return {0, static_cast<uint8_t>(identity_.major), static_cast<uint8_t>(identity_.minor), 0, 0};
    case 0x02: {
      Field f{};
      if (r.size() < 6 || !field(r[1], f) || !side_.write_register(f, be32(r, 2))) return error_reply(kUnknownCommand);
      return {0};
    }
    case 0x03: {
      Field f{};
      if (r.size() < 2 || !field(r[1], f)) return error_reply(kUnknownCommand);
      std::vector<uint8_t> out{0};
      put32(out, value_of(r[1]));
      return out;
    }
    case 0x04: {
      std::vector<uint8_t> out{0};
      // The reply is 1 + 15 * 4 = 61 bytes.
      for (int i = 0; i < kRegisters; ++i) put32(out, value_of(i));
      return out;
    }
    case 0x05: return write_memory(r);
    case 0x06: return read_memory(r);
    case 0x07: {
      const uint32_t s = be32(r, 1) & 0xFFFFFF, e = be32(r, 5) & 0xFFFFFF, d = be32(r, 9) & 0xFFFFFF;
      if (e < s) return error_reply(kUnknownCommand);
      // The end address is inclusive: 0x100 to 0x1FF is 256 bytes. Reading the whole range before
      // writing lets source and target overlap.
      std::vector<uint8_t> bytes(e - s + 1);
      if (!side_.read_memory(s, bytes.data(), bytes.size())) return error_reply(kNoMemory, s, true);
      if (!side_.write_memory(d, bytes.data(), bytes.size())) return error_reply(kNoMemory, d, true);
      return {0};
    }
    case 0x08: {
      const uint32_t s = be32(r, 1) & 0xFFFFFF, e = be32(r, 5) & 0xFFFFFF, d = be32(r, 9) & 0xFFFFFF;
      if (e < s) return error_reply(kUnknownCommand);
      std::vector<uint8_t> a(e - s + 1), b(e - s + 1);
      if (!side_.read_memory(s, a.data(), a.size()) || !side_.read_memory(d, b.data(), b.size()))
        return error_reply(kNoMemory, s, true);
      const auto m = std::mismatch(a.begin(), a.end(), b.begin());
      if (m.first == a.end()) return {0, 0};
      const auto at = static_cast<uint32_t>(m.first - a.begin());
      // Only the first difference is reported, as address and byte from each side, 12 bytes in
      // all.
      std::vector<uint8_t> out{0, 1};
      put32(out, s + at);
      out.push_back(*m.first);
      put32(out, d + at);
      out.push_back(*m.second);
      return out;
    }
    case 0x09: {
      const uint32_t s = be32(r, 1) & 0xFFFFFF, e = be32(r, 5) & 0xFFFFFF;
      const uint16_t n = be16(r, 11);
      if (e < s || n == 0 || r.size() < 13 + size_t{n}) return error_reply(kUnknownCommand);
      std::vector<uint8_t> bytes(e - s + 1);
      if (!side_.read_memory(s, bytes.data(), bytes.size())) return error_reply(kNoMemory, s, true);
      const auto it = std::search(bytes.begin(), bytes.end(), r.begin() + 13, r.begin() + 13 + n);
      if (it == bytes.end()) return {0, 0};
      std::vector<uint8_t> out{0, 1};
      put32(out, s + static_cast<uint32_t>(it - bytes.begin()));
      return out;
    }
    case 0x0A: {
      const uint32_t s = be32(r, 1) & 0xFFFFFF, e = be32(r, 5) & 0xFFFFFF;
      const int unit = element_size(r.size() > 9 ? r[9] : 0xFF);
      const uint16_t n = be16(r, 10);
      const size_t p = size_t{n} * unit;
      // p is 0 for a bad size or a zero count and has to be refused, because i % p below would
      // divide by zero.
      if (e < s || p == 0 || r.size() < 12 + p) return error_reply(kUnknownCommand);
      // The elements came most significant byte first.
      std::vector<uint8_t> pattern(p), bytes(e - s + 1);
      // With a unit of 2, a sent 12 34 becomes 34 12 and is repeated over the range; the last copy
      // is cut where the range ends.
      for (size_t i = 0; i < p; ++i) pattern[i] = r[12 + i / unit * unit + (unit - 1 - i % unit)];
      for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = pattern[i % p];
      if (!side_.write_memory(s, bytes.data(), bytes.size())) return error_reply(kNoMemory, s, true);
      return {0};
    }
    case 0x0B: {
      std::vector<uint8_t> out{0, cause_bits_};
      put32(out, static_cast<uint32_t>(insns_run_));
      put32(out, stop_pc_);
      return out;
    }
    case 0x0C: return go();
    case 0x0D:
      abort_ = false;  // an abandoned go's
      run(true);
      return {0};
    case 0x0E: breaks_[be32(r, 1) & 0xFFFFFF] = r.size() > 5 ? r[5] : 0; return {0};
    case 0x0F: {
      // With 1 in byte 2, the breakpoint at one address goes whatever its kind; otherwise the ones
      // of the given kind go, at all addresses.
      const uint8_t kind = r.size() > 1 ? r[1] : 0;
      if (r.size() > 2 && r[2] == 1) {
        breaks_.erase(be32(r, 3) & 0xFFFFFF);
      } else {
        std::erase_if(breaks_, [kind](const auto& b) { return b.second == kind; });
      }
      return {0};
    }
    case 0x10: insns_total_ = insns_run_ = 0; return {0};
    case 0x11: {
      std::vector<uint8_t> out{0};
      put32(out, static_cast<uint32_t>(insns_total_));
      put32(out, static_cast<uint32_t>(insns_run_));
      return out;
    }
    // The emulator's time-out command, which the session shares.
    case 0xE0: return {0};
    default: return error_reply(kUnknownCommand);
  }
}

}  // namespace fakedev

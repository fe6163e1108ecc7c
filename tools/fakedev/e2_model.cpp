#include "tools/fakedev/e2_model.h"

#include <algorithm>

#include "tools/fakedev/prl_adapter.h"
#include "tools/fakedev/go_limit.h"
#include "tools/fakedev/reply_bytes.h"
#include "tools/fakedev/sim_registers.h"

namespace fakedev {
namespace {

using simdiff::Field;

inline constexpr uint32_t kCauseAbort = 0x0001;
inline constexpr uint32_t kCauseFault = 0x0008;
inline constexpr uint32_t kCauseCodeBreak = 0x0020;
inline constexpr uint32_t kCauseStepEnd = 0x0100;
inline constexpr uint32_t kCauseDataBreak = 0x0040;
inline constexpr int32_t kDataEventCause = 7;
inline constexpr uint8_t kRangeStepFlag = 0x04;
inline constexpr uint8_t kStateBreak = 0x02;
inline constexpr uint8_t kStateRunning = 0x0C;
inline constexpr uint8_t kOrdinaryForm = 0x81;
inline constexpr uint32_t kSetCount = 15;
inline constexpr uint32_t kAdapterAddress = 0x41000000;
inline constexpr uint8_t kMonitorKind = 0x80;
// How long a poll waits for a packet the port's reader is still on.
inline constexpr int kPacketWaitMs = 100;

// The emulator's register codes by set index, as the simulator's fields:
// A USP SSP PS PC DPR PCB DTB USB SSB ADB, then RL0-RL3 (the low field
// of each pair).
inline constexpr Field kSetFields[kSetCount] = {
    simdiff::kA,   simdiff::kUsp, simdiff::kSsp, simdiff::kPs,  simdiff::kPc,  simdiff::kDpr, simdiff::kPcb, simdiff::kDtb,
    simdiff::kUsb, simdiff::kSsb, simdiff::kAdb, simdiff::kRw0, simdiff::kRw2, simdiff::kRw4, simdiff::kRw6};

int set_index_of(uint32_t code) {
  if (code >= 0x80000000u && code <= 0x8000000Au) return static_cast<int>(code - 0x80000000u);
  if (code >= 0x20000000u && code <= 0x20000003u) return static_cast<int>(code - 0x20000000u + 11);
  return -1;
}

}  // namespace

E2Model::~E2Model() {
  abort_ = true;
  join();
}

void E2Model::join() {
  if (runner_.joinable()) runner_.join();
}

bool E2Model::load(const std::string& simulator, int chip, const E2Identity& identity, std::string& error) {
  identity_ = identity;
  return open_whole_space(side_, simulator, chip, error);
}

bool E2Model::read_field(uint32_t code, uint32_t& value) {
  const int i = set_index_of(code);
  if (i < 0) return false;
  const simdiff::Registers& r = side_.registers();
  const Field f = kSetFields[i];
  value = field_value(r, f);
  return true;
}

bool E2Model::write_field(uint32_t code, uint32_t value) {
  const int i = set_index_of(code);
  return i >= 0 && side_.write_register(kSetFields[i], value);
}

std::vector<uint8_t> E2Model::registers(const std::vector<uint8_t>& r, bool write) {
  const uint32_t code = be32(r, 2);
  uint32_t value = 0;
  if (write) return write_field(code, be32(r, 8)) ? std::vector<uint8_t>{0} : error_reply(kUnknownCommand);
  if (!read_field(code, value)) return error_reply(kUnknownCommand);
  std::vector<uint8_t> out{0};
  put16(out, 1);
  put32(out, value);
  return out;
}

std::vector<uint8_t> E2Model::register_set(const std::vector<uint8_t>& r) {
  if (r.size() < 3 || r[2] != 0x02) return {0};
  const uint16_t n = std::min<uint16_t>(be16(r, 3), kSetCount);
  std::vector<uint8_t> out{0};
  put16(out, n);
  for (uint16_t i = 0; i < n; ++i) {
    uint32_t v = 0;
    read_field(be32(r, 5 + 4u * i), v);
    put32(out, v);
  }
  return out;
}

std::vector<uint8_t> E2Model::memory(const std::vector<uint8_t>& r, bool write) {
  const uint32_t address = be32(r, 4);
  const uint32_t count = be32(r, 8);
  if (write) {
    if (r.size() < 13 + size_t{count}) return error_reply(kUnknownCommand);
    if (!side_.write_memory(address & 0xFFFFFF, r.data() + 12, count)) return error_reply(kNoMemory, address, true);
    std::vector<uint8_t> out{0};
    put32(out, count);
    return out;
  }
  if (count > 0xFFFF) return error_reply(kUnknownCommand);
  std::vector<uint8_t> out{0};
  put32(out, count);
  out.resize(5 + count);
  if (adapter_ && address == kAdapterAddress && r.size() > 12 && r[12] == kMonitorKind) {
    const std::string id = "CENTRO Ver. " + identity_.adapter_version;
    std::copy_n(id.begin(), std::min<size_t>(id.size(), count), out.begin() + 5);
    return out;
  }
  if (!side_.read_memory(address & 0xFFFFFF, out.data() + 5, count)) return error_reply(kNoMemory, address, true);
  return out;
}

std::vector<uint8_t> E2Model::move(const std::vector<uint8_t>& r) {
  const uint32_t from = be32(r, 4) & 0xFFFFFF, count = be32(r, 8), to = be32(r, 14) & 0xFFFFFF;
  if (count > 0x1000000) return error_reply(kUnknownCommand);
  std::vector<uint8_t> bytes(count);
  if (!side_.read_memory(from, bytes.data(), count)) return error_reply(kNoMemory, from, true);
  if (!side_.write_memory(to, bytes.data(), count)) return error_reply(kNoMemory, to, true);
  std::vector<uint8_t> out{0};
  put32(out, count);
  return out;
}

std::vector<uint8_t> E2Model::compare(const std::vector<uint8_t>& r) {
  const uint32_t first = be32(r, 4) & 0xFFFFFF, count = be32(r, 8), second = be32(r, 14) & 0xFFFFFF;
  if (count > 0x1000000) return error_reply(kUnknownCommand);
  std::vector<uint8_t> a(count), b(count);
  if (!side_.read_memory(first, a.data(), count)) return error_reply(kNoMemory, first, true);
  if (!side_.read_memory(second, b.data(), count)) return error_reply(kNoMemory, second, true);
  const auto diff = std::mismatch(a.begin(), a.end(), b.begin());
  std::vector<uint8_t> out{0};
  put32(out, diff.first == a.end() ? count : static_cast<uint32_t>(diff.first - a.begin()) + 1);
  out.push_back(diff.first == a.end() ? 0 : 1);
  return out;
}

std::vector<uint8_t> E2Model::search(const std::vector<uint8_t>& r) {
  const uint32_t start = be32(r, 4) & 0xFFFFFF, count = be32(r, 8);
  const uint32_t step = std::max<uint32_t>(1, be32(r, 12) & 0xFFFF), length = be32(r, 16);
  if (count > 0x1000000 || r.size() < 20 + size_t{length} || length == 0) return error_reply(kUnknownCommand);
  std::vector<uint8_t> bytes(count);
  if (!side_.read_memory(start, bytes.data(), count)) return error_reply(kNoMemory, start, true);
  std::vector<uint8_t> out{0};
  for (uint32_t at = 0; at + length <= count; at += step)
    if (std::equal(r.begin() + 20, r.begin() + 20 + length, bytes.begin() + at)) {
      put32(out, at + 1);
      out.push_back(0);
      return out;
    }
  put32(out, count);
  out.push_back(1);
  return out;
}

std::vector<uint8_t> E2Model::fill(const std::vector<uint8_t>& r) {
  const uint32_t start = be32(r, 4) & 0xFFFFFF, count = be32(r, 8), length = be32(r, 12);
  if (count > 0x1000000 || length == 0 || r.size() < 16 + size_t{length}) return error_reply(kUnknownCommand);
  std::vector<uint8_t> bytes(count);
  for (uint32_t i = 0; i < count; ++i) bytes[i] = r[16 + i % length];
  if (!side_.write_memory(start, bytes.data(), count)) return error_reply(kNoMemory, start, true);
  return {0};
}

std::vector<uint8_t> E2Model::timer(const std::vector<uint8_t>& r) {
  if (r.size() > 2 && r[2] == 1) {
    insns_total_ = insns_run_ = 0;
    return {0};
  }
  std::vector<uint8_t> out{0};
  for (uint64_t v : {insns_total_, insns_run_, insns_total_, insns_run_}) {
    put32(out, static_cast<uint32_t>(v >> 32) & 0xFFFF);
    put32(out, static_cast<uint32_t>(v));
  }
  return out;
}

std::vector<uint8_t> E2Model::window(const std::vector<uint8_t>& r) {
  const uint8_t n = r.size() > 2 ? r[2] : 0xFF;
  if (n > 1) return error_reply(kUnknownCommand);
  std::vector<uint8_t> out(1 + 256 + 32, 0xFF);
  out[0] = 0;
  if (!side_.read_memory(window_start_[n], out.data() + 1, 256)) return error_reply(kNoMemory, window_start_[n], true);
  return out;
}

std::vector<uint8_t> E2Model::status() {
  const bool running = running_;
  if (!running) join();
  std::vector<uint8_t> out{0, static_cast<uint8_t>(running ? 0 : 1)};
  put32(out, running ? 0 : stop_pc_);
  out.push_back(running ? kStateRunning : kStateBreak);
  put32(out, running ? 0 : cause_word_);
  out.push_back(running ? 0 : detail_);
  out.resize(22, 0);
  out[21] = 1;  // no trace
  return out;
}

void E2Model::go_loop(bool range_step) {
  std::vector<simdiff::Ran> ran;
  uint32_t cause = kCauseAbort;
  uint8_t detail = 0;
  bool first = true;
  uint32_t start = 0, end = 0xFFFFFF;
  const GoLimit limit;
  for (long n = 0; !limit.reached(n) && !abort_; ++n) {
    std::lock_guard<std::mutex> hold(lock_);
    const simdiff::Registers& r = side_.registers();
    const uint32_t pc = program_counter(r);
    if (first && range_step) {
      // The range of a step: from where it starts to its temporary
      // break, the nearest code break behind the start.
      start = pc;
      if (auto b = breaks_.upper_bound(pc); b != breaks_.end()) end = b->first - 1;
    }
    if (!first && range_step && (pc < start || pc > end) && !breaks_.contains(pc)) {
      cause = kCauseStepEnd;
      break;
    }
    if (!first) {
      if (auto b = breaks_.find(pc); b != breaks_.end()) {
        cause = kCauseCodeBreak;
        detail = b->second.detail;
        break;
      }
    }
    first = false;
    ++insns_total_;
    ++insns_run_;
    ran.clear();
    int prefixes = 0;
    const bool done = side_.step(ran, prefixes) == simdiff::StepEnd::kDone;
    for (const simdiff::Ran& one : ran) analysis_.executed(one.address, insns_total_);
    if (!done) {
      cause = kCauseFault;
      if (side_.last_cause() == kDataEventCause && !data_breaks_.empty()) {
        cause = kCauseDataBreak;
        const auto hit = data_breaks_.find(side_.stop_address() & 0xFFFFFF);
        const uint8_t number = hit != data_breaks_.end() ? hit->second.number : data_breaks_.begin()->second.number;
        detail = number == 0 ? 0x40 : 0x80;
      }
      break;
    }
  }
  std::lock_guard<std::mutex> hold(lock_);
  const simdiff::Registers& r = side_.registers();
  stop_pc_ = program_counter(r);
  cause_word_ = cause;
  detail_ = detail;
  running_ = false;
}

std::vector<uint8_t> E2Model::run(const std::vector<uint8_t>& r) {
  if (running_) return error_reply(kUnknownCommand);
  join();
  abort_ = false;
  insns_run_ = 0;
  analysis_.run_started();
  running_ = true;
  const bool range_step = r.size() > 3 && (r[3] & kRangeStepFlag);
  runner_ = std::thread([this, range_step] { go_loop(range_step); });
  return {0};
}

std::vector<uint8_t> E2Model::answer(const std::vector<uint8_t>& r) {
  if (r.empty()) return error_reply(kUnknownCommand);
  const uint8_t code = r[0];
  // While the program runs only the status, the abort and the commands
  // that touch nothing of the simulator's are answered at once.
  if (code == 0x43) {
    abort_ = true;
    return {0};
  }
  if (code == 0x40) return status();
  std::unique_lock<std::mutex> hold(lock_, std::defer_lock);
  const bool mirror_read = code == 0x31 && r.size() > 12 && r[12] == 2;
  if (running_ && ((code >= 0x30 && code <= 0x35 && !mirror_read) || code == 0x20 || code == 0x21 || code == 0x22 ||
                   code == 0x41))
    return error_reply(kUnknownCommand);
  hold.lock();
  // The member with its own break map has no real-time monitor, no
  // mirror map and keeps no coverage areas.
  if (identity_.own_break_map && ((code >= 0x39 && code <= 0x3D) || code == 0x70 || code == 0x71))
    return error_reply(kUnknownCommand);
  if (auto reply = analysis_.answer(r, side_)) return *reply;
  switch (code) {
    case 0xF4: {
      std::vector<uint8_t> out(23, 0);
      out[19] = 0x03;  // no probes
      out[22] = 1;
      put16(out, static_cast<uint16_t>(identity_.emulator_code));
      out.insert(out.end(), {0, 0, 0, 0});
      return out;
    }
    case 0x00: {
      std::vector<uint8_t> out{0, static_cast<uint8_t>(identity_.major), static_cast<uint8_t>(identity_.minor), 0, 0, 0,
                               0x03, 0x00, 0};
      out.push_back(static_cast<uint8_t>(identity_.fpga));
      return out;
    }
    case 0x21: return registers(r, false);
    case 0x20: return registers(r, true);
    case 0x22: return register_set(r);
    case 0x31: return memory(r, false);
    case 0x30: return memory(r, true);
    case 0x32: return move(r);
    case 0x33: return compare(r);
    case 0x34: return search(r);
    case 0x35: return fill(r);
    case 0x44: return timer(r);
    case 0x39:
      if (r.size() >= 7 && r[2] < 2) window_start_[r[2]] = be32(r, 3) & 0xFFFFFF;
      return {0};
    case 0x3A: return window(r);
    case 0x10: return {0, 0};
    case 0x11: {
      std::vector<uint8_t> out{0};
      put32(out, 16000000);
      return out;
    }
    case 0xD5: return {0, 0};
    case 0x03: return {0, static_cast<uint8_t>(identity_.fpga), 0};
    case 0x41: hold.unlock(); return run(r);
    case 0x42: return side_.reset() ? std::vector<uint8_t>{0} : error_reply(kUnknownCommand);
    case 0x50: {
      const uint32_t address = be32(r, 2) & 0xFFFFFF;
      const uint8_t form = r.size() > 6 ? r[6] : 0;
      if (form == 1) {
        DataBreak b{};
        const uint8_t status = r.size() > 12 ? r[12] : 0;
        b.number = r.size() > 7 ? r[7] : 0;
        b.record.address.address = address;
        b.record.end_address = address + (status & 1);
        b.record.access = ((status & 0x08) ? 1 : 0) | ((status & 0x10) ? 2 : 0);
        b.record.size_code = status & 1;
        b.record.value_low = be16(r, 8);
        b.record.mask_low = be16(r, 10);
        b.record.compare = b.record.mask_low != 0;
        b.record.pass_count = 1;
        if (auto old = data_breaks_.find(address); old != data_breaks_.end()) side_.cancel_data_break(old->second.record);
        if (!side_.set_data_break(b.record)) return error_reply(kUnknownCommand);
        data_breaks_[address] = b;
        return {0};
      }
      const uint8_t detail = form == kOrdinaryForm ? 1 : static_cast<uint8_t>(1u << ((r.size() > 7 ? r[7] : 0) & 3));
      breaks_[address] = {detail};
      return {0};
    }
    case 0x51: {
      const uint32_t address = be32(r, 2) & 0xFFFFFF;
      if (r.size() >= 8 && (r[6] == 0 || r[6] == kOrdinaryForm)) breaks_.erase(address);
      if (r.size() >= 8 && r[6] == 1)
        if (auto b = data_breaks_.find(address); b != data_breaks_.end()) {
          side_.cancel_data_break(b->second.record);
          data_breaks_.erase(b);
        }
      return {0};
    }
    // Session, settings and map commands: logged by the device, nothing
    // to do here.
    case 0x01: case 0x02: case 0x13: case 0x18: case 0x19: case 0x1A: case 0x1C: case 0x38: case 0x3B: case 0x3C:
    case 0x3D: case 0x49: case 0x70: case 0x71: case 0x72: case 0xD4: case 0xE0: case 0xF8:
      return {0};
    case 0x05: return {0, 0, static_cast<uint8_t>(adapter_ ? adapter_->take_count(kPacketWaitMs) : 0)};
    case 0xF5: case 0xF6: case 0xF7: case 0xFA: return flash_.answer(r);
    case 0xF0: case 0xF1: case 0xF2: case 0xF3: return {0};
    case 0xE1: return {0, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0xFF};
    case 0xE2: return {0, 0};
    case 0xE3: return {0, 2, 'O', 'K'};
    case 0x58: return identity_.own_break_map ? std::vector<uint8_t>{0} : error_reply(kUnknownCommand);
    // The monitor's capabilities: the mode byte that counts is the first,
    // protocol 1 and format 1 offered.
    case 0xF9: return {0, 0x10, 0x82};
    default: return error_reply(kUnknownCommand);
  }
}

}  // namespace fakedev

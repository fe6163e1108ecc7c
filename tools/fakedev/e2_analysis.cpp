#include "tools/fakedev/e2_analysis.h"

#include <algorithm>

#include "tools/fakedev/reply_bytes.h"

namespace fakedev {
namespace {

inline constexpr uint32_t kTraceFrames = 65536;
inline constexpr uint32_t kAreaBytes = 0x80000;  // 1 MiB of addresses
inline constexpr uint32_t kMostFrames = (65536 - 5) / 10;  // what one reply carries
inline constexpr uint32_t kMostRecords = (65536 - 6) / 6;
inline constexpr uint32_t kMostCoverageBytes = 0xFFFF;
inline constexpr uint8_t kFirstFetch = 0x08;
inline constexpr int kSampleBytes = 672;

}  // namespace

void E2Analysis::use(const ScenarioBuffers& buffers) {
  if (!buffers.frames.empty()) {
    fixed_trace_ = true;
    trace_count_ = static_cast<uint32_t>(std::min<size_t>(buffers.frames.size(), kTraceFrames));
    std::copy(buffers.frames.begin(), buffers.frames.begin() + trace_count_, trace_.begin());
    trace_next_ = trace_count_ % kTraceFrames;
  }
  if (!buffers.records.empty()) {
    fixed_records_ = true;
    for (const ScenarioBuffers::Record& r : buffers.records)
      if (performance_.size() < kTraceFrames) performance_.push_back({r.time, r.flags});
  }
}

void E2Analysis::run_started() {
  if (!fixed_trace_) trace_next_ = trace_count_ = 0;
  if (!fixed_records_) performance_.clear();
  std::fill(std::begin(level_hits_), std::end(level_hits_), 0);
}

void E2Analysis::executed(uint32_t address, uint64_t time) {
  address &= 0xFFFFFF;
  std::array<uint8_t, 10> f{};
  f[0] = static_cast<uint8_t>(address);
  f[1] = static_cast<uint8_t>(address >> 8);
  f[2] = static_cast<uint8_t>(address >> 16);
  f[4] = 0x02;
  const uint32_t t = static_cast<uint32_t>(time);
  f[6] = static_cast<uint8_t>(t >> 24);
  f[7] = static_cast<uint8_t>(t >> 16);
  f[8] = static_cast<uint8_t>(t >> 8);
  f[9] = static_cast<uint8_t>(t);
  if (auto e = code_events_.find(address); e != code_events_.end()) {
    f[4] |= 0x10;
    f[5] = static_cast<uint8_t>(1u << e->second.number);
    if (!fixed_records_ && performance_.size() < kTraceFrames)
      performance_.push_back({t, static_cast<uint16_t>(0x3000 | 1u << e->second.number)});
    ++level_hits_[e->second.level & 3];
  }
  if (!fixed_trace_) {
    trace_[trace_next_] = f;
    trace_next_ = (trace_next_ + 1) % kTraceFrames;
    trace_count_ = std::min(trace_count_ + 1, kTraceFrames);
  }
  for (int n = 0; n < 4; ++n) {
    if (!(measured_ & (1 << n)) || (address & 0xF00000) != area_bank_[n]) continue;
    if (marks_[n].empty()) marks_[n].assign(kAreaBytes, 0);
    const uint32_t offset = address & 0xFFFFF;
    marks_[n][offset / 2] |= static_cast<uint8_t>((offset & 1) ? kFirstFetch << 4 : kFirstFetch);
  }
}

std::vector<uint8_t> E2Analysis::status() const {
  const uint32_t count = performance_status_ ? static_cast<uint32_t>(performance_.size()) : trace_count_;
  const uint32_t end = performance_status_ ? count : trace_next_;
  const uint32_t first = performance_status_ ? 0 : (trace_next_ + kTraceFrames - trace_count_) % kTraceFrames;
  std::vector<uint8_t> out{0};
  put32(out, first);
  put32(out, end);
  uint8_t s = 0;
  if (count > 0) s |= 0x02;
  if (count == kTraceFrames) s |= 0x04;
  out.push_back(s);
  put32(out, 0);
  put32(out, 0);
  return out;
}

std::vector<uint8_t> E2Analysis::frames(const std::vector<uint8_t>& r) const {
  const uint32_t start = be32(r, 2) & 0xFFFF, count = std::min(be32(r, 6), kMostFrames);
  std::vector<uint8_t> out{0};
  put32(out, count);
  for (uint32_t i = 0; i < count; ++i) {
    const auto& f = trace_[(start + i) % kTraceFrames];
    out.insert(out.end(), f.begin(), f.end());
  }
  return out;
}

std::vector<uint8_t> E2Analysis::records(const std::vector<uint8_t>& r) const {
  const uint32_t start = be32(r, 2);
  const uint32_t have = start < performance_.size() ? static_cast<uint32_t>(performance_.size()) - start : 0;
  const uint32_t count = std::min({be32(r, 6), have, kMostRecords});
  std::vector<uint8_t> out{0};
  put32(out, count);
  out.push_back(0x02);
  for (uint32_t i = 0; i < count; ++i) {
    put32(out, performance_[start + i].time);
    put16(out, performance_[start + i].flags);
  }
  return out;
}

std::vector<uint8_t> E2Analysis::coverage(const std::vector<uint8_t>& r) {
  const uint8_t code = r[0];
  const uint8_t n = r.size() > 2 ? static_cast<uint8_t>(r[2] - 1) : 0xFF;
  switch (code) {
    case 0x70:
      if (r.size() > 3) measured_ = r[2] ? (measured_ | r[3]) & areas_set_ : measured_ & ~r[3];
      return {0};
    case 0x71:
      if (n > 3) return error_reply(kUnknownCommand);
      area_bank_[n] = be32(r, 3) & 0xF00000;
      areas_set_ |= static_cast<uint8_t>(1 << n);
      marks_[n].clear();
      return {0};
    case 0x72:
      for (int i = 0; i < 4; ++i)
        if (r.size() > 2 && (r[2] & (1 << i))) marks_[i].clear();
      return {0};
    default: break;
  }
  if (n > 3) return error_reply(kUnknownCommand);
  const uint32_t offset = be32(r, 3), count = be32(r, 7);
  if (offset >= kAreaBytes || count > kAreaBytes - offset || count > kMostCoverageBytes) return error_reply(kUnknownCommand);
  if (code == 0x74) {
    if (r.size() < 11 + size_t{count}) return error_reply(kUnknownCommand);
    if (marks_[n].empty()) marks_[n].assign(kAreaBytes, 0);
    std::copy(r.begin() + 11, r.begin() + 11 + count, marks_[n].begin() + offset);
    return {0};
  }
  std::vector<uint8_t> out{0};
  put32(out, count);
  if (marks_[n].empty()) out.resize(out.size() + count, 0);
  else out.insert(out.end(), marks_[n].begin() + offset, marks_[n].begin() + offset + count);
  return out;
}

std::vector<uint8_t> E2Analysis::samples(simdiff::Side& side) const {
  // The status byte, then the block: its head (one record) and the record.
  std::vector<uint8_t> out(5 + kSampleBytes, 0);
  out[2] = 1;
  for (int ch = 0; ch < 16; ++ch)
    if (channels_set_ & (1 << ch)) side.read_memory(channel_[ch], out.data() + 5 + ch, 1);
  return out;
}

std::optional<std::vector<uint8_t>> E2Analysis::answer(const std::vector<uint8_t>& r, simdiff::Side& side) {
  const uint8_t code = r[0];
  const uint8_t form = r.size() > 6 ? r[6] : 0;
  switch (code) {
    case 0x50:
      if (form == 0x10 && r.size() >= 11)
        code_events_[be32(r, 2) & 0xFFFFFF] = {r[7], static_cast<uint8_t>(r[9] & 3)};
      if (form == 0x10 || form == 0x11) return std::vector<uint8_t>{0};
      return std::nullopt;
    case 0x51:
      if (form == 0x10)
        for (auto e = code_events_.begin(); e != code_events_.end();)
          e = r.size() > 7 && e->second.number == r[7] ? code_events_.erase(e) : std::next(e);
      if (form == 0x10 || form == 0x11) return std::vector<uint8_t>{0};
      return std::nullopt;
    case 0x53: {
      std::vector<uint8_t> out{0};
      put32(out, level_hits_[r.size() > 3 ? r[3] & 3 : 0]);
      return out;
    }
    case 0x61:
      if (!fixed_trace_) trace_next_ = trace_count_ = 0;
      return std::vector<uint8_t>{0};
    case 0x62: return status();
    case 0x63: return frames(r);
    case 0x68:
      performance_status_ = r.size() > 2 && !(r[2] & 1);
      return std::vector<uint8_t>{0};
    case 0x69: return records(r);
    case 0x70: case 0x71: case 0x72: case 0x73: case 0x74: return coverage(r);
    case 0xA1:
      if (r.size() < 7 || r[2] > 15) return error_reply(kUnknownCommand);
      channel_[r[2]] = be32(r, 3) & 0xFFFFFF;
      channels_set_ |= static_cast<uint16_t>(1 << r[2]);
      return std::vector<uint8_t>{0};
    case 0xA2: return samples(side);
    // Logged by the device and kept nowhere else.
    case 0x1B: case 0x52: case 0x60: case 0x64: case 0x65: case 0xA0: return std::vector<uint8_t>{0};
    default: return std::nullopt;
  }
}

}  // namespace fakedev

/*
 * Finds the next sample that meets a condition, starting beside the cursor and never testing the
 * cursor's own sample. find_sample sends events and values to scan, which reads the log block by
 * block and asks matches about each record, and sends times to time_hit, which computes the sample
 * without reading blocks. A result equal to the cursor means no hit or a cancelled scan.
 */
#include "ramview/model/search.h"

namespace ramview {

namespace {

bool matches(const FindCondition& c, const SampleRecord& r, const LogDocument& doc) {
  // kAllChannels (255) becomes 31 here, which leaves valid and lost false. Only the data-lost
  // cases, which test c.channel itself, and the CPU stop, which ignores the channel, can then hit.
  const int ch = c.channel % 32;
  const bool valid = ch < 16 && ((r.valid_channels >> ch) & 1);
  const bool lost = ch < 16 && ((r.lost >> ch) & 1);
  switch (static_cast<FindKind>(c.kind)) {
    case FindKind::kTrigger: return r.event != 0 && r.cpu_stop == 0 && valid;
    case FindKind::kDataLost:
    case FindKind::kAllDataLost:
      // The channel decides here, not the kind: both data-lost kinds behave alike for the same
      // channel.
      if (c.channel == kAllChannels) return r.lost != 0 && r.cpu_stop == 0;
      return lost && r.cpu_stop == 0 && valid;
    case FindKind::kDataValue: {
      if (lost || r.cpu_stop != 0 || !valid || c.channel >= doc.channel_count()) return false;
      return channel_value(r, doc.channels()[c.channel], doc.byte_order()) == c.value;
    }
    case FindKind::kCpuStop: return r.cpu_stop == 1;
    default: return false;
  }
}

int64_t scan(LogDocument& doc, Progress& progress, const FindCondition& c, int64_t cursor) {
  const bool all16 = static_cast<FindKind>(c.kind) == FindKind::kCpuStop;
  SampleBlock blk;
  if (c.direction == 1) {
    for (int64_t s = cursor + 1; s <= doc.last_sample();) {
      progress.step_to(s - doc.first_sample());
      if (progress.poll_cancel()) return cursor;
      const int e = doc.get_block(s, blk, false);
      if (e < 0) return -1;
      const int64_t base = s - e;
      const uint32_t valid = blk[e].valid_count;
      // A CPU stop is looked for in all 16 records of a block, other kinds only below valid_count.
      const int end = all16 || valid >= 16 ? 16 : static_cast<int>(valid);
      for (int i = e; i < end; ++i)
        if (base + i <= doc.last_sample() && matches(c, blk[i], doc)) return base + i;
      // Samples past a block's valid count are no hits: the scan goes on
      // at the next block.
      s = base + kSamplesPerBlock;
    }
    return cursor;
  }
  for (int64_t s = cursor - 1; s >= doc.first_sample();) {
    progress.step_to(doc.last_sample() - s);
    if (progress.poll_cancel()) return cursor;
    const int e = doc.get_block(s, blk, false);
    if (e < 0) return -1;
    const int64_t base = s - e;
    const uint32_t valid = blk[e].valid_count;
    int from = e;
    // Starts at the last valid record; a valid_count of 0 gives -1 and skips the block.
    if (!all16 && valid < 16 && static_cast<uint32_t>(from) >= valid) from = static_cast<int>(valid) - 1;
    for (int i = from; i >= 0; --i)
      if (base + i <= doc.last_sample() && matches(c, blk[i], doc)) return base + i;
    s = base - 1;
  }
  return cursor;
}

// Times in microseconds, as 128-bit products, so that no period divides
// by zero and no typed time overflows.
int64_t time_hit(const LogDocument& doc, const FindCondition& c, int64_t cursor) {
  const uint64_t period = doc.header().sample_period;
  if (period == 0) return cursor;
  using u128 = unsigned __int128;
  const u128 n = static_cast<u128>(doc.sample_count());
  const u128 end_ms = n * period / 1000;
  u128 target = 0;
  if (static_cast<FindKind>(c.kind) == FindKind::kRelativeTime) {
    const u128 now = static_cast<u128>(cursor) * period / 1000;
    if (c.direction == 1) {
      target = now + c.time;
    } else {
      // The times are unsigned, so going back past 0 would wrap to a huge target.
      if (c.time > now) return cursor;
      target = now - c.time;
    }
    if (target >= end_ms) return cursor;
  } else {
    const u128 origin = doc.header().start_time / 1000;
    if (c.time < origin || c.time >= origin + end_ms) return cursor;
    target = c.time - origin;
  }
  // Rounds down. With a period of 300, sample 10 lies at 3 ms; 5 ms later is 8 ms, and 8000 / 300
  // gives sample 26.
  return static_cast<int64_t>(target * 1000 / period);
}

}  // namespace

int64_t find_sample(LogDocument& doc, Progress& progress, const FindCondition& cond, int64_t cursor) {
  switch (static_cast<FindKind>(cond.kind)) {
    case FindKind::kTrigger:
    case FindKind::kDataLost:
    case FindKind::kAllDataLost:
    case FindKind::kDataValue:
    case FindKind::kCpuStop: return scan(doc, progress, cond, cursor);
    case FindKind::kRelativeTime:
    case FindKind::kElapsedTime: return time_hit(doc, cond, cursor);
  }
  return cursor;
}

}  // namespace ramview

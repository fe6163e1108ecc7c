#include "toolchain/convert/hex_image.h"

#include <algorithm>

namespace convert {

namespace {

constexpr uint32_t kSegmentSize = 0x10000;
// The segments an 02 base reaches: its value is the segment times 0x1000.
constexpr uint32_t kSegmentBaseSegments = 16;

}  // namespace

void HexImage::begin(const ModuleFacts& facts) {
  facts_ = facts;
  if (!options_.leading_start) return;
  // A placeholder of the start record's length, made the real one in
  // place once the entry is known.
  const size_t n = ihex_start_segment_record(out_.line, 0, 0);
  out_.put(n);
  if (!facts.has_entry) return;
  if (facts.entry > hex_form_last(HexForm::k20)) {
    // A start segment record cannot name it; the zeros stay.
    latch_.show(run_, Msg::kAddressBeyondForm, facts.entry);
    return;
  }
  out_.rewrite_first(ihex_start_segment_of(out_.line, facts.entry));
}

void HexImage::drop_segment_base() {
  if (!segment_base_) return;
  out_.put(ihex_segment_record(out_.line, 0));
  segment_base_ = false;
}

void HexImage::drop_linear_base() {
  if (!linear_base_) return;
  out_.put(ihex_linear_record(out_.line, 0));
  linear_base_ = false;
}

// Makes segment's base the one in force, with only one kind of base in
// force at a time: readers that add the two would misplace the data.
// With always, its base record is written even when it is in force.
void HexImage::select_segment(uint32_t segment, bool always) {
  if (segment == 0) {
    drop_linear_base();
    drop_segment_base();
    current_ = 0;
    return;
  }
  if (segment == current_ && !always) return;
  current_ = segment;
  if (segment < kSegmentBaseSegments) {
    drop_linear_base();
    out_.put(ihex_segment_record(out_.line, static_cast<uint16_t>(segment << 12)));
    segment_base_ = true;
  } else {
    drop_segment_base();
    out_.put(ihex_linear_record(out_.line, static_cast<uint16_t>(segment)));
    linear_base_ = true;
  }
}

void HexImage::data_records(uint32_t first, const uint8_t* bytes, size_t n) {
  coverage_.add(first, first + static_cast<uint32_t>(n - 1));
  for_each_record(first, first + static_cast<uint32_t>(n - 1), [&](uint32_t at, size_t count) {
    out_.put(ihex_put_record(out_.line, kIhexData, static_cast<uint16_t>(at), bytes + (at - first), count));
  });
}

void HexImage::block(uint32_t a, std::span<const uint8_t> bytes) {
  const uint32_t form_last = hex_form_last(options_.form);
  if (a > form_last) {
    latch_.show(run_, Msg::kAddressBeyondForm, a);
    return;
  }
  if (options_.form == HexForm::k32 && a > hex_form_last(HexForm::k20)) linear_used_ = true;
  uint32_t b = a + static_cast<uint32_t>(bytes.size() - 1);
  if (b > form_last) {
    latch_.show(run_, Msg::kAddressBeyondForm, form_last + 1);
    b = form_last;
  }
  // Segment by segment, each under its base.
  uint32_t at = a;
  for (;;) {
    const uint32_t segment = at >> 16;
    const uint32_t last = std::min(b, segment * kSegmentSize + (kSegmentSize - 1));
    select_segment(segment, false);
    data_records(at, bytes.data() + (at - a), last - at + 1);
    if (last == b) return;
    at = last + 1;
  }
}

void HexImage::fill_segment(uint32_t segment, uint32_t first, uint32_t last) {
  if (options_.leading_start)
    out_.put(ihex_segment_record(out_.line, static_cast<uint16_t>(segment << 12)));
  else
    select_segment(segment, true);
  uint8_t bytes[kDataPerRecord];
  std::fill(bytes, bytes + kDataPerRecord, options_.fill->byte);
  coverage_.gaps(first, last, [&](uint32_t lo, uint32_t hi) {
    for_each_record(lo, hi, [&](uint32_t at, size_t count) {
      out_.put(ihex_put_record(out_.line, kIhexData, static_cast<uint16_t>(at), bytes, count));
    });
  });
}

void HexImage::entry_record() {
  if (!facts_.has_entry) {
    input_message(run_, Msg::kNoEntry);
    return;
  }
  if (linear_used_) {
    out_.put(ihex_start_linear_record(out_.line, facts_.entry));
    return;
  }
  if (facts_.entry > hex_form_last(HexForm::k20)) {
    latch_.show(run_, Msg::kAddressBeyondForm, facts_.entry);
    return;
  }
  out_.put(ihex_start_segment_of(out_.line, facts_.entry));
}

void HexImage::end() {
  if (options_.fill) {
    const FillArea& fill = *options_.fill;
    for (uint64_t seg = fill.start >> 16; seg <= (fill.end >> 16); ++seg) {
      const uint32_t s = static_cast<uint32_t>(seg);
      const uint32_t lo = std::max(fill.start, s << 16);
      const uint32_t hi = static_cast<uint32_t>(std::min<uint64_t>(fill.end, (uint64_t{s} << 16) | 0xFFFF));
      fill_segment(s, lo, hi);
    }
  }
  if (options_.entry_record && options_.form != HexForm::k16) entry_record();
  out_.put(ihex_end_record(out_.line));
}

}  // namespace convert

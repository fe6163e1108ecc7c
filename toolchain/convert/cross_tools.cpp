// srec2ihex, srec2ehex, ehex2srec and ihex2srec: one image file converted
// into another format record by record, in file order, with a padding
// area written where no data record of the output lies.
#include <algorithm>
#include <optional>

#include "common/frame/options.h"
#include "platform/paths.h"
#include "toolchain/convert/coverage.h"
#include "toolchain/convert/fill_option.h"
#include "toolchain/convert/frame_messages.h"
#include "toolchain/convert/latch.h"
#include "toolchain/convert/line_writer.h"
#include "toolchain/convert/option_tables.h"
#include "toolchain/convert/tools.h"

namespace convert {

namespace {

constexpr frame::ToolIdentity kCrossTools[] = {
    {"srec2ihex", "MERIDAX S-FORMAT to INTEL-HEX Converter ", "V30L04", ".ihx", "srec2ihex.opt", "srec2ihex", nullptr,
     ".mhx"},
    {"srec2ehex", "MERIDAX S-FORMAT to INTEL-EXT-HEX Converter ", "V30L04", ".ehx", "srec2ehex.opt", "srec2ehex",
     nullptr, ".mhx"},
    {"ehex2srec", "MERIDAX INTEL-EXT-HEX to S-FORMAT Converter ", "V30L04", ".mhx", "ehex2srec.opt", "ehex2srec",
     nullptr, ".ehx"},
    {"ihex2srec", "MERIDAX INTEL-HEX to S-FORMAT Converter ", "V30L04", ".mhx", "ihex2srec.opt", "ihex2srec", nullptr,
     ".ihx"},
};
static_assert(std::size(kCrossTools) == 4);

// An output naming the input is a format fault of theirs.
constexpr frame::FrameMessages kCrossMessages = [] {
  frame::FrameMessages m = kFrameMessages;
  m.same_file = static_cast<uint16_t>(Msg::kFormat);
  return m;
}();

// The padding area reaches no further in any of the four.
constexpr uint32_t kPaddingLast = 0xFFFF;
constexpr uint32_t kSegmentLast = 0xFFFFF;

struct CrossRun {
  std::optional<FillArea> padding;
  WarningLatch latch;
  LineWriter out;
  Coverage coverage;
};

CrossRun& state(frame::Run& run) { return frame::tool_state<CrossRun>(run); }

void take_padding(frame::Run& run, frame::Tokens& rest) {
  if (auto fill = take_fill(run, rest)) state(run).padding = fill;
}

constexpr cap::Row kCrossOptions[] = {
    frame::option<take_padding>("p", cap::Kind::String),
};
static_assert(cap::sorted_by_name(kCrossOptions));

void check_cross(frame::Run& run) {
  const auto& padding = state(run).padding;
  if (padding && run.input && run.output) check_fill_range(run, *padding, kPaddingLast);
}

// A reader's answer that ends the conversion, as its message.
void reader_message(frame::Run& run, ReadStatus status) {
  switch (status) {
    case ReadStatus::kChecksum: input_message(run, Msg::kChecksum); break;
    case ReadStatus::kReadError:
      frame::message(run, Msg::kReadError, frame::with_text(*run.input));
      break;
    default: input_message(run, Msg::kFormat); break;
  }
}

// The next record of a converter that stops at the first reader error
// and takes the end of the input for a missing termination; false after
// the message.
template <class Reader, class Record>
bool next_record(frame::Run& run, Reader& in, Record& r) {
  frame::check_abort(run);
  const ReadStatus status = in.next(r);
  if (status == ReadStatus::kRecord) return true;
  // A read that Ctrl-C cut short is no fault of the input.
  frame::check_abort(run);
  reader_message(run, status == ReadStatus::kEnd ? ReadStatus::kFormat : status);
  return false;
}

// The padding records of first..last (within one 64 KiB segment) where
// no data record lies; put writes one record (and must not add to the
// coverage it walks).
template <class Put>
void padding_records(CrossRun& s, uint32_t first, uint32_t last, Put put) {
  uint8_t bytes[kDataPerRecord];
  std::fill(bytes, bytes + kDataPerRecord, s.padding->byte);
  s.coverage.gaps(first, last, [&](uint32_t lo, uint32_t hi) {
    for_each_record(lo, hi, [&](uint32_t at, size_t n) { put(at, bytes, n); });
  });
}

void put_ihex_padding(CrossRun& s, uint32_t address, const uint8_t* data, size_t n) {
  s.out.put(ihex_put_record(s.out.line, kIhexData, static_cast<uint16_t>(address), data, n));
}
void put_ihex_data(CrossRun& s, uint32_t address, const uint8_t* data, size_t n) {
  if (n == 0) return;
  s.coverage.add(address, address + static_cast<uint32_t>(n - 1));
  put_ihex_padding(s, address, data, n);
}

void put_srec_padding(CrossRun& s, char type, uint32_t address, const uint8_t* data, size_t n) {
  s.out.put(srec_put_record(s.out.line, type, address, srec_address_width(type), data, n));
}
void put_srec_data(CrossRun& s, char type, uint32_t address, const uint8_t* data, size_t n) {
  if (n == 0) return;
  s.coverage.add(address, address + static_cast<uint32_t>(n - 1));
  put_srec_padding(s, type, address, data, n);
}

// An S-format data record's address and data; false when its payload
// is shorter than its address.
bool data_of(const SrecRecord& r, uint32_t& address, std::span<const uint8_t>& data) {
  const int width = srec_address_width(r.type);
  if (r.length < static_cast<size_t>(width)) return false;
  address = r.address(width);
  data = r.data(width);
  return true;
}

void srec_to_ihex(frame::Run& run, CrossRun& s) {
  SrecLenientReader in(run.in);
  SrecRecord r;
  while (next_record(run, in, r)) {
    uint32_t address = 0;
    std::span<const uint8_t> data;
    switch (r.type) {
      case '0': continue;
      case '1': case '2': case '3':
        if (!data_of(r, address, data)) return input_message(run, Msg::kFormat);
        if (address > 0xFFFF) {
          s.latch.show(run, Msg::kAddressBeyondForm, address);
          continue;
        }
        put_ihex_data(s, address, data.data(), data.size());
        continue;
      case '7': case '8': case '9':
        if (s.padding)
          padding_records(s, s.padding->start, s.padding->end,
                          [&](uint32_t at, const uint8_t* b, size_t n) { put_ihex_padding(s, at, b, n); });
        s.out.put(ihex_end_record(s.out.line));
        return;
      default: return input_message(run, Msg::kFormat);
    }
  }
}

void srec_to_ehex(frame::Run& run, CrossRun& s) {
  s.out.put(ihex_start_segment_record(s.out.line, 0, 0));
  uint32_t current = 0;  // the segment value of the 02 base in force
  auto select = [&](uint32_t segment) {
    if (segment == current) return;
    current = segment;
    s.out.put(ihex_segment_record(s.out.line, static_cast<uint16_t>(segment)));
  };
  SrecLenientReader in(run.in);
  SrecRecord r;
  while (next_record(run, in, r)) {
    uint32_t address = 0;
    std::span<const uint8_t> data;
    switch (r.type) {
      case '0': continue;
      case '1': case '2': case '3': {
        if (!data_of(r, address, data)) return input_message(run, Msg::kFormat);
        if (data.empty()) continue;
        if (address > kSegmentLast) {
          s.latch.show(run, Msg::kAddressBeyondForm, address);
          continue;
        }
        uint64_t last = uint64_t{address} + data.size() - 1;
        if (last > kSegmentLast) {
          s.latch.show(run, Msg::kAddressBeyondForm, kSegmentLast + 1);
          last = kSegmentLast;
        }
        // Split at a 64 KiB boundary: kept whole, a reader would wrap its
        // end inside the segment.
        uint32_t at = address;
        for (;;) {
          const uint32_t end = std::min<uint32_t>(static_cast<uint32_t>(last), at | 0xFFFF);
          select((at >> 4) & 0xF000);
          put_ihex_data(s, at, data.data() + (at - address), end - at + 1);
          if (end == last) break;
          at = end + 1;
        }
        continue;
      }
      case '7': case '8': case '9': {
        const int width = srec_address_width(r.type);
        if (r.length < static_cast<size_t>(width)) return input_message(run, Msg::kFormat);
        const uint32_t start = r.address(width);
        if (start > kSegmentLast)
          s.latch.show(run, Msg::kAddressBeyondForm, start);
        else if (start != 0)
          s.out.rewrite_first(ihex_start_segment_of(s.out.line, start));
        if (s.padding) {
          const FillArea& p = *s.padding;
          for (uint32_t block = p.start >> 16; block <= (p.end >> 16); ++block) {
            s.out.put(ihex_segment_record(s.out.line, static_cast<uint16_t>(block << 12)));
            const uint32_t lo = std::max(p.start, block << 16), hi = std::min(p.end, block << 16 | 0xFFFF);
            padding_records(s, lo, hi, [&](uint32_t at, const uint8_t* b, size_t n) { put_ihex_padding(s, at, b, n); });
          }
        }
        s.out.put(ihex_end_record(s.out.line));
        return;
      }
      default: return input_message(run, Msg::kFormat);
    }
  }
}

// The S0 record of the output's name.
void srec_header(frame::Run& run, CrossRun& s) {
  const std::string text = plat::base_name_of(*run.output);
  const size_t n = std::min(text.size(), kSrecHeaderText);
  s.out.put(srec_put_record(s.out.line, '0', 0, 2, reinterpret_cast<const uint8_t*>(text.data()), n));
}

void ehex_to_srec(frame::Run& run, CrossRun& s) {
  srec_header(run, s);
  uint32_t base = 0, start = 0;
  bool s1 = false, s2 = false;
  IhexLenientReader in(run.in);
  IhexRecord r;
  while (next_record(run, in, r)) {
    switch (r.type) {
      case kIhexSegment: base = r.value(2) << 4; continue;
      case kIhexStartSegment: start = ((r.value(2) << 4) + (r.value(4) & 0xFFFF)) & 0xFFFFF; continue;
      case kIhexData: {
        if (r.length == 0) continue;
        const uint32_t address = base + r.offset;
        // The part below 0x10000 in S1 records, the rest in S2: an S1
        // record cannot run past 0xFFFF.
        const size_t low = address > 0xFFFF ? 0 : std::min<size_t>(r.length, 0x10000 - address);
        if (low) {
          put_srec_data(s, '1', address, r.data, low);
          s1 = true;
        }
        if (low < r.length) {
          put_srec_data(s, '2', address + static_cast<uint32_t>(low), r.data + low, r.length - low);
          s2 = true;
        }
        continue;
      }
      case kIhexEnd: {
        if (s.padding)
          padding_records(s, s.padding->start, s.padding->end, [&](uint32_t at, const uint8_t* b, size_t n) {
            put_srec_padding(s, '1', at, b, n);
            s1 = true;
          });
        if (s2) s.out.put(srec_put_record(s.out.line, '8', start, 3, nullptr, 0));
        if (s1 || !s2) {
          const uint32_t at = s2 || start > 0xFFFF ? 0 : start;
          s.out.put(srec_put_record(s.out.line, '9', at, 2, nullptr, 0));
        }
        return;
      }
      default: return input_message(run, Msg::kFormat);
    }
  }
}

void ihex_to_srec(frame::Run& run, CrossRun& s) {
  srec_header(run, s);
  IhexLenientReader in(run.in);
  IhexRecord r;
  for (;;) {
    frame::check_abort(run);
    const ReadStatus status = in.next(r);
    if (status != ReadStatus::kRecord) frame::check_abort(run);
    if (status == ReadStatus::kChecksum) {
      // The record is still converted; the run has failed and keeps no
      // output, but goes on to show what else is wrong.
      input_message(run, Msg::kChecksum);
      if (run.worst >= 3) return;
    } else if (status != ReadStatus::kRecord) {
      return reader_message(run, status == ReadStatus::kEnd ? ReadStatus::kFormat : status);
    }
    switch (r.type) {
      case kIhexData: {
        size_t n = r.length;
        if (n && r.offset + n > 0x10000) {
          s.latch.show(run, Msg::kAddressBeyondForm, 0x10000);
          n = 0x10000 - r.offset;
        }
        put_srec_data(s, '1', r.offset, r.data, n);
        continue;
      }
      case kIhexStartSegment:
        frame::message(run, Msg::kStartIgnored);
        continue;
      case kIhexEnd:
        if (s.padding)
          padding_records(s, s.padding->start, s.padding->end,
                          [&](uint32_t at, const uint8_t* b, size_t n) { put_srec_padding(s, '1', at, b, n); });
        s.out.put(srec_put_record(s.out.line, '9', 0, 2, nullptr, 0));
        return;
      default: return input_message(run, Msg::kFormat);
    }
  }
}

int run_cross(int argc, char** argv, const frame::ToolIdentity& id, void (*convert)(frame::Run&, CrossRun&)) {
  CrossRun s;
  frame::Run run;
  frame::ToolFrame tool;
  tool.identity = &id;
  tool.options = kCrossOptions;
  tool.check = check_cross;
  tool.state = &s;
  tool.adjuster_file = false;
  tool.numbers = &kCrossMessages;
  return frame::guarded(run, [&] {
    if (frame::start(run, tool, argc, argv) && run.in && run.out.is_open()) {
      s.out.file = run.out.stream();
      convert(run, s);
    }
    return frame::finish(run);
  });
}

}  // namespace

int run_srec2ihex(int argc, char** argv) { return run_cross(argc, argv, kCrossTools[0], srec_to_ihex); }
int run_srec2ehex(int argc, char** argv) { return run_cross(argc, argv, kCrossTools[1], srec_to_ehex); }
int run_ehex2srec(int argc, char** argv) { return run_cross(argc, argv, kCrossTools[2], ehex_to_srec); }
int run_ihex2srec(int argc, char** argv) { return run_cross(argc, argv, kCrossTools[3], ihex_to_srec); }

std::span<const cap::Row> cross_tool_options() { return kCrossOptions; }

}  // namespace convert

#include "toolchain/convert/hex_tool_range.h"

#include <cstring>
#include <new>

#include "platform/input_file.h"
#include "toolchain/convert/ihex.h"

namespace convert {

namespace {

// Stores the bytes of a record at address on: each byte's address is the
// record's plus its place, modulo 2^32, and only those inside the range
// are kept.
void store(HexRangeImage& image, uint32_t address, const uint8_t* data, size_t n) {
  const uint32_t last = image.end - image.start;
  uint32_t at = address - image.start;
  // The common case, a record wholly inside the range, in one copy.
  if (at <= last && n - 1 <= last - at) {
    std::memcpy(image.bytes.get() + at, data, n);
    return;
  }
  for (size_t i = 0; i < n; ++i, ++at)
    if (at <= last) image.bytes[at] = data[i];
}

void take_record(HexRangeImage& image, const IhexRecord& r) {
  switch (r.type) {
    case kIhexData:
      if (r.length) store(image, r.address, r.data, r.length);
      break;
    case kIhexStartSegment:
    case kIhexStartLinear:
      image.start_address_seen = true;
      image.start_address = r.address;
      break;
    default: break;
  }
}

void take_record(HexRangeImage& image, const SrecRecord& r) {
  const int width = srec_address_width(r.type);
  switch (r.type) {
    case '0':
      if (!image.header) image.header = r;
      break;
    case '1': case '2': case '3': {
      const auto data = r.data(width);
      if (!data.empty()) store(image, r.address(width), data.data(), data.size());
      break;
    }
    case '7': case '8': case '9':
      image.start_address_seen = true;
      image.start_address = r.address(width);
      break;
    default: break;  // S5: the reader checks the count
  }
}

template <class Reader, class Record>
bool read_input(HexToolRun& run, std::FILE* file, const std::string& name, HexRangeImage& image) {
  Reader reader(file);
  Record record;
  for (;;) {
    if (!hex_tool_go_on(run)) return false;
    const ReadStatus status = reader.next(record);
    // A read that Ctrl-C cut short is no fault of the input.
    if (status != ReadStatus::kRecord && !hex_tool_go_on(run)) return false;
    switch (status) {
      case ReadStatus::kRecord: take_record(image, record); break;
      case ReadStatus::kEnd: return true;
      case ReadStatus::kReadError: return hex_tool_message(run, Msg::kReadError, name);
      case ReadStatus::kChecksum:
      case ReadStatus::kFormat: return hex_tool_message(run, Msg::kFormat, name);
    }
  }
}

struct FileCloser {
  std::FILE* file;
  ~FileCloser() {
    if (file) std::fclose(file);
  }
};

}  // namespace

bool hex_range_read(HexToolRun& run, HexInputFormat format, HexRangeImage& image) {
  const HexToolSettings& s = run.settings;
  image = {};
  image.start = s.range_start;
  image.end = s.range_end;
  if (image.start > image.end)
    return hex_tool_range_message(run, Msg::kRangeReversed, "-ran", image.start, image.end);
  const uint64_t size = hex_range_size(image.start, image.end);
  if (size >= kHexRangeLimit) return hex_tool_message(run, Msg::kRangeTooLarge);
  image.bytes.reset(new (std::nothrow) uint8_t[size]);
  if (!image.bytes) return hex_tool_message(run, Msg::kNoMemory);
  std::memset(image.bytes.get(), s.pad, size);

  for (const std::string& name : s.inputs) {
    if (!hex_tool_go_on(run)) return false;
    // Examined on the descriptor it is read from: a FIFO is opened once,
    // and a name that changed since the first look changes nothing.
    plat::InputFileOptions options;
    options.streams = true;
    plat::InputFault fault = plat::InputFault::kNone;
    FileCloser in{plat::open_input_stream(name, options, fault)};
    if (!in.file) {
      if (!hex_tool_go_on(run)) return false;
      switch (fault) {
        case plat::InputFault::kMissing: return hex_tool_message(run, Msg::kNoSuchFile, name);
        case plat::InputFault::kDirectory: return hex_tool_message(run, Msg::kBadParameter, name);
        default: return hex_tool_message(run, Msg::kCannotOpen, name);
      }
    }
    // The reader takes its own 32 KiB blocks.
    std::setvbuf(in.file, nullptr, _IONBF, 0);
    const bool ok = format == HexInputFormat::kIntelHex
                        ? read_input<IhexStrictReader, IhexRecord>(run, in.file, name, image)
                        : read_input<SrecStrictReader, SrecRecord>(run, in.file, name, image);
    if (!ok) return false;
  }
  return true;
}

}  // namespace convert

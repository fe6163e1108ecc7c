// The checkpoint file: the CPU registers and the image of every bank
// that exists. It holds neither the map, the cell attributes, the breaks
// and events, the counters nor TBR.
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <string>

#include "platform/output_file.h"
#include "targets/wv513f3/sim.h"

namespace wv513f3 {
namespace {

inline constexpr char kMagic[16] = {'V', '3', 'Q', 'N', '1', '6', 'I', 'S', 'S', 'C', 'K', 'P', 'T', 'F', 'I', 'L'};
inline constexpr char kCoreTag[4] = {'1', '6', 'L', ' '};
inline constexpr uint8_t kVersion[4] = {1, 0, 0, 0};

// Offsets of the header.
inline constexpr size_t kTagAt = 16;
inline constexpr size_t kVersionAt = 20;
inline constexpr size_t kAAt = 32;
inline constexpr size_t kUspAt = 36;
inline constexpr size_t kSspAt = 38;
inline constexpr size_t kPsAt = 40;
inline constexpr size_t kPcAt = 42;
inline constexpr size_t kBankRegistersAt = 44;  // DPR PCB DTB USB SSB ADB
inline constexpr size_t kPresenceAt = 64;
static_assert(kPresenceAt + 32 == kCheckpointHeaderSize);

void put16(uint8_t* p, uint32_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}
uint32_t get16(const uint8_t* p) { return p[0] | p[1] << 8; }

bool present(const uint8_t* header, int bank) { return (header[kPresenceAt + bank / 8] >> (bank % 8)) & 1; }

}  // namespace

int32_t save_checkpoint(const Machine& m, const char* path) {
  if (!path || !*path) return -1;
  uint8_t header[kCheckpointHeaderSize] = {};
  std::memcpy(header, kMagic, sizeof kMagic);
  std::memcpy(header + kTagAt, kCoreTag, sizeof kCoreTag);
  std::memcpy(header + kVersionAt, kVersion, sizeof kVersion);
  const Cpu& c = m.cpu;
  for (int i = 0; i < 4; ++i) header[kAAt + i] = static_cast<uint8_t>(c.a >> (8 * i));
  put16(header + kUspAt, c.usp);
  put16(header + kSspAt, c.ssp);
  put16(header + kPsAt, compose_ps(c));
  put16(header + kPcAt, c.pc);
  const uint8_t banks[6] = {c.dpr, c.pcb, c.dtb, c.usb, c.ssb, c.adb};
  std::memcpy(header + kBankRegistersAt, banks, sizeof banks);
  for (int b = 0; b < kBankCount; ++b)
    if (m.banks.data[b]) header[kPresenceAt + b / 8] |= static_cast<uint8_t>(1 << (b % 8));

  // The suite's output rule: a work file beside the target, renamed when
  // whole, so a failed save keeps the old file; a device, a FIFO, a
  // directory or a file the session loaded is refused as a file that
  // cannot be opened.
  plat::OutputFile out;
  // A stop of the host while the state is written keeps the older file.
  plat::OutputFile::Options options;
  options.stops_on_abort = true;
  if (!out.open(path, "wb", options)) return -1;
  std::FILE* f = out.stream();
  bool ok = std::fwrite(header, 1, sizeof header, f) == sizeof header;
  for (int b = 0; b < kBankCount && ok; ++b)
    if (m.banks.data[b]) ok = std::fwrite(m.banks.data[b], 1, kBankSize, f) == kBankSize;
  if (!out.finish(ok)) return kSimBadRange;
  return ok ? 0 : kSimBadRange;
}

int32_t restore_checkpoint(Machine& m, const char* path) {
  std::FILE* f = path ? std::fopen(path, "rb") : nullptr;
  if (!f) return -1;
  // The header says how long the file must be, so no more than that is
  // ever read, whatever the path names.
  uint8_t h[kCheckpointHeaderSize];
  std::unique_ptr<uint8_t[]> images;
  const int32_t checked = [&]() -> int32_t {
    if (std::fread(h, 1, sizeof h, f) != sizeof h) return kSimBadRange;
    if (std::memcmp(h, kMagic, sizeof kMagic) != 0 || std::memcmp(h + kTagAt, kCoreTag, sizeof kCoreTag) != 0)
      return kSimBadRange;
    for (int i = 0; i < 4; ++i)
      if (h[kVersionAt + i] < kVersion[i]) return kSimBadRange;
    size_t banks = 0;
    for (int b = 0; b < kBankCount; ++b) {
      if (!present(h, b)) continue;
      if (!m.banks.data[b]) return kSimBadRange;
      ++banks;
    }
    const size_t length = banks * kBankSize;
    images.reset(new (std::nothrow) uint8_t[length + 1]);
    if (!images) return kSimBadRange;
    // Exactly the images: a short file or one with bytes behind them is
    // refused.
    if (std::fread(images.get(), 1, length + 1, f) != length || std::ferror(f)) return kSimBadRange;
    return 0;
  }();
  std::fclose(f);
  // Everything is checked before anything changes.
  if (checked != 0) return checked;

  Cpu& c = m.cpu;
  c.a = h[kAAt] | h[kAAt + 1] << 8 | h[kAAt + 2] << 16 | static_cast<uint32_t>(h[kAAt + 3]) << 24;
  c.usp = static_cast<uint16_t>(get16(h + kUspAt));
  c.ssp = static_cast<uint16_t>(get16(h + kSspAt));
  write_ps(m, static_cast<uint16_t>(get16(h + kPsAt)));
  c.pc = static_cast<uint16_t>(get16(h + kPcAt));
  c.dpr = h[kBankRegistersAt];
  c.pcb = h[kBankRegistersAt + 1];
  c.dtb = h[kBankRegistersAt + 2];
  c.usb = h[kBankRegistersAt + 3];
  c.ssb = h[kBankRegistersAt + 4];
  c.adb = h[kBankRegistersAt + 5];
  const uint8_t* image = images.get();
  for (int b = 0; b < kBankCount; ++b) {
    if (!present(h, b)) continue;
    uint8_t* data = m.banks.data[b];
    std::memcpy(data, image, kBankSize);
    std::memcpy(data + kBankSize, image, 4);
    image += kBankSize;
    // The restored bytes are decoded afresh; code breaks stay.
    if (DecodedInsn* entries = m.banks.decoded[b]) {
      SimMemoryCell* cells = m.banks.cells[b];
      for (uint32_t i = 0; i < kBankSize; ++i) {
        empty_entry(entries[i]);
        cells[i].flags &= ~kCellInsideInsn;
        refresh_plain(cells[i]);
      }
    }
  }
  refresh_bank_cache(m);
  refresh_register_bank(m);
  return 0;
}

}  // namespace wv513f3

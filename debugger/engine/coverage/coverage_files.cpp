// The coverage file: a 512-byte header with the areas, then each area's
// packed flags as the target exchanges them, padded to whole blocks. A
// save is written under a work name and takes the file's name only when
// whole, so a failed save leaves an older file as it was.
#include "debugger/engine/coverage/coverage_files.h"

#include <algorithm>
#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/engine/commands/core_operations.h"
#include "debugger/engine/coverage/coverage.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/host_services.h"
#include "debugger/engine/load/load_open.h"
#include "debugger/engine/text/byte_order.h"
#include "platform/output_file.h"

namespace {

inline constexpr uint32_t kErrNoMemory = 264, kErrNoArea = 281;
inline constexpr uint32_t kExtensionLimit = 256;
inline constexpr uint32_t kAreaRecord = 8;
// Offsets in the header: the extension's length, its bytes, then the count.
inline constexpr uint32_t kExtensionAt = 4, kExtensionBytesAt = 8;
// One data byte holds the flags of two addresses.
inline constexpr uint32_t kAddressesPerBlock = kCovDataBlock * 2;

// The even-aligned range of an area's data, and its bytes with and
// without the padding.
uint64_t data_bytes(const cov_area& a) {
  if (a.end < a.start.address) return 0;
  return ((uint64_t{a.end} | 1) - (a.start.address & ~1u) + 1) / 2;
}
uint64_t padded_bytes(const cov_area& a) {
  return (data_bytes(a) + kCovDataBlock - 1) / kCovDataBlock * kCovDataBlock;
}

// The bytes one transfer may carry: the target's length in words less
// its frame, never below one block.
uint32_t transfer_unit(int32_t target_length) {
  const int64_t n = int64_t{target_length} * 4 - 128;
  return static_cast<uint32_t>(std::max<int64_t>(kCovDataBlock, n));
}

bool allocate(std::vector<uint8_t>& v, size_t n) {
  try {
    v.assign(n, 0);
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

// The header's areas; 520 (pushed) for a file of another format or a
// list that runs past the header block.
int read_header(std::FILE* f, std::vector<cov_area>& areas) {
  uint8_t h[kCovHeaderSize];
  if (std::fread(h, 1, sizeof h, f) != sizeof h || !std::equal(h, h + 4, kCovFormatMark))
    return err_push(kLoadFileFormat);
  uint32_t extension = 0, count = 0;
  tgt_get32(h + kExtensionAt, &extension);
  if (extension >= kExtensionLimit) return err_push(kLoadFileFormat);
  const uint32_t count_at = kExtensionBytesAt + extension;
  tgt_get32(h + count_at, &count);
  if ((kCovHeaderSize - count_at - 4) / kAreaRecord < count) return err_push(kLoadFileFormat);
  for (uint32_t k = 0; k < count; ++k) {
    uint32_t start = 0, end = 0;
    tgt_get32(h + count_at + 4 + k * kAreaRecord, &start);
    tgt_get32(h + count_at + 8 + k * kAreaRecord, &end);
    areas.push_back({{start, 0, 0}, end});
  }
  return 0;
}

// The flags of one area that is set, in chunks of whole blocks as large
// as a transfer carries.
int write_area_data(std::FILE* f, const cov_area& a, std::vector<uint8_t>& buffer) {
  const uint32_t blocks_max = static_cast<uint32_t>(buffer.size() / kCovDataBlock);
  for (uint64_t chunk = a.start.address & ~1u; chunk <= a.end;) {
    if (DebProgressCheckAbort()) return -1;
    const uint64_t left = (uint64_t{a.end} | 1) - chunk + 1;
    const uint64_t blocks = std::min<uint64_t>(blocks_max, (left + kAddressesPerBlock - 1) / kAddressesPerBlock);
    const uint64_t last = std::min<uint64_t>(chunk + blocks * kAddressesPerBlock - 1, a.end);
    const size_t want = static_cast<size_t>(blocks * kCovDataBlock);
    if (std::fread(buffer.data(), 1, want, f) != want) return err_push(kLoadFileFormat);
    // The bytes hold address pairs from the even chunk start: an area that
    // starts at an odd address is handed over from the even one before it,
    // else every flag would land one address late.
    const deb_addr_range r{{static_cast<uint32_t>(chunk), 0, 0}, {static_cast<uint32_t>(last), 0, 0}};
    if (CallWvdi16CovWriteData(&r, buffer.data()) != 0) return -1;
    chunk = last + 1;
  }
  return 0;
}

// Areas the header step could not set are passed over by their size, so
// each later area reads its own bytes.
int load_data(std::FILE* f, const std::vector<cov_area>& areas, size_t set) {
  if (areas.empty()) return 0;
  std::vector<uint8_t> buffer;
  const uint32_t unit = transfer_unit(CallWvdiEnvGetSendLength());
  if (!allocate(buffer, unit / kCovDataBlock * kCovDataBlock)) return err_push(kErrNoMemory);
  for (size_t k = 0; k < areas.size(); ++k) {
    if (k >= set) {
      if (std::fseek(f, static_cast<long>(padded_bytes(areas[k])), SEEK_CUR) != 0) return err_push(kLoadFileFormat);
      continue;
    }
    if (int r = write_area_data(f, areas[k], buffer); r != 0) return r;
  }
  return 0;
}

bool put(std::FILE* f, const void* data, size_t n) { return std::fwrite(data, 1, n, f) == n; }

int save_area_data(std::FILE* f, const cov_area& a, std::vector<uint8_t>& buffer) {
  const uint64_t per_chunk = uint64_t{buffer.size()} * 2;
  uint64_t written = 0;
  for (uint64_t chunk = a.start.address & ~1u; chunk <= a.end;) {
    if (DebProgressCheckAbort()) return -1;
    const uint64_t last = std::min<uint64_t>(chunk + per_chunk - 1, uint64_t{a.end} | 1);
    const deb_addr_range r{{static_cast<uint32_t>(chunk), 0, 0}, {static_cast<uint32_t>(last), 0, 0}};
    if (CallWvdi16CovReadData(&r, buffer.data()) != 0) return -1;
    const size_t n = static_cast<size_t>((last - chunk + 1) / 2);
    if (!put(f, buffer.data(), n)) return err_push(kLoadCannotWrite);
    written += n;
    chunk = last + 1;
  }
  std::fill(buffer.begin(), buffer.end(), 0);
  for (uint64_t pad = padded_bytes(a) - written; pad > 0;) {
    const size_t n = static_cast<size_t>(std::min<uint64_t>(pad, buffer.size()));
    if (!put(f, buffer.data(), n)) return err_push(kLoadCannotWrite);
    pad -= n;
  }
  return 0;
}

int save_file(std::FILE* f, const cov_area* areas, int count) {
  uint8_t h[kCovHeaderSize] = {};
  std::copy(kCovFormatMark, kCovFormatMark + 4, h);
  tgt_put32(static_cast<uint32_t>(count), h + kExtensionBytesAt);
  for (int k = 0; k < count; ++k) {
    tgt_put32(areas[k].start.address, h + kExtensionBytesAt + 4 + k * kAreaRecord);
    tgt_put32(areas[k].end, h + kExtensionBytesAt + 8 + k * kAreaRecord);
  }
  if (!put(f, h, sizeof h)) return err_push(kLoadCannotWrite);
  std::vector<uint8_t> buffer;
  if (!allocate(buffer, transfer_unit(CallWvdiEnvGetReceiveLength()))) return err_push(kErrNoMemory);
  for (int k = 0; k < count; ++k)
    if (int r = save_area_data(f, areas[k], buffer); r != 0) return r;
  return 0;
}

// The output closed and named, or discarded after a failure.
int finished(plat::OutputFile& out, int r) { return save_close(out, r); }

}  // namespace

// The file is opened before the areas go, so a name that opens nothing
// leaves the areas as they were.
int cov_file_load(const char* name) {
  const std::string path = load_path_with_ext(name, ".cov");
  std::FILE* f = load_open_read(path, "rb");
  if (!f) return -1;
  if (cov_clear_areas() != 0) {
    std::fclose(f);
    return -1;
  }
  std::vector<cov_area> areas;
  int header = read_header(f, areas);
  size_t set = 0;
  if (header == 0)
    for (; set < areas.size(); ++set)
      if (cov_set_area(&areas[set]) != 0) {
        header = -1;
        break;
      }
  const int data = load_data(f, areas, set);
  std::fclose(f);
  const int enabled = cov_enable(1);
  cov_set_changed();
  return header | data | enabled;
}

int cov_file_save(const char* name) {
  int count = 0;
  cov_area areas[kCovMaxAreas];
  cov_get_areas(&count, areas);
  if (count == 0) return err_push(kErrNoArea);
  const std::string path = load_path_with_ext(name, ".cov");
  plat::OutputFile out;
  if (!save_open(out, path, "wb")) return -1;
  return finished(out, save_file(out.stream(), areas, count));
}

// The windows show what was loaded, and what is left after a failure.
int cov_cmd_load(const char* name) {
  if (!name || !*name) return 0;
  const int r = cov_file_load(load_path_with_ext(name, ".cov").c_str());
  DebRefreshAll();
  return r;
}

int cov_cmd_save(const char* name) {
  if (!name || !*name) return 0;
  return cov_file_save(load_path_with_ext(name, ".cov").c_str());
}

int cov_cmd_save_csv(const char* name, const char* module) {
  if (!name || !*name) return 0;
  return cov_file_save_csv(load_path_with_ext(name, ".csv").c_str(), module);
}

// The RAM checker's data as the log holds it: the emulator's buffer read
// block by block, the masked blocks expanded, and the header and records
// of both log formats made as bytes. No file is touched here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "common/format/ramcheck_log.h"

// The head of the emulator's buffer: status, block count, over count and
// rcms byte, then the blocks.
inline constexpr size_t kRamCheckHeadSize = 4;
inline constexpr size_t kRamCheckBufferSize = 65536;
inline constexpr uint8_t kRamCheckFinal = 0x80, kRamCheckMasked = 0x20, kRamCheckOverflow = 0xFF;

struct RamCheckChannel {
  uint32_t address = 0;
  int32_t size_code = 0;  // 0 byte, 1 word, 2 long
  std::string symbol;
};

// What every file of one run is written with.
struct RamCheckLogFormat {
  bool csv = false;
  bool masked = false;
  bool big_endian = false;
  int32_t max_channel = ramlog::kMaxChannels;  // channel parts an emulator block holds
};

// A 16-bit value stored in the target's byte order.
inline uint16_t ram_check_target16(const uint8_t* p, bool big_endian) {
  return big_endian ? static_cast<uint16_t>(p[0] << 8 | p[1]) : static_cast<uint16_t>(p[0] | p[1] << 8);
}

// Bytes of one block in the emulator's buffer.
size_t ram_check_block_size(const RamCheckLogFormat& f);
// Bytes one block adds to the file, n channels logged.
uint64_t ram_check_record_size(const RamCheckLogFormat& f, uint32_t channels);

// The valid sample counts of the read's blocks: 16, 0 from the first block
// below the over count on, the rcms byte's low bits for the final block.
std::vector<uint32_t> ram_check_valid_counts(const uint8_t* head);

// Expands a masked block in place: its rows and channel parts hold the
// present samples packed from the start; afterwards each sample stands at
// its own position, a missing one as 0.
void ram_check_expand(uint8_t* block, const RamCheckLogFormat& f);

// The running mask word a run starts with: one bit a channel logged,
// through the target's byte order.
uint16_t ram_check_first_mask(uint32_t channels, bool big_endian);

// The first bytes of every file (text block or title line).
std::string ram_check_file_title(const RamCheckLogFormat& f);
// The header written when the run starts and in every split file.
std::string ram_check_header(const RamCheckLogFormat& f, const std::vector<RamCheckChannel>& channels,
                             uint64_t time_offset);
// The record of one block (masked blocks already expanded), appended to
// out; running is the running mask word, carried from block to block.
void ram_check_append_record(std::string& out, const uint8_t* block, uint32_t valid, uint32_t channels,
                             const RamCheckLogFormat& f, uint16_t& running);

// A file name's title and extension (with its '.'), split at the name's
// last '.'; the extension of a log format.
std::pair<std::string, std::string> ram_check_split_ext(const std::string& name);
inline std::string ram_check_extension(int format) {
  return std::string(format == 1 ? ramlog::kCsvExtension : ramlog::kRawExtension);
}

// title#NN.ext for split file s, title_NNN.ext for free name n; the title
// and extension split at the file name's last '.'.
std::string ram_check_split_name(const std::string& name, int s);
std::string ram_check_numbered_name(const std::string& name, int n);

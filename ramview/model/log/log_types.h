// The records of a RAM-checker log as the viewer holds them: the channel
// table, the samples a block at a time, and the header fields.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/format/ramcheck_log.h"

namespace ramview {

// The log's layout is the writer's too: one definition for both.
using ramlog::kChannelRecordSize;
using ramlog::kCsvTitle;
using ramlog::kHeaderSize;
using ramlog::kMarkerAt;
using ramlog::kMarkerCompare;
using ramlog::kMarkerText;
using ramlog::kMaxChannels;
using ramlog::kRawTitle;
using ramlog::kSamplesPerBlock;
using ramlog::kSymbolMax;
using ramlog::kTitleSize;
using ramlog::raw_block_size;
using ramlog::csv_line_size;
namespace off = ramlog::off;

inline constexpr size_t kBitNameMax = 5;    // characters of a bit name
inline constexpr int kCacheSamples = 65536;

// The header as read: the 256 bytes of the file (a CSV log's title line
// in the title area), and the numbers converted to host order.
struct LogHeader {
  std::array<uint8_t, kHeaderSize> raw{};
  std::array<uint8_t, 4> version{};
  uint32_t sample_period = 0;
  uint32_t samples_per_block = 0;
  uint32_t start_time = 0;
  uint32_t header_channels = 0;
  uint32_t byte_order = 0;
  uint8_t value_width = 0;
  uint8_t extended = 0;
  uint32_t origin1 = 0;  // high half of the time offset
  uint32_t origin2 = 0;  // low half

  std::string_view title() const;
  // The time offset the time strip adds (0 unless extended).
  uint64_t time_base() const { return extended == 1 ? (uint64_t{origin1} << 32) | origin2 : 0; }
};

// One channel of the channel table; the field names are the profile's keys.
struct ChannelSetting {
  uint8_t index = 0;
  uint32_t address = 0;
  char symbol[kSymbolMax + 2] = {};
  uint32_t bit_num = 0;
  uint32_t bit_num_show = 0;
  uint32_t bits = 0xFFFFFFFFu;
  uint8_t Show = 0;
  uint8_t mode = 2;
  uint32_t min = 0;
  uint32_t max = 0;
  char bit_name[32][kBitNameMax + 1] = {};

  std::string_view symbol_text() const { return symbol; }
  void set_symbol(std::string_view s);
  void set_bit_name(int bit, std::string_view s);
};

// The defaults a channel gets when a log is opened.
uint32_t bits_from_size_code(uint32_t code);
uint32_t size_code_of(uint32_t bit_num);
uint32_t max_for_width(uint32_t bit_num);
ChannelSetting default_channel(int index, uint32_t address, uint32_t size_code, std::string_view symbol);

struct SampleRecord {
  uint16_t cpu_stop = 0;
  uint16_t ext_word = 0;
  uint16_t valid_channels = 0xFFFF;
  uint32_t valid_count = 0;
  uint16_t word_e = 0, word_f = 0;
  uint32_t word_g = 0;
  uint16_t lost = 0, event = 0;
  std::array<uint32_t, kMaxChannels> value{};
};

using SampleBlock = std::array<SampleRecord, kSamplesPerBlock>;

// The channel's value in its slot, by the log's byte order and the
// channel's width and address.
uint32_t channel_value(const SampleRecord& r, const ChannelSetting& ch, uint32_t byte_order);
uint32_t channel_value(uint32_t word, const ChannelSetting& ch, uint32_t byte_order);


}  // namespace ramview

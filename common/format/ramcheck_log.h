// The layout of a RAM-checker log, binary (.SRL) and CSV (.CSV): the texts
// that mark it, the header's fields and the sizes of its records. The
// debugger's RAM-checker window writes these files and ramview reads them;
// both take the layout from here.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace ramlog {

inline constexpr int kSamplesPerBlock = 16;
inline constexpr int kMaxChannels = 16;
// Microseconds between two samples, as the header states it.
inline constexpr uint32_t kSamplePeriod = 1000;
inline constexpr uint64_t kBlockMicroseconds = uint64_t{kSamplesPerBlock} * kSamplePeriod;
inline constexpr std::array<uint8_t, 4> kVersion = {2, 1, 0, 0};

// The binary header: a text block, a parameter block, then one channel
// record a channel.
inline constexpr size_t kTitleSize = 128;
inline constexpr size_t kHeaderSize = 256;
inline constexpr size_t kChannelRecordSize = 128;
inline constexpr size_t kSymbolMax = 119;  // characters of a channel's symbol

// The text from character 20 of the text block; a reader compares its
// first 29 characters.
inline constexpr std::string_view kMarkerText = "RAM CHECKER SAMPLE LOG FORMAT V201";
inline constexpr size_t kMarkerCompare = 29;
inline constexpr size_t kMarkerAt = 20;
inline constexpr std::string_view kRawTitle = "RAM Logger RAW DATA";
inline constexpr std::string_view kCsvTitle = "RAM Logger CSV DATA ";
static_assert(kMarkerText.size() == 34 && kRawTitle.size() + 1 == kMarkerAt && kCsvTitle.size() == kMarkerAt);

// Parameter fields at their offsets in the binary header, most significant
// byte first but for the time offset's halves, which are least significant
// byte first.
namespace off {
inline constexpr size_t kVersion = 0x80;
inline constexpr size_t kSamplePeriod = 0x84;
inline constexpr size_t kSamplesPerBlock = 0x88;
inline constexpr size_t kStartTime = 0x8C;
inline constexpr size_t kChannels = 0x90;
inline constexpr size_t kByteOrder = 0x94;
inline constexpr size_t kValueWidth = 0x98;
inline constexpr size_t kExtended = 0x99;
inline constexpr size_t kOriginLow = 0x9C;
inline constexpr size_t kOriginHigh = 0xA0;
}  // namespace off

// A channel record: address and size code most significant byte first,
// then the symbol, zero-terminated and zero-filled.
namespace channel_off {
inline constexpr size_t kAddress = 0;
inline constexpr size_t kSizeCode = 4;
inline constexpr size_t kSymbol = 8;
inline constexpr size_t kSymbolField = kChannelRecordSize - kSymbol;
}  // namespace channel_off

// A sample record of 16-bit values. The plain one: valid count, three
// words of all ones, five rows of sixteen words, a part of sixteen values
// a channel. The masked one puts the block's mask prefix and sixteen
// running mask words in front.
inline constexpr size_t kGroupSize = 16;
inline constexpr size_t kRowsSize = 160;
inline constexpr size_t kChannelPartSize = 32;
inline constexpr size_t kMaskPrefixSize = 4;
inline constexpr size_t kRunningMaskSize = 32;
inline constexpr size_t kPlainFixed = kGroupSize + kRowsSize;                                 // 176
inline constexpr size_t kMaskedFixed = kMaskPrefixSize + kRunningMaskSize + kPlainFixed;      // 212
static_assert(kPlainFixed == 176 && kMaskedFixed == 212);

// Bytes of one binary record and of one CSV data line (with its CR LF).
// A value width of 1 (32-bit values) is read but never written.
constexpr uint32_t raw_block_size(uint8_t value_width, uint8_t extended, uint32_t channels) {
  if (value_width == 1) return (extended == 1 ? 244u : 208u) + 64u * channels;
  return static_cast<uint32_t>(extended == 1 ? kMaskedFixed : kPlainFixed) + uint32_t{kChannelPartSize} * channels;
}
constexpr uint32_t csv_line_size(uint8_t value_width, uint8_t extended, uint32_t channels) {
  if (value_width == 1) return (extended == 1 ? 44u : 33u) + 9u * channels;
  return (extended == 1 ? 40u : 29u) + 9u * channels;
}

// The CSV log's lines, each ended by CR LF.
inline constexpr std::string_view kCsvEnd = "\r\n";
inline constexpr const char* kCsvParameters = "%02X,%02X,%02X,%02X,%08X,%08X,%08X,%02X,%02X";
// A masked log adds the mask flag and the time offset, high half first.
inline constexpr const char* kCsvParametersMasked = ",%02X,%08X%08X";
inline constexpr const char* kCsvChannel = "%08X,%X,%s";
inline constexpr const char* kCsvSample = "%02X,%04X,%04X,%04X,%04X,%04X";
inline constexpr const char* kCsvSampleMasked = "%02X,%02X,%04X,%02X,%04X,%04X,%04X,%04X,%04X";
inline constexpr const char* kCsvValue = ",%08X";

// File names: the default extensions, the split files of one run
// (title#NN.ext) and the free names a run takes when the set name exists
// (title_NNN.ext).
inline constexpr std::string_view kRawExtension = ".SRL";
inline constexpr std::string_view kCsvExtension = ".CSV";
inline constexpr const char* kSplitName = "%s#%02d%s";
inline constexpr const char* kFreeName = "%s_%03d%s";

}  // namespace ramlog

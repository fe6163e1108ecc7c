/*
 * Converts between a log's stored fields and the values the viewer works with: bounded text, size
 * codes against bit widths, and a channel's opening defaults. The record overload of channel_value
 * picks the channel's slot and hands its 32-bit word to the word overload, which cuts out the
 * channel's own bits.
 */
#include "ramview/model/log/log_types.h"

#include <algorithm>
#include <cstring>

namespace ramview {

// The view points into raw, so it must not outlive the header; strnlen bounds a title that fills
// its area without a terminator.
std::string_view LogHeader::title() const {
  const char* p = reinterpret_cast<const char*>(raw.data());
  return std::string_view(p, strnlen(p, kTitleSize));
}

void ChannelSetting::set_symbol(std::string_view s) {
  const size_t n = std::min(s.size(), kSymbolMax);
  std::memset(symbol, 0, sizeof symbol);
  std::memcpy(symbol, s.data(), n);
  symbol[n] = '\0';
}

void ChannelSetting::set_bit_name(int bit, std::string_view s) {
  if (bit < 0 || bit >= 32) return;
  const size_t n = std::min(s.size(), kBitNameMax);
  std::memset(bit_name[bit], 0, sizeof bit_name[bit]);
  // At most 5 of the 6 bytes are copied, so the zeroed last byte still ends the name.
  std::memcpy(bit_name[bit], s.data(), n);
}

uint32_t bits_from_size_code(uint32_t code) {
  switch (code) {
    case 0: return 8;
    case 1: return 16;
    case 2: return 32;
    default: return 0;
  }
}

uint32_t size_code_of(uint32_t bit_num) {
  switch (bit_num) {
    case 16: return 1;
    case 32: return 2;
    default: return 0;
  }
}

uint32_t max_for_width(uint32_t bit_num) {
  if (bit_num <= 8) return 0xFF;
  if (bit_num <= 16) return 0xFFFF;
  if (bit_num <= 24) return 0xFFFFFF;
  return 0xFFFFFFFFu;
}

ChannelSetting default_channel(int index, uint32_t address, uint32_t size_code, std::string_view symbol) {
  ChannelSetting c;
  c.index = static_cast<uint8_t>(index);
  c.address = address;
  c.bit_num = bits_from_size_code(size_code);
  c.bit_num_show = c.bit_num;
  c.bits = 0xFFFFFFFFu;
  c.mode = 2;
  c.min = 0;
  // An unknown size code gives width 0, which still gets the 8-bit maximum 0xFF.
  c.max = max_for_width(c.bit_num);
  c.Show = index == 0 ? 1 : 0;
  c.set_symbol(symbol);
  return c;
}

uint32_t channel_value(uint32_t w, const ChannelSetting& ch, uint32_t byte_order) {
  if (byte_order == 1) {
    // Byte 0 is the top one: word 0x11223344 at an address ending in 1 shifts by 16 and gives
    // 0x22.
    if (ch.bit_num == 8) return (w >> (8 * (3 - (ch.address & 3)))) & 0xFF;
    if (ch.bit_num == 16) return (ch.address & 2) ? (w & 0xFFFF) : (w >> 16);
    return w;
  }
  if (ch.bit_num == 8) return (ch.address & 1) ? ((w >> 8) & 0xFF) : (w & 0xFF);
  if (ch.bit_num == 16) return (ch.address & 1) ? (((w & 0xFF) << 8) | ((w >> 8) & 0xFF)) : (w & 0xFFFF);
  return w;
}

uint32_t channel_value(const SampleRecord& r, const ChannelSetting& ch, uint32_t byte_order) {
  return channel_value(r.value[ch.index % kMaxChannels], ch, byte_order);
}

}  // namespace ramview

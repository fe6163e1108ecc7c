/*
 * Draws the labels of one channel, either a row for each bit or the top, middle and bottom of its
 * range, and then its current value. The previous and the current sample are both read through
 * channel_value, and a difference between them selects the colour for changed text.
 */
#include "ramview/model/display/channel_info.h"

#include <cstdio>

namespace ramview {

namespace {

// The system's border height, which the labels' rows count in.
constexpr int kBorderHeight = 1;

}  // namespace

void ChannelInfo::value_text(ui::Canvas& c, const ui::Rect& client, const ChannelSetting& ch, uint32_t byte_order,
                             bool no_value) const {
  if (no_value) return;
  const uint32_t prev = channel_value(previous_, ch, byte_order);
  const uint32_t cur = channel_value(current_, ch, byte_order);
  char text[16];
  // Widths of 8 and 16 bits get two and four digits and any other width gets eight, so a 12-bit
  // ABC appears as 0x00000ABC.
  std::snprintf(text, sizeof text, ch.bit_num == 8 ? "0x%02X" : ch.bit_num == 16 ? "0x%04X" : "0x%08X", cur);
  c.text(client.left, client.top + 73, text, ui::kAlignLeft, prev != cur ? kChangedText : kPlainText);
}

void ChannelInfo::paint_bits(ui::Canvas& c, const ui::Rect& client, const ChannelSetting& ch, RowScroll scroll,
                             uint32_t byte_order, bool no_value, bool printing) const {
  const int r = printing ? 125 : 10;
  const int t = printing ? 25 : 5;
  const int h = printing ? 25 : 10;
  const uint32_t prev = channel_value(previous_, ch, byte_order);
  const uint32_t cur = channel_value(current_, ch, byte_order);
  c.set_pen(kPlainText, 1);
  int skip = scroll.skipped();
  int j = 0;
  const uint32_t bits = ch.bit_num < 32 ? ch.bit_num : 32;
  for (uint32_t i = 0; i < bits; ++i) {
    // The filter comes before the scroll count, so scrolling counts only rows that pass the
    // filter.
    if (filter_ && !((ch.bits >> i) & 1)) continue;
    if (skip > 0) {
      --skip;
      continue;
    }
    // Rows go upwards from the bottom, 2 * r apart: on screen, with a bottom of 200, the first is
    // at 182 and the next at 162. j counts drawn rows only, so bits left out leave no gap.
    const int y = client.bottom + 2 * kBorderHeight - 2 * r * (j + 1);
    ++j;
    c.move_to(client.right, y);
    c.line_to(client.right - t, y);
    char text[32];
    const unsigned bit = (cur >> i) & 1;
    if (no_value)
      std::snprintf(text, sizeof text, "Bit%u  ", i);
    else if (ch.bit_name[i][0] != '\0')
      std::snprintf(text, sizeof text, "%s %u", ch.bit_name[i], bit);
    else
      std::snprintf(text, sizeof text, "Bit%u %u", i, bit);
    // A bit is marked by its own change: from 5 to 4 only bit 0 counts as changed.
    const bool changed = !no_value && (((prev ^ cur) >> i) & 1);
    c.text(client.right - t, y - h / 2, text, ui::kAlignRight, changed ? kChangedText : kPlainText);
  }
  value_text(c, client, ch, byte_order, no_value);
}

void ChannelInfo::paint_range(ui::Canvas& c, const ui::Rect& client, const ChannelSetting& ch, uint32_t byte_order,
                              bool no_value) const {
  char text[16];
  const int x = client.right - 1;
  std::snprintf(text, sizeof text, "%08X-", ch.max);
  c.text(x, client.top, text, ui::kAlignRight, kPlainText);
  // Half the difference is added to the minimum because the sum of both limits could overflow 32
  // bits. For 0 and FF the middle is 7F.
  std::snprintf(text, sizeof text, "%08X-", ch.min + ((ch.max - ch.min) >> 1));
  c.text(x, (client.bottom - client.top) / 2 - 6, text, ui::kAlignRight, kPlainText);
  std::snprintf(text, sizeof text, "%08X-", ch.min);
  c.text(x, client.bottom, text, ui::kAlignRight | ui::kAlignBottom, kPlainText);
  value_text(c, client, ch, byte_order, no_value);
}

}  // namespace ramview

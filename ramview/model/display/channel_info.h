// The column at a channel pane's left: the bit labels beside the rows of
// a bit display or the scale of a value display, and the channel's value
// at the cursor, red where it changed from the sample before.
#pragma once

#include <cstdint>

#include "common/ui/model/canvas.h"
#include "ramview/model/display/graph.h"
#include "ramview/model/log/log_types.h"

namespace ramview {

inline constexpr ui::Colorref kChangedText = 0x0000FF;
inline constexpr ui::Colorref kPlainText = 0x000000;

class ChannelInfo {
 public:
  void set_values(uint32_t previous, uint32_t current) {
    previous_ = previous;
    current_ = current;
  }
  void set_filter(bool on) { filter_ = on; }
  uint32_t previous() const { return previous_; }
  uint32_t current() const { return current_; }

  // client is the window's own rectangle.
  void paint_bits(ui::Canvas& c, const ui::Rect& client, const ChannelSetting& ch, RowScroll scroll,
                  uint32_t byte_order, bool no_value, bool printing) const;
  void paint_range(ui::Canvas& c, const ui::Rect& client, const ChannelSetting& ch, uint32_t byte_order,
                   bool no_value) const;

 private:
  void value_text(ui::Canvas& c, const ui::Rect& client, const ChannelSetting& ch, uint32_t byte_order,
                  bool no_value) const;
  uint32_t previous_ = 0;
  uint32_t current_ = 0;
  bool filter_ = false;
};

}  // namespace ramview

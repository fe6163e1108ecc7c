// The drawing of one channel over the visible samples: bit waveforms, a
// value curve or both, with the grid and the column marks (data lost,
// trigger, CPU stop, no data), on screen or for the printer; and the
// sample under a pixel column.
#pragma once

#include <array>
#include <cstdint>

#include "common/ui/model/canvas.h"
#include "ramview/model/log/log_document.h"
#include "ramview/model/settings/colours.h"
#include "ramview/model/settings/viewer_flags.h"

namespace ramview {

// The graph's scale on screen and on paper.
struct GraphScale {
  int base;    // pixels per sample at zoom 1
  int row;     // half the pitch of the bit rows
  int high;    // height of a bit's level 1
  int margin;  // above and below the value curve
  int pen;     // width of the pens but the grid's
};
inline constexpr GraphScale kScreenScale{20, 10, 10, 8, 1};
inline constexpr GraphScale kPrintScale{100, 125, 25, 40, 5};
inline const GraphScale& graph_scale(bool printing) { return printing ? kPrintScale : kScreenScale; }

// The pane's row scroll bar as the graph reads it.
struct RowScroll {
  int max = 0;
  int pos = 0;
  int skipped() const { return max - pos > 0 ? max - pos : 0; }
};

class GraphControl {
 public:
  void set_view(const ChannelSetting* channel, double zoom, int64_t first, int64_t last, bool filter);
  void set_colours(const ColourTable& colours) { colours_ = colours; }

  // The pane's client rectangle of the drawing area (left and top 0) and
  // the width of its information window. Return 0, or -1 when a block
  // cannot be read.
  int draw(ui::Canvas& canvas, const ui::Rect& client, int info_width, RowScroll scroll, LogDocument& doc,
           const ViewerFlags& flags);
  int64_t hit_test(int x, bool printing) const;

  double zoom() const { return zoom_; }
  int64_t first() const { return first_; }
  int64_t last() const { return last_; }
  const ChannelSetting* channel() const { return channel_; }
  // The x of each record of the block last drawn.
  const std::array<int, 16>& column_x() const { return column_x_; }

 private:
  struct BitState {
    int level = 0;
    int y = 0;
  };
  struct Pass;
  void column_marks(ui::Canvas& c, const Pass& p, const SampleRecord& r, int j, int x) const;
  void stop_marks(ui::Canvas& c, const Pass& p, const SampleBlock& blk, int e, bool& carried) const;
  void bit_waveforms(ui::Canvas& c, Pass& p, const uint32_t* values, int e, int n);
  void value_curve(ui::Canvas& c, Pass& p, const uint32_t* values, int e, int n);

  const ChannelSetting* channel_ = nullptr;
  double zoom_ = 1.0;
  int64_t first_ = 0;
  int64_t last_ = 0;
  bool filter_ = false;
  ColourTable colours_ = default_colours();
  std::array<BitState, 32> bits_{};
  std::array<int, 16> column_x_{};
};

// The zoom as one of 1, 1/2 ... 1/128 and its exponent.
int zoom_exponent(double zoom);

}  // namespace ramview

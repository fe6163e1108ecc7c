/*
 * Paints one channel in a single pass over the log's blocks and maps a pixel back to a sample.
 * set_view comes first, since it fixes the channel, the zoom and the first sample. draw then works
 * out the geometry and handles a block in layers: grid and column marks, bit waveforms, value
 * curve, and last the stop marks that cover them. column_x_ is filled before the helpers read it.
 * Pass carries the geometry and the curve's last point from block to block, and bits_ does so for
 * the bit lines.
 */
#include "ramview/model/display/graph.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace ramview {

namespace {

// Coordinates stay within half of int's range, so a column width can still be added to them
// without overflow.
int clamp_int(int64_t v) {
  if (v > 0x3FFFFFFF) return 0x3FFFFFFF;
  if (v < -0x3FFFFFFF) return -0x3FFFFFFF;
  return static_cast<int>(v);
}

}  // namespace

// Finds the smallest k from 0 to 7 with zoom at least 0.75 / 2^k, so a slightly inexact zoom still
// lands on its level: 0.3 fails 0.75 and 0.375, passes 0.1875 and gives 2, that is 1/4. Zero and
// negative values run through to 7, so callers test the range themselves.
int zoom_exponent(double zoom) {
  int k = 0;
  while (k < 7 && zoom < 1.0 / (1 << k) * 0.75) ++k;
  return k;
}

// The numbers of one drawing call.
struct GraphControl::Pass {
  int left = 0, right = 0, top = 0, bottom = 0;
  double p = 20;   // pixels per sample
  // 0 once a sample is narrower than a pixel, as on screen at zoom 1/32 (20/32); the fills treat
  // that case apart.
  int w = 20;      // trunc(p)
  GraphScale scale = kScreenScale;
  uint32_t byte_order = 0;
  int mode = 0;
  bool printing = false;
  int lost_mode = 0;
  bool first_block = true;
  // Whether the block before had 16 valid records; if not, lines are not joined to it.
  bool prev_full = false;
  int first_col = 1;
  struct Row {
    int bit;
    int y0;
  };
  std::vector<Row> rows;
  // The value curve.
  double f = 0;
  int64_t yb = 0;
  int64_t min_offset = 0;
  int curve_x = 0, curve_y = 0;
};

// The channel is held by pointer, so the setting must outlive the drawing.
void GraphControl::set_view(const ChannelSetting* channel, double zoom, int64_t first, int64_t last, bool filter) {
  channel_ = channel;
  // Only the zoom levels the view makes are drawn; anything else (a
  // negative or absurd zoom from a damaged profile) is drawn at 1.
  zoom_ = zoom > 0 && zoom <= 1 ? 1.0 / (1 << zoom_exponent(zoom)) : 1.0;
  first_ = first;
  last_ = last;
  filter_ = filter;
  bits_ = {};
}

// x = 0 stands for first_. At zoom 1/4 on screen a sample is 5 pixels wide, so x = 52 gives first_
// + 10. The result is not limited to the end of the log.
int64_t GraphControl::hit_test(int x, bool printing) const {
  const double per = graph_scale(printing).base * zoom_;
  return first_ + static_cast<int64_t>(std::trunc(x / per));
}

void GraphControl::column_marks(ui::Canvas& c, const Pass& p, const SampleRecord& r, int j, int x) const {
  // In lost mode 1 the band starts at the record's grid line, otherwise it ends there: with w = 20
  // and x = 100 its edges are 100 and 120, or 81 and 101.
  const int a = p.lost_mode == 1 ? x : x - p.w + 1;
  if (p.lost_mode != 1 && a < p.left + 1) return;
  const uint32_t n = r.valid_count;
  // Records past the valid count are lost whatever the channel; before it, the channel's own bit
  // in lost decides.
  const bool lost = (n != 16 && static_cast<uint32_t>(j) >= n) || ((r.lost >> (channel_->index & 15)) & 1);
  if (lost) c.fill_rect({a, 0, a + (p.w == 0 ? 1 : p.w), p.bottom}, colours_[colour::kLost]);
  if (r.event != 0) {
    c.set_pen(colours_[colour::kTrigger], p.scale.pen);
    c.move_to(x, 0);
    c.line_to(x, p.bottom);
    // The caller sets the grid pen once for the whole block, so it has to be put back for the next
    // column.
    c.set_pen(colours_[colour::kGrid], 1);
  }
}

// Outside mode 2 a stop also blanks the record after it: with a stop at record 5 alone, 5 sets
// carried, 6 is painted and clears it, and 7 is tested normally. carried belongs to the caller, so
// a stop in record 15 reaches into the next block.
void GraphControl::stop_marks(ui::Canvas& c, const Pass& p, const SampleBlock& blk, int e, bool& carried) const {
  const uint32_t back = colours_[colour::kBack];
  auto bands = [&](int x, uint32_t first) {
    if (p.w == 0) {
      c.fill_rect({x - 1, 0, x, p.bottom}, first);
      c.fill_rect({x + 2, 0, x + 3, p.bottom}, back);
    } else {
      c.fill_rect({x - p.w - 1, 0, x + 1, p.bottom}, first);
      c.fill_rect({x + 1, 0, x + p.w, p.bottom}, back);
    }
  };
  for (int j = e; j < kSamplesPerBlock; ++j) {
    const SampleRecord& r = blk[j];
    const int x = column_x_[j];
    const bool has_data = (r.valid_channels >> (channel_->index & 15)) & 1;
    const bool shown = x - p.w + 1 >= p.left + 1;
    if (p.mode != 2) {
      if (r.cpu_stop != 0 || carried) {
        if (shown) bands(x, colours_[colour::kStop]);
        carried = r.cpu_stop != 0;
        continue;
      }
    } else if (r.cpu_stop != 0) {
      if (shown) bands(x, colours_[colour::kStop]);
      continue;
    }
    if (!has_data && shown) bands(x, back);
  }
}

void GraphControl::bit_waveforms(ui::Canvas& c, Pass& p, const uint32_t* values, int e, int n) {
  const int d = p.scale.high;
  for (const Pass::Row& row : p.rows) {
    BitState& st = bits_[row.bit];
    c.set_pen(colours_[colour::kBit0 + row.bit], p.scale.pen);
    // A stored y of 0 means the bit has no line yet in this draw.
    int y = st.y != 0 ? st.y : row.y0;
    int stored = y;
    c.move_to(column_x_[e], y);
    int last_x = column_x_[e];
    for (int j = e; j < kSamplesPerBlock && j < n; ++j) {
      const int x = column_x_[j];
      const int level = static_cast<int>((values[j] >> row.bit) & 1);
      if (!p.first_block && j == e) {
        // After a full block the level is drawn back over the gap between the blocks. After a
        // partial one the bit restarts at level 0 on its base row, so no line bridges the missing
        // records.
        if (p.prev_full) {
          c.line_to(x - p.w - 2, y);
          c.move_to(x, y);
        } else {
          st.level = 0;
          y = stored = row.y0;
          c.move_to(x, row.y0);
        }
      }
      int next = y;
      // y moves only with a change of level, so st.level and st.y must be updated together or the
      // line drifts off its row.
      if (level != st.level) next = level ? y - d : y + d;
      const bool first_record = p.first_block && j == e;
      if (level && !st.level && x == p.first_col) {
        // A level that is high from the first column has no rising edge.
        c.move_to(x, next);
      } else if (first_record) {
        if (next != y) {
          c.move_to(x, row.y0);
          c.line_to(x, next);
        }
      } else if (next != stored) {
        c.line_to(x, stored);
        c.line_to(x, next);
      }
      y = stored = next;
      st.level = level;
      last_x = x;
    }
    c.line_to(last_x, y);
    st.y = y;
  }
}

// The channel's minimum lands on yb and greater values rise from it. With min 100, max 300 and a
// height of 200, f is 1 and the value 150 lies at yb - 150 + 100, 50 pixels up.
void GraphControl::value_curve(ui::Canvas& c, Pass& p, const uint32_t* values, int e, int n) {
  auto y_of = [&](uint32_t v) { return clamp_int(p.yb - static_cast<int64_t>(std::trunc(v * p.f)) + p.min_offset); };
  c.set_pen(colours_[colour::kValue], p.scale.pen);
  const int y_e = y_of(values[e]);
  if (p.first_block) {
    c.move_to(p.mode == 1 ? p.left + 1 : p.left, y_e);
  } else if (!p.prev_full) {
    c.move_to(column_x_[e], y_e);
  } else {
    // The curve goes on from its own last point (the waveforms of mode 2
    // moved the pen).
    c.move_to(p.curve_x, p.curve_y);
  }
  for (int j = e; j < kSamplesPerBlock && j < n; ++j) {
    p.curve_x = column_x_[j];
    p.curve_y = y_of(values[j]);
    c.line_to(p.curve_x, p.curve_y);
  }
}

int GraphControl::draw(ui::Canvas& canvas, const ui::Rect& client, int info_width, RowScroll scroll, LogDocument& doc,
                       const ViewerFlags& flags) {
  if (channel_ == nullptr) return 0;
  Pass p;
  p.printing = flags.printing;
  p.scale = graph_scale(p.printing);
  p.mode = channel_->mode == 0 || channel_->mode == 1 ? channel_->mode : 2;
  p.byte_order = doc.byte_order();
  p.lost_mode = flags.lost_view_mode == 1 ? 1 : 0;
  p.p = p.scale.base * zoom_;
  p.w = static_cast<int>(std::trunc(p.p));
  const bool labels = p.printing && p.mode == 2;
  p.left = client.left + info_width + (labels ? 150 : 0);
  p.top = client.top;
  if (p.printing) {
    // Ten times the client's width from the same left edge: 0 to 300 with info_width 60 gives
    // 3060.
    p.right = 10 * client.right - 9 * client.left + info_width;
    p.bottom = 10 * client.bottom - 9 * client.top - (labels ? 50 : 1);
  } else {
    p.right = client.right + info_width;
    p.bottom = client.bottom - 1;
  }
  p.first_col = p.left + 1;
  canvas.fill_rect({p.left, p.top, p.right, p.bottom}, colours_[colour::kBack]);

  if (p.mode != 1) {
    int skip = scroll.skipped();
    int row = 0;
    const uint32_t bit_count = channel_->bit_num < 32 ? channel_->bit_num : 32;
    for (uint32_t i = 0; i < bit_count; ++i) {
      if (filter_ && !((channel_->bits >> i) & 1)) continue;
      // Rows are skipped after the filter, so the scroll position counts visible rows, not bits.
      if (skip > 0) {
        --skip;
        continue;
      }
      // Rows stack upwards: on screen with bottom 199 the first three lie at 179, 159 and 139.
      p.rows.push_back({static_cast<int>(i), p.bottom - 2 * p.scale.row * (row + 1)});
      ++row;
    }
  }
  if (p.mode != 0) {
    uint32_t range = channel_->max - channel_->min;
    // Equal limits would otherwise divide by zero.
    if (range == 0) range = 1;
    const int64_t height = static_cast<int64_t>(p.bottom) - p.top - 2 * p.scale.margin;
    p.f = static_cast<double>(height) / range;
    p.yb = p.bottom - p.scale.margin;
    p.min_offset = static_cast<int64_t>(std::trunc(channel_->min * p.f));
  }
  if (labels) {
    char text[64];
    std::snprintf(text, sizeof text, "%d ms", static_cast<int32_t>(static_cast<uint32_t>(first_)));
    canvas.text(0, p.bottom + 20, text, ui::kAlignLeft, 0);
    canvas.text(p.left, p.bottom + 20, "+0", ui::kAlignLeft, 0);
    std::snprintf(text, sizeof text, "ch%d : %08x", channel_->index, channel_->address);
    canvas.text(p.left, p.bottom + 100, text, ui::kAlignLeft, 0);
    for (const Pass::Row& r : p.rows) {
      std::snprintf(text, sizeof text, "bit%d 0", r.bit);
      canvas.text(0, r.y0, text, ui::kAlignLeft, 0);
      canvas.set_pen(colours_[colour::kGrid], 1);
      canvas.move_to(p.left - 50, r.y0);
      canvas.line_to(p.left, r.y0);
    }
  }

  // Keeps grid lines one base width apart at the lower zooms: at 1/4 on screen, 4 columns of 5
  // pixels.
  const int step = 1 << zoom_exponent(zoom_);
  SampleBlock blk;
  int64_t s = first_;
  int64_t col = 0;
  bool carried = false;
  int result = 0;
  while (s <= doc.last_sample()) {
    const int e = doc.get_block(s, blk, true);
    if (e < 0) {
      result = -1;
      break;
    }
    const uint32_t valid = blk[e].valid_count;
    const int n = valid > 16 ? 16 : static_cast<int>(valid);
    canvas.set_pen(colours_[colour::kGrid], 1);
    for (int j = e; j < kSamplesPerBlock; ++j, ++col) {
      // Multiplying by the exact width keeps rounding from adding up: at 0.625 pixels, columns 0
      // to 4 get offsets 0, 0, 1, 1, 2.
      const int x = clamp_int(p.left + 1 + static_cast<int64_t>(std::trunc(col * p.p)));
      column_x_[j] = x;
      if (col % step == 0) {
        canvas.move_to(x, 0);
        canvas.line_to(x, p.bottom);
      }
      if (labels) {
        const int64_t sample = s - e + j;
        canvas.fill_rect({x, p.bottom, x + 1, p.bottom + (sample % 10 == 0 ? 40 : 20)}, colours_[colour::kBack]);
      }
      column_marks(canvas, p, blk[j], j, x);
    }
    // A value count beyond 16 in a damaged block counts as a full block.
    const int drawn = valid >= 16 ? 16 : n;
    // Each record's value once, not once a bit: 2.74 to 2.02 G instructions
    // for ten redraws of 16 panes at zoom 1/128.
    uint32_t values[kSamplesPerBlock];
    for (int j = e; j < kSamplesPerBlock; ++j) values[j] = channel_value(blk[j], *channel_, p.byte_order);
    if (p.mode != 1) bit_waveforms(canvas, p, values, e, drawn);
    if (p.mode != 0) value_curve(canvas, p, values, e, drawn);
    stop_marks(canvas, p, blk, e, carried);
    p.first_block = false;
    p.prev_full = valid == 16;
    // e is where s lies in its block, so entering at 5 uses 11 records and the next round starts
    // on a block boundary.
    s += kSamplesPerBlock - e;
    if (column_x_[15] >= p.right) break;
  }
  canvas.set_pen(colours_[colour::kGrid], 1);
  // A failed read also comes through here, so the next draw starts from the base rows either way.
  bits_ = {};
  return result;
}

}  // namespace ramview

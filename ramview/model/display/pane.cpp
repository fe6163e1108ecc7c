/*
 * Turns the view's zoom, sample range and cursor into what one channel pane shows: a scroll range
 * over the bit rows, a cursor column and the values before and at the cursor. A new view goes
 * first to the graph, then to the row range, and last to the cursor, which reads range and zoom
 * back from the graph. Scroll and wheel input pass through one clamp and report whether the rows
 * moved, and painting uses the resulting position.
 */
#include "ramview/model/display/pane.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace ramview {

PaneModel::PaneModel(ChannelSetting* channel) : channel_(channel) {
  graph_.set_view(channel, 1.0, 0, 0, false);
  setup_rows(0, static_cast<int>(channel->bit_num), true, false);
}

std::string PaneModel::caption() const {
  char text[200];
  if (channel_->symbol[0] != '\0')
    std::snprintf(text, sizeof text, "Ch%d\n[%s]\n0x%08X", channel_->index, channel_->symbol, channel_->address);
  else
    std::snprintf(text, sizeof text, "Ch%d\n0x%08X", channel_->index, channel_->address);
  return text;
}

// The inner max keeps the upper bound from falling below the lower one, which std::clamp requires;
// with min 7 and max 0 the position becomes 7.
void PaneModel::set_pos(int pos) { rows_.pos = std::clamp(pos, rows_.min, std::max(rows_.min, rows_.max)); }

// A row takes 20 units on screen and 250 in print, and one row more than the channel's bits is
// counted: 16 bits on screen need 17 * 20 = 340. In mode 1 min equals max, so the rows cannot
// scroll.
void PaneModel::setup_rows(int a, int b, bool set_position, bool printing) {
  const int r2 = 2 * (printing ? 125 : 10);
  const int h = area_height_;
  page_rows_ = static_cast<uint8_t>(h / r2 - 1);
  const int rows_height = (static_cast<int>(channel_->bit_num) + 1) * r2;
  rows_.min = channel_->mode == 1 ? b : a;
  rows_.max = b;
  rows_.page = h / rows_height + 1;
  if (set_position) rows_.pos = b;
  set_pos(rows_.pos);
}

void PaneModel::set_geometry(int area_left, int area_width, int area_height) {
  area_left_ = area_left;
  area_width_ = area_width;
  area_height_ = area_height;
  graph_left_ = area_left + 1;
}

void PaneModel::set_view(double zoom, int64_t first, int64_t cursor, int64_t last, bool filter, LogDocument& doc,
                         const ViewerFlags& flags) {
  graph_.set_view(channel_, zoom, first, last, filter);
  info_.set_filter(filter);
  filter_ = filter;
  const int n = static_cast<int>(filter ? channel_->bit_num_show : channel_->bit_num);
  const int r2 = 2 * (flags.printing ? 125 : 10);
  const int rows_height = (n + 1) * r2;
  // Rows that fit need no scrolling and get the range 0 to 0. Otherwise, 16 bits in a height of
  // 200 give 16 - 10 + 1 = 7 as the highest position.
  if (area_height_ > rows_height)
    setup_rows(0, 0, false, flags.printing);
  else
    setup_rows(0, n - area_height_ / r2 + 1, false, flags.printing);
  set_cursor(cursor, doc, flags);
}

void PaneModel::set_cursor(int64_t s, LogDocument& doc, const ViewerFlags& flags) {
  // A cursor outside the visible samples hides the line and leaves the last values and no_value_
  // as they were.
  if (s < graph_.first() || s > graph_.last()) {
    cursor_x_ = -1;
    return;
  }
  const int b = graph_scale(flags.printing).base;
  cursor_x_ = static_cast<int>(std::trunc(graph_.zoom() * static_cast<double>(s - graph_.first()) * b)) + graph_left_;
  SampleBlock buf;
  const int e = doc.get_block(s, buf, true);
  if (e < 0) {
    no_value_ = true;
    return;
  }
  const uint32_t n = buf[0].valid_count;
  const int index = channel_->index & 15;
  // A value needs a full block or an index below its valid count, a CPU not marked as stopped, and
  // the channel's bit in the mask.
  no_value_ = !((n == 16 || static_cast<uint32_t>(e) < n) && buf[e].cpu_stop != 1 && ((buf[e].valid_channels >> index) & 1));
  const uint32_t current = buf[e].value[index];
  uint32_t previous = current;
  if (e > 0) {
    previous = buf[e - 1].value[index];
  } else {
    // The first record of a block has its predecessor in the block before, so buf is loaded again;
    // current is already copied out. For sample 0, get_block(-1) returns 0 without touching buf,
    // so previous equals current.
    const int p = doc.get_block(s - 1, buf, true);
    if (p >= 0 && (buf[0].valid_count == 16 || static_cast<uint32_t>(p) < buf[0].valid_count))
      previous = buf[p].value[index];
  }
  info_.set_values(previous, current);
}

int64_t PaneModel::click(int x, const ViewerFlags& flags) const {
  const int64_t s = graph_.hit_test(x - graph_left_, flags.printing);
  return std::clamp(s, graph_.first(), std::max(graph_.first(), graph_.last()));
}

bool PaneModel::vscroll(ScrollCode code, int thumb) {
  const int before = rows_.pos;
  int pos = rows_.pos;
  const int bit_num = static_cast<int>(channel_->bit_num);
  switch (code) {
    case ScrollCode::kLineUp:
      if (pos > 0) --pos;
      break;
    case ScrollCode::kLineDown:
      if (pos < bit_num) ++pos;
      break;
    case ScrollCode::kPageUp:
      pos -= page_rows_;
      if (pos <= 0) pos = rows_.min;
      break;
    case ScrollCode::kPageDown:
      pos += page_rows_;
      if (pos >= bit_num) pos = rows_.max;
      break;
    case ScrollCode::kTop: pos = 0; break;
    case ScrollCode::kBottom: pos = bit_num; break;
    case ScrollCode::kThumbPosition:
    // A thumb move is only remembered; the rows follow when kEndScroll comes right after it, which
    // last_code_ tells.
    case ScrollCode::kThumbTrack: thumb_ = thumb; break;
    case ScrollCode::kEndScroll:
      if (last_code_ == ScrollCode::kThumbPosition || last_code_ == ScrollCode::kThumbTrack) pos = thumb_;
      break;
  }
  last_code_ = code;
  set_pos(pos);
  return rows_.pos != before;
}

bool PaneModel::wheel(int delta, int lines) {
  if (lines > 100) lines = 3;
  if (lines <= 0 || delta == 0) return false;
  const int before = rows_.pos;
  set_pos(delta > 0 ? rows_.pos - lines : rows_.pos + lines);
  return rows_.pos != before;
}

int PaneModel::paint(ui::Canvas& info, const ui::Rect& info_client, ui::Canvas& graph, LogDocument& doc,
                     const ViewerFlags& flags, const ColourTable& colours) {
  paint_info(info, info_client, doc, flags);
  return paint_graph(graph, doc, flags, colours);
}

void PaneModel::paint_info(ui::Canvas& info, const ui::Rect& info_client, LogDocument& doc, const ViewerFlags& flags) {
  const RowScroll scroll{rows_.max, rows_.pos};
  if (channel_->mode == 1)
    info_.paint_range(info, info_client, *channel_, doc.byte_order(), no_value_);
  else
    info_.paint_bits(info, info_client, *channel_, scroll, doc.byte_order(), no_value_, flags.printing);
}

int PaneModel::paint_graph(ui::Canvas& graph, LogDocument& doc, const ViewerFlags& flags, const ColourTable& colours) {
  graph_.set_colours(colours);
  const RowScroll scroll{rows_.max, rows_.pos};
  const ui::Rect client{0, 0, area_width_, area_height_};
  return graph_.draw(graph, client, area_left_, scroll, doc, flags);
}

}  // namespace ramview

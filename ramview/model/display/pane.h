// One channel pane: its caption, the cursor's value for the information
// window, the row scroll bar over the bit rows, and the sample a click
// lands on. Its drawing is the graph's and the information window's.
#pragma once

#include <cstdint>
#include <string>

#include "ramview/model/display/channel_info.h"
#include "ramview/model/display/graph.h"

namespace ramview {

struct ScrollBarState {
  int min = 0;
  int max = 0;
  int page = 0;
  int pos = 0;
};

enum class ScrollCode { kLineUp, kLineDown, kPageUp, kPageDown, kThumbPosition, kThumbTrack, kTop, kBottom, kEndScroll };

class PaneModel {
 public:
  explicit PaneModel(ChannelSetting* channel);

  ChannelSetting* channel() const { return channel_; }
  std::string caption() const;

  // The drawing area's size and where it begins (the information
  // window's width).
  void set_geometry(int area_left, int area_width, int area_height);
  void set_view(double zoom, int64_t first, int64_t cursor, int64_t last, bool filter, LogDocument& doc,
                const ViewerFlags& flags);
  void set_cursor(int64_t sample, LogDocument& doc, const ViewerFlags& flags);
  // The sample under a click at pane x (limited to the visible samples).
  int64_t click(int x, const ViewerFlags& flags) const;
  // True when the rows moved.
  bool vscroll(ScrollCode code, int thumb);
  bool wheel(int delta, int lines);

  // Paints the pane: the information window, then the graph. 0 or -1.
  int paint(ui::Canvas& info, const ui::Rect& info_client, ui::Canvas& graph, LogDocument& doc,
            const ViewerFlags& flags, const ColourTable& colours);
  void paint_info(ui::Canvas& info, const ui::Rect& info_client, LogDocument& doc, const ViewerFlags& flags);
  int paint_graph(ui::Canvas& graph, LogDocument& doc, const ViewerFlags& flags, const ColourTable& colours);

  const ScrollBarState& rows() const { return rows_; }
  int cursor_x() const { return cursor_x_; }  // -1 when hidden
  bool no_value() const { return no_value_; }
  GraphControl& graph() { return graph_; }
  ChannelInfo& info() { return info_; }
  int graph_left() const { return graph_left_; }
  int area_width() const { return area_width_; }
  int area_height() const { return area_height_; }
  int64_t first() const { return graph_.first(); }
  int64_t last() const { return graph_.last(); }

 private:
  void setup_rows(int a, int b, bool set_position, bool printing);
  void set_pos(int pos);

  ChannelSetting* channel_;
  GraphControl graph_;
  ChannelInfo info_;
  ScrollBarState rows_;
  int graph_left_ = 1;
  int area_left_ = 0;
  int area_width_ = 0;
  int area_height_ = 0;
  int page_rows_ = 0;
  ScrollCode last_code_ = ScrollCode::kEndScroll;
  int thumb_ = 0;
  bool no_value_ = true;
  int cursor_x_ = -1;
  bool filter_ = false;
};

}  // namespace ramview

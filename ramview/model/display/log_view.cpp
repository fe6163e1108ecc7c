/*
 * Keeps a visible range of samples, a cursor and a zoom, and turns keys, scroll requests, zooming
 * and searches into changes of them. The handlers share one path: change start_ or end_, let the
 * strip fit the range from that side, then call update_panes, which hands the result to the panes
 * and asks the host for a redraw. on_initial_update makes the strip when the document has
 * channels; without it, fitting and pane updates do nothing. layout creates the panes, so it has
 * to run before a refit can reach them.
 */
#include "ramview/model/display/log_view.h"

#include <algorithm>
#include <cmath>

#include "common/ui/model/prompts.h"
#include "ramview/model/dialogs/find_dialog.h"
#include "ramview/model/ids.h"
#include "ramview/model/resources.h"

namespace ramview {

LogView::LogView(LogDocument& doc, ViewerFlags& flags, const ColourTable& colours, ViewHost& host)
    : doc_(doc), flags_(flags), colours_(colours), host_(host) {
  doc_.add_view(this);
  doc_.set_display_link(this);
  register_commands();
}

LogView::~LogView() {
  // doc_ is touched only while the base view still has a document.
  if (ui::View::document() != nullptr) doc_.set_display_link(nullptr);
}

// The handlers capture this, and the state callbacks read the current zoom, filter and channel
// count whenever they are asked.
void LogView::register_commands() {
  auto channels = [this](ui::CommandState& s) { s.enabled = has_channels(); };
  on_command(ids::kChannel, [this] { channel_dialog(); }, channels);
  on_command(ids::kBitFilter, [this] { toggle_filter(); }, [this](ui::CommandState& s) {
    s.enabled = has_channels();
    s.checked = filter_ != 0;
  });
  on_command(ids::kZoomIn, [this] { zoom_in(); }, [this](ui::CommandState& s) { s.enabled = has_channels() && zoom_ < 1.0; });
  // The limit 0.01 lies between the last two levels: 1/64 (0.0156) may still be halved, 1/128
  // (0.0078) may not.
  on_command(ids::kZoomOut, [this] { zoom_out(); }, [this](ui::CommandState& s) { s.enabled = has_channels() && zoom_ > 0.01; });
  on_command(ids::kSearch, [this] { search_dialog(); }, channels);
  for (int id : {ids::kForwardSearch, ids::kBackwardSearch, ids::kPrevTrigger, ids::kNextTrigger, ids::kPrevLost,
                 ids::kNextLost, ids::kPrevLostAll, ids::kNextLostAll})
    on_command(id, [this, id] { quick_search(id); }, channels);
  for (int id : {ids::kPrint, ids::kPrintDirect, ids::kPrintPreview}) on_command(id, [this] { host_.print(); }, channels);
}

ViewDisplay LogView::display() const { return {cursor_, start_, end_, zoom_, filter_}; }

void LogView::apply_display(const ViewDisplay& d) {
  cursor_ = d.cursor;
  start_ = d.start;
  end_ = d.end;
  // A stored zoom is snapped to one of the eight levels; a value outside 0 to 1 becomes 1. Nothing
  // is refitted here, so the caller has to see to an update.
  zoom_ = d.zoom > 0 && d.zoom <= 1 ? 1.0 / (1 << zoom_exponent(d.zoom)) : 1.0;
  filter_ = d.filter != 0 ? 1 : 0;
}

void LogView::reset_display() {
  cursor_ = 0;
  start_ = 0;
  zoom_ = 1.0;
  filter_ = 0;
  if (strip_) refit();
}

void LogView::on_update(ui::View*, int) {
  if (strip_) refit();
}

void LogView::destroy_panes() {
  for (Slot& s : slots_) s = Slot{};
  // -1 matches no sample number from 0 up, so the next update_panes takes the full branch.
  drawn_first_ = -1;
}

// Starts over from nothing, so it can run again for another log. Without channels the host still
// hears of the change, so that it can drop the old widgets. Otherwise layout has to come before
// refit, which gives the panes their range.
void LogView::on_initial_update() {
  destroy_panes();
  strip_.reset();
  if (!has_channels()) {
    host_.panes_changed();
    return;
  }
  strip_ = std::make_unique<TimeStrip>();
  strip_->set_size(metrics_.width - metrics_.info_width, metrics_.scroll_width);
  strip_->set_sample_period(doc_.header().sample_period);
  strip_->set_start_offset(start_offset());
  strip_->create(doc_.first_sample(), doc_.sample_count(), doc_.header(), flags_);
  host_.status(doc_.header().sample_period, doc_.sample_count());
  layout();
  refit();
}

void LogView::set_metrics(const Metrics& m) {
  metrics_ = m;
  if (strip_) {
    strip_->set_size(m.width - m.info_width, m.scroll_width);
    layout();
    refit();
  }
}

int LogView::pane_count() const {
  int n = 0;
  for (const Slot& s : slots_) n += s.pane ? 1 : 0;
  return n;
}

ui::Rect LogView::strip_rect() const {
  return {0, metrics_.height - metrics_.strip_height, metrics_.width, metrics_.height};
}

// count replaces the number of shown channels only in the height calculation; which panes exist
// depends on Show. For three panes with height 600, strip 40 and gap 2, h is (600 - 6 - 40) / 3 =
// 184 and the tops are 0, 186 and 372.
void LogView::layout(int count) {
  std::vector<ChannelSetting>& table = doc_.channels();
  int n = count;
  if (n < 0) {
    n = 0;
    for (const ChannelSetting& c : table) n += c.Show != 0 ? 1 : 0;
  }
  // The slots keep each channel's pane; the shown channels take them in
  // their display order, and a channel no longer shown loses its pane.
  std::array<Slot, kMaxChannels> old;
  // Panes not claimed back from old live until this function returns, so they still exist while
  // the host handles panes_changed.
  std::swap(old, slots_);
  const int h = n > 0 ? (metrics_.height - metrics_.gap * n - metrics_.strip_height) / n : 0;
  int placed = 0;
  int top = 0;
  for (int position = 1; position <= kMaxChannels && placed < kMaxChannels; ++position) {
    // Show is a position counted from 1, with 0 for hidden. Unused positions leave no empty slot,
    // and of two channels with the same position the first in the table gets the pane.
    auto it = std::find_if(table.begin(), table.end(), [&](const ChannelSetting& c) { return c.Show == position; });
    if (it == table.end()) continue;
    Slot& slot = slots_[static_cast<size_t>(placed)];
    for (Slot& o : old)
      if (o.pane && o.channel == it->index) {
        slot = std::move(o);
        break;
      }
    if (!slot.pane) {
      slot.channel = it->index;
      // The pane gets the address of the table entry, so the table must not be reallocated while
      // panes use it.
      slot.pane = std::make_unique<PaneModel>(&*it);
    }
    slot.rect = {0, top, metrics_.width, top + h};
    slot.pane->set_geometry(metrics_.info_width, metrics_.width - metrics_.info_width - metrics_.scroll_width, h);
    top += h + metrics_.gap;
    ++placed;
  }
  drawn_first_ = -1;
  host_.panes_changed();
}

void LogView::arrange() { layout(); }

// Fits the range from start_, with a negative start raised to 0 first. A handler that has moved
// start_ calls this before update_panes.
void LogView::fit_forward() {
  if (!strip_) return;
  if (start_ < 0) start_ = 0;
  start_ = strip_->fit_forward(start_, cursor_, zoom_, end_, doc_, flags_);
}

// The counterpart for a fixed end_: the start is what the strip works out, and it may be negative
// until update_panes corrects it.
void LogView::fit_backward() {
  if (!strip_) return;
  start_ = strip_->fit_backward(end_, cursor_, zoom_, doc_, flags_);
}

void LogView::refit() {
  fit_forward();
  update_panes(true);
}

void LogView::update_panes(bool full) {
  if (!strip_) return;
  // A fit backward over a log shorter than a page starts before sample 0:
  // the range starts at 0 then, as the next paint would make it.
  if (start_ < 0) fit_forward();
  // end_ can lie past the log when the page is longer than what is left; the panes get the limited
  // value.
  const int64_t visible_end = std::min(end_, doc_.last_sample());
  // With the same first sample on the ruler the curves can stay, and only the cursor is passed on.
  // A change that leaves the first sample alone but alters the picture, such as the filter,
  // therefore needs full.
  if (full || strip_->ruler().first() != drawn_first_) {
    for (Slot& s : slots_)
      if (s.pane) s.pane->set_view(zoom_, start_, cursor_, visible_end, filter_ != 0, doc_, flags_);
    drawn_first_ = strip_->ruler().first();
    host_.redraw(true);
  } else {
    for (Slot& s : slots_)
      if (s.pane) s.pane->set_cursor(cursor_, doc_, flags_);
    host_.redraw(false);
  }
}

void LogView::scroll_left_by(int units) {
  if (start_ <= doc_.first_sample()) return;
  // A unit is one sample at zoom 1 and 1/zoom samples below it, so one unit at 1/16 moves by 16.
  start_ -= static_cast<int64_t>(units / zoom_);
  if (start_ < doc_.first_sample()) start_ = doc_.first_sample();
  fit_forward();
  update_panes(false);
}

void LogView::scroll_right_by(int units) {
  if (start_ >= doc_.last_sample()) return;
  int64_t step = static_cast<int64_t>(units / zoom_);
  // The last step is shortened to end on the last sample: with end_ 990, last sample 999 and a
  // step of 16, it becomes 9. If end_ is already past the log, the step is 0.
  if (end_ + step > doc_.last_sample()) step = std::max<int64_t>(0, doc_.last_sample() - end_);
  start_ += step;
  fit_forward();
  update_panes(false);
}

void LogView::scroll_to_sample(int64_t sample) {
  // The second value is the start at which the page ends on the last sample: with a range of 100
  // to 199 and last sample 999 it is 900, so a request for 950 gives 900.
  start_ = std::min(sample, start_ + doc_.last_sample() - end_);
  fit_forward();
  update_panes(false);
}

void LogView::scroll_to_first() {
  start_ = cursor_ = 0;
  fit_forward();
  update_panes(false);
}

void LogView::scroll_to_last() {
  // A range that already runs past the last sample has nothing further to show, so the cursor
  // stays too.
  if (end_ > doc_.last_sample()) return;
  end_ = cursor_ = doc_.last_sample();
  fit_backward();
  update_panes(false);
}

void LogView::page_left() {
  if (!strip_) return;
  const int64_t page = strip_->ruler().last() - strip_->ruler().first();
  // With more than a page to the left, the old start becomes the new end; otherwise the view goes
  // to the first sample, so it does not run off the log.
  if (start_ > page) {
    end_ = start_;
    fit_backward();
  } else {
    start_ = doc_.first_sample();
    fit_forward();
  }
  update_panes(false);
}

void LogView::page_right() {
  if (!strip_) return;
  const int64_t page = strip_->ruler().last() - strip_->ruler().first();
  if (end_ + page < doc_.last_sample())
    start_ = end_;
  else
    start_ = std::max<int64_t>(0, doc_.last_sample() - page);
  fit_forward();
  update_panes(false);
}

void LogView::set_cursor_sample(int64_t sample) {
  cursor_ = sample;
  if (strip_) strip_->set_cursor(sample);
  update_panes(false);
}

// The strip only translates the scroll code; the range is changed here, and sample counts only for
// kToSample.
void LogView::strip_scroll(ScrollCode code, int position) {
  if (!strip_) return;
  int64_t sample = 0;
  switch (strip_->scroll(code, position, sample)) {
    case TimeStrip::Request::kLineLeft: scroll_left_by(1); break;
    case TimeStrip::Request::kLineRight: scroll_right_by(1); break;
    case TimeStrip::Request::kPageLeft: page_left(); break;
    case TimeStrip::Request::kPageRight: page_right(); break;
    case TimeStrip::Request::kFirst: scroll_to_first(); break;
    case TimeStrip::Request::kLast: scroll_to_last(); break;
    case TimeStrip::Request::kToSample: scroll_to_sample(sample); break;
    case TimeStrip::Request::kNone: break;
  }
}

void LogView::wheel(int delta, int lines) {
  const int units = TimeStrip::wheel_units(delta, lines);
  if (units > 0) scroll_left_by(units);
  if (units < 0) scroll_right_by(-units);
}

// The page keys and Ctrl+Right return early because the methods they call update the panes
// themselves; the other keys share the update at the end.
bool LogView::key_down(ViewKey key, bool ctrl) {
  if (!strip_) return false;
  // Expects the cursor to have moved already. A cursor that left the ruler becomes the first or
  // last sample of the new range, depending on the side it left by.
  auto cursor_step = [this] {
    if (cursor_ < strip_->ruler().first()) {
      start_ = cursor_;
      fit_forward();
    } else if (cursor_ > strip_->ruler().last()) {
      end_ = cursor_;
      fit_backward();
    } else {
      fit_forward();
    }
  };
  switch (key) {
    case ViewKey::kPageUp: page_left(); return true;
    case ViewKey::kPageDown: page_right(); return true;
    case ViewKey::kHome:
      if (ctrl) start_ = 0;
      cursor_ = start_;
      fit_forward();
      break;
    case ViewKey::kEnd:
      if (ctrl) {
        if (end_ <= doc_.last_sample()) {
          end_ = cursor_ = doc_.last_sample();
          fit_backward();
        }
      } else {
        cursor_ = end_;
        fit_forward();
      }
      break;
    case ViewKey::kLeft:
    case ViewKey::kUp:
      if (ctrl) {
        if (start_ > doc_.first_sample()) {
          start_ -= static_cast<int64_t>(std::floor(1.0 / zoom_));
          if (start_ < doc_.first_sample()) start_ = doc_.first_sample();
        }
        fit_forward();
      } else {
        if (cursor_ > 0) --cursor_;
        cursor_step();
      }
      break;
    case ViewKey::kRight:
    case ViewKey::kDown:
      if (ctrl) {
        scroll_right_by(1);
        return true;
      }
      if (cursor_ < doc_.last_sample()) ++cursor_;
      cursor_step();
      break;
  }
  update_panes(false);
  return true;
}

// The new start is cursor_ - w / 4, which centres the cursor in a range half as wide: 100 to 500
// with the cursor at 300 gives shift 100 - 200 = -100 and start 200, so about 200 to 400.
void LogView::zoom_in() {
  if (!(zoom_ < 1.0)) return;
  const int64_t w = end_ - start_;
  zoom_ *= 2;
  double shift = w * 0.25 + static_cast<double>(start_ - cursor_);
  // A shift of 0 is replaced so that start_ moves on by one sample.
  if (shift == 0) shift = -1;
  start_ -= static_cast<int64_t>(std::trunc(shift));
  if (start_ < 0) start_ = 0;
  if (strip_) strip_->set_zoom(zoom_, doc_, flags_);
  refit();
}

// The new start is cursor_ - w, which centres the cursor in a range twice as wide: 1000 to 1400
// with the cursor at 1200 gives shift 200 and start 800, so about 800 to 1600. Near the log's
// beginning the start stops at 0 and the cursor lies off centre.
void LogView::zoom_out() {
  if (!(zoom_ > 0.01)) return;
  const int64_t w = end_ - start_;
  zoom_ /= 2;
  double shift = static_cast<double>(w + start_ - cursor_);
  if (shift == 0) shift = -1;
  start_ -= static_cast<int64_t>(std::trunc(shift));
  if (start_ < 0) start_ = 0;
  if (strip_) strip_->set_zoom(zoom_, doc_, flags_);
  refit();
}

void LogView::refresh() {
  if (!has_channels()) return;
  // Taken before the recount, because the range moves by the distance from the old end to the new
  // last sample. With 100 to 199 and a new last sample of 499, start_ becomes 100 + 300 - 1 = 399.
  const int64_t old_end = end_;
  doc_.recount();
  start_ = start_ + (doc_.last_sample() - old_end) - 1;
  end_ = doc_.last_sample();
  if (start_ < 0) start_ = doc_.first_sample();
  // A log that has shrunk can leave the cursor outside it.
  if (cursor_ < doc_.first_sample() || cursor_ > doc_.last_sample()) {
    cursor_ = start_;
    if (strip_) strip_->set_cursor(cursor_);
  }
  if (strip_) {
    strip_->set_data(doc_.first_sample(), doc_.sample_count());
    strip_->update_scroll();
  }
  host_.status(doc_.header().sample_period, doc_.sample_count());
  refit();
}

void LogView::channel_dialog() {
  // The host edits a copy, so a cancelled dialog leaves the document as it was.
  std::vector<ChannelSetting> copy = doc_.channels();
  if (!host_.channel_dialog(copy)) return;
  std::vector<ChannelSetting>& table = doc_.channels();
  // Entries are assigned in place, so the addresses given to the panes in layout still hold.
  for (size_t i = 0; i < table.size() && i < copy.size(); ++i) table[i] = copy[i];
  filter_ = 0;
  for (const ChannelSetting& c : table) {
    const uint32_t width = c.bit_num < 32 ? c.bit_num : 32;
    // Shifting a 32-bit value by 32 is undefined, hence the separate case. With bit_num 8 the mask
    // is 0xFF, so bits 0x0F turns the filter on for the whole view.
    const uint32_t all = width == 32 ? 0xFFFFFFFFu : (1u << width) - 1;
    if ((c.bits & all) != all) filter_ = 1;
  }
  arrange();
  refit();
}

void LogView::toggle_filter() {
  filter_ = filter_ ? 0 : 1;
  refit();
}

void LogView::search_dialog() {
  FindDialogModel dialog(doc_.channels(), main_, doc_.byte_order());
  dialog.set_search([this](const FindCondition& c) { search_from_dialog(c); });
  if (host_.find_dialog(dialog) == ui::kOk) main_ = dialog.condition();
  // A Ctrl release that went to the modal dialog cannot leave the state set.
  ctrl_held_ = false;
}

// Kinds that look at one channel are refused while that channel is hidden, before the progress
// window opens. A hit equal to the cursor counts as not found; a negative result moves nothing and
// shows no message here.
void LogView::run_search(const FindCondition& cond) {
  const FindKind kind = static_cast<FindKind>(cond.kind);
  if (kind == FindKind::kDataLost || kind == FindKind::kDataValue || kind == FindKind::kCpuStop) {
    for (const ChannelSetting& c : doc_.channels())
      if (c.index == cond.channel && c.Show == 0) {
        ui::message_box(str(ids::kChannelHidden), ui::Icon::kWarning);
        return;
      }
  }
  Progress& progress = host_.progress();
  progress.open(ids::kSearchTitle);
  progress.set_range(doc_.first_sample(), doc_.last_sample());
  const int64_t hit = find_sample(doc_, progress, cond, cursor_);
  progress.close();
  if (hit >= 0) {
    if (hit == cursor_) {
      ui::message_box(str(ids::kCantFind), ui::Icon::kWarning);
    } else {
      cursor_ = hit;
      // Puts the hit in the middle: a range of 0 to 100 and a hit at 500 give start 450.
      int64_t start = cursor_ - (end_ - start_) / 2;
      if (start == start_) ++start;
      start_ = start < 0 ? 0 : start;
    }
  }
  refit();
  ctrl_held_ = false;
}

void LogView::search_from_dialog(const FindCondition& cond) {
  main_ = cond;
  quick_ = cond;
  // Only the copy is widened, so main_ keeps the channel chosen in the dialog.
  if (static_cast<FindKind>(cond.kind) == FindKind::kAllDataLost) quick_.channel = kAllChannels;
  run_search(quick_);
}

void LogView::quick_search(int command) {
  // Works on a copy: channel and value come from the last main condition, and the kind forced by a
  // trigger or lost command does not replace it. An unknown command returns before any search.
  quick_ = main_;
  switch (command) {
    case ids::kForwardSearch:
    case ids::kBackwardSearch:
      quick_.direction = command == ids::kBackwardSearch ? 1 : 0;
      if (static_cast<FindKind>(main_.kind) == FindKind::kAllDataLost) quick_.channel = kAllChannels;
      break;
    case ids::kPrevTrigger:
    case ids::kNextTrigger:
      quick_.direction = command == ids::kNextTrigger ? 1 : 0;
      quick_.kind = static_cast<int32_t>(FindKind::kTrigger);
      break;
    case ids::kPrevLost:
    case ids::kNextLost:
      quick_.direction = command == ids::kNextLost ? 1 : 0;
      quick_.kind = static_cast<int32_t>(FindKind::kDataLost);
      break;
    case ids::kPrevLostAll:
    case ids::kNextLostAll:
      quick_.direction = command == ids::kNextLostAll ? 1 : 0;
      quick_.kind = static_cast<int32_t>(FindKind::kAllDataLost);
      quick_.channel = kAllChannels;
      break;
    default: return;
  }
  run_search(quick_);
}

void LogView::prepare_print() {
  fit_forward();
  // A full update, since an unchanged first sample would otherwise pass on only the cursor.
  update_panes(true);
}

}  // namespace ramview

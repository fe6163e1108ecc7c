/*
 * Drives a LogView, its time strip and ruler, the searches and the find dialog's model without a
 * window, and checks the numbers they leave behind. ViewEnv writes a generated log to a scratch
 * file, opens it in a document and builds the view on that document, with a FakeHost answering for
 * the window. Tests call the view and read its cursor, range and panes back. SearchEnv adds run(),
 * which starts from the cursor the last call left, so the order of searches matters.
 */
#include "ramview/model/display/log_view.h"

#include "common/ui/model/command.h"
#include "ramview/model/dialogs/find_dialog.h"
#include "ramview/model/ids.h"
#include "test_env.h"

namespace {

using ramview::LogView;
using ramview::ViewKey;
using ramview_test::Env;
using ramview_test::FixtureLog;

class FakeHost : public ramview::ViewHost {
 public:
  void panes_changed() override { ++layouts; }
  void redraw(bool) override {}
  void status(uint32_t p, int64_t c) override {
    period = p;
    count = c;
  }
  bool channel_dialog(std::vector<ramview::ChannelSetting>& table) override {
    // edit changes the table in place before accept is returned, as a user would before closing
    // the dialog. The check is needed because calling an empty std::function throws.
    if (edit) edit(table);
    return accept;
  }
  int find_dialog(ramview::FindDialogModel&) override { return ui::kCancel; }
  ramview::Progress& progress() override { return progress_; }
  void print() override {}
  int layouts = 0;
  uint32_t period = 0;
  int64_t count = 0;
  bool accept = true;
  std::function<void(std::vector<ramview::ChannelSetting>&)> edit;
  ramview::NoProgress progress_;
};

// A view 800 pixels wide: the ruler's usable width is 800 - 159 - 16 =
// 625 pixels, 31 samples at zoom 1.
struct ViewEnv {
  Env env;
  FakeHost host;
  ramview::ColourTable colours = ramview::default_colours();
  // Declared last, so it is destroyed first, while the document, flags, colours and host it was
  // built on still live.
  std::unique_ptr<LogView> view;

  explicit ViewEnv(const FixtureLog& log, const char* name = "v.srl") {
    // The log has to be open before on_initial_update(), which gives no strip and no panes to a
    // document without channels.
    env.doc.on_open_document(env.scratch.write(name, ramview_test::raw_bytes(log)));
    view = std::make_unique<LogView>(env.doc, env.flags, colours, host);
    LogView::Metrics m;
    m.width = 800;
    m.height = 600;
    m.strip_height = 58;
    m.info_width = 159;
    m.scroll_width = 16;
    view->set_metrics(m);
    view->on_initial_update();
  }
};

TEST(LogView, ZoomStopsAtItsEndsAndCentresTheCursor) {
  ViewEnv v(ramview_test::counting_log(1, 64));
  LogView& view = *v.view;
  EXPECT_EQ(view.end(), 31);
  ui::CommandChain chain({&view});
  EXPECT_FALSE(chain.state(ramview::ids::kZoomIn).enabled);
  view.zoom_in();
  EXPECT_EQ(view.zoom(), 1.0);
  // Zoom out with the cursor at 10: w = 31, shift = 31 + 0 - 10.
  view.set_cursor_sample(10);
  view.zoom_out();
  EXPECT_EQ(view.zoom(), 0.5);
  EXPECT_EQ(view.start(), 0) << "a start below 0 becomes 0";
  // Seven halvings reach 1/128 = 0.0078, while 1/64 = 0.0156 is still above 0.01. One is done, so
  // the last four calls here must change nothing.
  for (int i = 0; i < 10; ++i) view.zoom_out();
  EXPECT_EQ(view.zoom(), 1.0 / 128) << "zoom out stops at or below 0.01";
  EXPECT_FALSE(chain.state(ramview::ids::kZoomOut).enabled);
  // Zoom in where the shift is exactly 0 moves the start one later: a
  // range whose width is a multiple of 4, the cursor a quarter in.
  ViewEnv w(ramview_test::counting_log(1, 64));
  while ((w.view->end() - w.view->start()) % 4 != 0) w.view->zoom_out();
  // The first range is 0 to 31 and 31 % 4 is 3, so the loop zoomed out at least once. zoom_in()
  // below needs that, as it does nothing at zoom 1.
  w.view->set_cursor_sample(w.view->start() + (w.view->end() - w.view->start()) / 4);
  const int64_t start = w.view->start();
  w.view->zoom_in();
  EXPECT_EQ(w.view->start(), start + 1);
}

TEST(LogView, KeysMoveTheCursorAndTheRange) {
  ViewEnv v(ramview_test::counting_log(1, 64));  // samples 0..1023
  LogView& view = *v.view;
  view.key_down(ViewKey::kLeft, false);
  EXPECT_EQ(view.cursor(), 0) << "Left at 0 stays";
  // With the flag true, End and Home go to the ends of the log; with false, End goes to the last
  // visible sample.
  view.key_down(ViewKey::kEnd, true);
  EXPECT_EQ(view.cursor(), 1023);
  EXPECT_EQ(view.end(), 1023);
  view.key_down(ViewKey::kRight, false);
  EXPECT_EQ(view.cursor(), 1023) << "Right at the last sample stays";
  view.key_down(ViewKey::kHome, true);
  EXPECT_EQ(view.cursor(), 0);
  EXPECT_EQ(view.start(), 0);
  // Stepping past the last visible sample moves the range one sample on.
  view.key_down(ViewKey::kEnd, false);
  const int64_t end = view.end();
  view.key_down(ViewKey::kRight, false);
  EXPECT_EQ(view.cursor(), end + 1);
  EXPECT_EQ(view.end(), end + 1);
  EXPECT_EQ(view.start(), 1);
  // From 1..32 a page down starts at 32, the old last sample, so the two pages share it. Page up
  // goes back 31 samples to 1; the next would give -30, which becomes 0.
  view.key_down(ViewKey::kPageDown, false);
  EXPECT_EQ(view.start(), end + 1);
  view.key_down(ViewKey::kPageUp, false);
  EXPECT_EQ(view.start(), 1);
  view.key_down(ViewKey::kPageUp, false);
  EXPECT_EQ(view.start(), 0);
}

TEST(LogView, OnePaneShownTakesTheWholeHeightAboveTheStrip) {
  ViewEnv v(ramview_test::counting_log(3, 4));
  LogView& view = *v.view;
  EXPECT_EQ(view.pane_count(), 1);
  EXPECT_EQ(view.pane_slots()[0].rect.height(), 600 - 2 - 58);
  // Show is the place from the top, counted from 1: channel 2 gets the first slot, channel 0 the
  // second. Channel 1 gets none, yet its mask still counts for filter().
  v.host.edit = [](std::vector<ramview::ChannelSetting>& t) {
    t[0].Show = 2;
    t[2].Show = 1;
    t[1].bits = 0xFFFE;  // one bit of channel 1 hidden
  };
  view.channel_dialog();
  ASSERT_EQ(view.pane_count(), 2);
  EXPECT_EQ(view.pane_slots()[0].channel, 2);
  EXPECT_EQ(view.pane_slots()[1].channel, 0);
  EXPECT_EQ(view.pane_slots()[1].rect.top, view.pane_slots()[0].rect.bottom + 2);
  EXPECT_TRUE(view.filter()) << "a bit missing from a mask turns the filter on";
}

TEST(LogView, WithoutChannelsTheCommandsAreGreyedAndNothingIsMade) {
  Env env;
  FakeHost host;
  ramview::ColourTable colours = ramview::default_colours();
  LogView view(env.doc, env.flags, colours, host);
  view.on_initial_update();
  EXPECT_EQ(view.strip(), nullptr);
  EXPECT_EQ(view.pane_count(), 0);
  ui::CommandChain chain({&view});
  for (int id : {ramview::ids::kChannel, ramview::ids::kBitFilter, ramview::ids::kZoomOut, ramview::ids::kSearch,
                 ramview::ids::kNextTrigger})
    EXPECT_FALSE(chain.state(id).enabled) << id;
}

TEST(LogView, RefreshBringsTheNewestSamplesIn) {
  ViewEnv v(ramview_test::counting_log(1, 4));
  FixtureLog more = ramview_test::counting_log(1, 8);
  // The same name as ViewEnv's default, so the open log grows on disk from 64 to 128 samples under
  // the view.
  v.env.scratch.write("v.srl", ramview_test::raw_bytes(more));
  v.view->refresh();
  EXPECT_EQ(v.host.count, 128);
  // start + (new last - old end) - 1: the newest samples at the right edge
  EXPECT_EQ(v.view->start(), 0 + (127 - 31) - 1);
}

TEST(TimeStrip, ScrollUnitsAndTimes) {
  ramview::TimeStrip strip;
  ramview::ViewerFlags flags;
  ramview::LogHeader h;
  strip.create(0, 1000000, h, flags);
  EXPECT_EQ(strip.unit(), 30);
  strip.set_data(0, 20000);
  strip.update_scroll();
  EXPECT_EQ(strip.unit(), 1);
  h.extended = 0;
  h.origin1 = 9;
  // origin1 is 9 now but must not count while extended is 0: sample 0 is at (0 * 1000 + 7000) /
  // 1000 = 7.
  strip.create(0, 100, h, flags);
  strip.set_sample_period(1000);
  strip.set_start_offset(7000);
  EXPECT_EQ(strip.time_text(0), "7") << "with extended 0 the base time is 0";
  h.extended = 1;
  h.origin1 = 0;
  h.origin2 = 2000000;
  // Period and start offset are not set again, so they have to survive create(): (3000 + 7000 +
  // 2000000) / 1000 is 2010. The base time also goes out through flags.
  strip.create(0, 100, h, flags);
  EXPECT_EQ(strip.time_text(3), std::to_string((3 * 1000 + 7000 + 2000000) / 1000));
  EXPECT_EQ(flags.time_base, 2000000u);
}

TEST(TimeRuler, TicksIconsAndTips) {
  FixtureLog log = ramview_test::counting_log(1, 2);
  log.extended = 1;
  // The low byte holds operation events and the high byte data events, bit k of a byte being event
  // k + 1. Samples 6 and 8 carry events too but must get no icon.
  log.blocks[0].event[2] = 0x0101;  // operation and data event: yellow icon, no tip
  log.blocks[0].event[4] = 0x0100;  // one data event
  log.blocks[0].event[6] = 0x0001;
  log.blocks[0].stop_mask = 1 << 6;  // ... but the CPU was stopped
  log.blocks[0].event[8] = 0x0001;
  log.blocks[0].valid_masks[8] = 0;  // ... no channel has data
  ViewEnv v(log);
  ramview::TimeRuler& ruler = v.view->strip()->ruler();
  ui::RecordingCanvas c;
  ruler.paint(&c, v.env.doc, v.env.flags);
  std::vector<int> ticks;
  for (const auto& o : c.of(ui::RecordingCanvas::Op::Kind::kLine)) ticks.push_back(o.rect.left);
  ASSERT_GE(ticks.size(), 3u);
  // A sample is 20 pixels wide at zoom 1: sample n has its tick at 20 * n + 1 and its icon at 20 *
  // n.
  EXPECT_EQ(ticks[0], 1);
  EXPECT_EQ(ticks[1], 21);
  EXPECT_EQ(ticks[2], 41);
  const auto images = c.of(ui::RecordingCanvas::Op::Kind::kImage);
  ASSERT_EQ(images.size(), 2u);
  EXPECT_EQ(images[0].rect.left, 40);
  EXPECT_EQ(images[0].id, ramview::ids::kEventIconOperation);
  EXPECT_EQ(images[1].rect.left, 80);
  EXPECT_EQ(images[1].id, ramview::ids::kEventIconData);
  // 45 / 20 is sample 2, with an icon but no tip; 85 / 20 is sample 4, with both; 300 / 20 is
  // sample 15, which has no event and hides the tip.
  EXPECT_EQ(ruler.track_tip(45, v.env.flags).action, ramview::TimeRuler::TipAction::kNone);
  const auto tip = ruler.track_tip(85, v.env.flags);
  EXPECT_EQ(tip.action, ramview::TimeRuler::TipAction::kShow);
  EXPECT_EQ(tip.text, "Data event:[1]");
  EXPECT_EQ(ruler.track_tip(300, v.env.flags).action, ramview::TimeRuler::TipAction::kHide);
  EXPECT_EQ(ramview::event_tip_text(0x80), "Operation event:[8]");
  EXPECT_EQ(ramview::event_tip_text(0x8000), "Data event:[8]");
}

// --- Searches --------------------------------------------------------------

struct SearchEnv : ViewEnv {
  explicit SearchEnv(const FixtureLog& log) : ViewEnv(log) {}
  // Searches from the cursor and returns where it ends, which is the same place when nothing is
  // found. The kinds as used here: 0 a trigger, 1 lost data on one channel, 2 (run with
  // kAllChannels) lost data on whichever channel, 3 a value, 4 a step in time, 5 a jump to a time,
  // 6 a CPU stop. Direction 1 is forward, 0 back.
  int64_t run(int kind, int direction, uint8_t channel = 0, uint64_t time = 0, uint32_t value = 0) {
    ramview::FindCondition c;
    c.kind = kind;
    c.direction = static_cast<uint8_t>(direction);
    c.channel = channel;
    c.time = time;
    c.value = value;
    view->run_search(c);
    return view->cursor();
  }
};

// A sample's number is block * 16 + index, so bit 3 of block 5 is 83. In lost, bit c is channel c,
// so 2 means channel 1.
FixtureLog search_log() {
  FixtureLog log = ramview_test::counting_log(2, 8);  // 128 samples
  log.extended = 1;
  log.start_time = 5000;
  log.blocks[1].event[4] = 1;  // 20
  log.blocks[1].event[5] = 1;  // 21
  log.blocks[3].lost[0] = 1;   // 48 lost on channel 0
  log.blocks[4].lost[1] = 2;   // 65 lost on channel 1
  log.blocks[5].stop_mask = 1 << 3;  // 83
  // Samples 96 to 100 are valid; the lost mark at index 9 is sample 105.
  log.blocks[6].valid_count = 5;
  log.blocks[6].lost[9] = 1;  // beyond the valid count: no hit
  return log;
}

TEST(Search, ScansEitherWayAndReportsNothingFound) {
  SearchEnv s(search_log());
  EXPECT_EQ(s.run(0, 1), 20);
  EXPECT_EQ(s.run(0, 1), 21) << "the neighbouring trigger";
  EXPECT_EQ(s.run(0, 0), 20);
  EXPECT_EQ(s.env.messages.take(), "");
  s.view->set_cursor_sample(127);
  EXPECT_EQ(s.run(0, 1), 127);
  EXPECT_EQ(s.env.messages.take(), "Can't find file.");
  s.view->set_cursor_sample(0);
  EXPECT_EQ(s.run(0, 0), 0);
  EXPECT_EQ(s.env.messages.take(), "Can't find file.");
  EXPECT_EQ(s.run(1, 1, 0), 48);
  s.view->set_cursor_sample(0);
  EXPECT_EQ(s.run(2, 1, ramview::kAllChannels), 48);
  // Channel 1 is still hidden here, but kAllChannels counts its lost data too.
  EXPECT_EQ(s.run(2, 1, ramview::kAllChannels), 65);
  EXPECT_EQ(s.run(2, 1, ramview::kAllChannels), 65) << "lost data past a valid count is no hit";
  EXPECT_EQ(s.env.messages.take(), "Can't find file.");
  // A value search refuses a hidden channel, so channel 1 is shown first. Its value at sample n is
  // 1000 + n, which makes 1070 sample 70.
  s.env.doc.channels()[1].Show = 2;
  EXPECT_EQ(s.run(3, 1, 1, 0, 1000 + 70), 70);
  s.view->set_cursor_sample(0);
  EXPECT_EQ(s.run(6, 1, 0), 83);
}

TEST(Search, HiddenChannelsAndTheHitInTheMiddle) {
  FixtureLog log = search_log();
  log.blocks[0].event[3] = 1;
  SearchEnv s(log);
  // Channel 1 is hidden in a freshly opened log. These kinds look at one named channel, so they
  // end with the message and leave the cursor alone.
  for (int kind : {1, 3, 6}) {
    s.run(kind, 1, 1);
    EXPECT_EQ(s.env.messages.take(), "No channel to find is displayed.") << kind;
  }
  EXPECT_EQ(s.view->cursor(), 0);
  s.run(0, 1);
  EXPECT_EQ(s.view->start(), 0) << "a hit near the start gives start 0";
  s.view->set_cursor_sample(0);
  s.run(6, 1, 0);
  EXPECT_EQ(s.view->cursor(), 83);
  // The hit in the middle, and one later: the fit moves a range whose
  // last sample the new cursor passed on by one.
  EXPECT_EQ(s.view->start(), 83 - 31 / 2 + 1);
}

TEST(Search, Times) {
  SearchEnv s(search_log());  // period 1000, start offset 5000, 128 samples
  EXPECT_EQ(s.run(5, 1, 0, 5), 0) << "the start offset's time is sample 0";
  // (100 * 1000 - 5000) / 1000 = 95. In the same way 133 below would be sample 128, one past the
  // last.
  EXPECT_EQ(s.run(5, 1, 0, 100), 95);
  EXPECT_EQ(s.run(5, 1, 0, 5 + 128), 95) << "a time at the log's end does not move";
  EXPECT_EQ(s.run(4, 1, 0, 10), 105);
  // Sample 105 is at time 110, so going back 200 would end below 0 and the cursor stays.
  EXPECT_EQ(s.run(4, 0, 0, 200), 105) << "back by more than the cursor's time";
  EXPECT_EQ(s.run(4, 0, 0, 5), 100);
  FixtureLog zero = search_log();
  zero.period = 0;
  SearchEnv z(zero);
  EXPECT_EQ(z.run(5, 1, 0, 10), 0) << "a period of 0 finds nothing and divides by nothing";
}

TEST(FindDialog, FieldsAndButtons) {
  Env env;
  std::vector<ramview::ChannelSetting> table = {ramview::default_channel(0, 0x10, 0, "a"),
                                                 ramview::default_channel(1, 0x20, 1, "b")};
  table[1].Show = 2;
  ramview::FindCondition cond;
  cond.value = 0x12AB;
  ramview::FindDialogModel d(table, cond, 0);
  ASSERT_EQ(d.items().size(), 2u);
  EXPECT_EQ(d.items()[1].text, "Ch1 (00000020)");
  EXPECT_EQ(d.value().text(), "ab") << "an 8-bit channel shows the last 2 remembered characters";
  EXPECT_EQ(d.value().max_length(), 2u);
  // The full value stays remembered while the field shows what the channel's width allows, so
  // selecting the wider channel brings the 12 back.
  d.select(1);
  EXPECT_EQ(d.value().text(), "12ab") << "a 16-bit channel the last 4 of the remembered text";
  d.set_kind(4);
  // The text is cut after 18 digits, and below at the first character that is not a digit.
  d.set_time_text("0123456789012345678901x");
  EXPECT_EQ(d.time_text(), "012345678901234567");
  d.set_time_text("12x34");
  EXPECT_EQ(d.time_text(), "12");
  EXPECT_TRUE(d.second_enabled());
  // A jump to a time has no direction: the forward button goes, and the second one becomes Jump
  // but is still pressed as button 1.
  d.set_kind(5);
  EXPECT_FALSE(d.forward_shown());
  EXPECT_EQ(d.second_caption(), ramview::ids::kJump);
  ramview::FindCondition ran;
  d.set_search([&](const ramview::FindCondition& c) { ran = c; });
  d.press(1);
  // The condition is packed: its fields are read by value.
  const uint64_t time = ran.time;
  const int32_t kind = ran.kind;
  EXPECT_EQ(time, 12u);
  EXPECT_EQ(ran.channel, 1);
  EXPECT_EQ(kind, 5);
}

}  // namespace

// The viewer's costs that grow with what it shows or reads, through its
// models (no window): a redraw of 16 panes 1920 pixels wide at zoom 1/128,
// a search that scans a log of millions of samples, and the opening of a
// log, which reads its header and one block whatever its size.
//
//   ramview_bench make DIR        writes DIR/draw16.srl, DIR/search.srl, DIR/small.srl
//   ramview_bench draw LOG [N]    N redraws (default 10)
//   ramview_bench search LOG      a value search forward over the whole log
//   ramview_bench open LOG        opens the log and reads its first block
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/ui/model/canvas.h"
#include "common/ui/model/prompts.h"
#include "platform/registry_store.h"
#include "ramview/model/display/log_view.h"
#include "ramview/model/search.h"
#include "ramview/tests/log_fixture.h"

namespace {

using namespace ramview;

// Counts the primitives a redraw makes and draws nothing.
class CountingCanvas : public ui::Canvas {
 public:
  void fill_rect(const ui::Rect&, ui::Colorref) override { ++ops; }
  void set_pen(ui::Colorref, int) override { ++ops; }
  void move_to(int, int) override { ++ops; }
  void line_to(int, int) override { ++ops; }
  void text(int, int, std::string_view, unsigned, ui::Colorref) override { ++ops; }
  void image(const ui::Rect&, int) override { ++ops; }
  int text_width(std::string_view t) const override { return static_cast<int>(t.size()) * 6; }
  long long ops = 0;
};

class Host : public ViewHost {
 public:
  void panes_changed() override {}
  void redraw(bool) override {}
  void status(uint32_t, int64_t) override {}
  bool channel_dialog(std::vector<ChannelSetting>&) override { return false; }
  int find_dialog(FindDialogModel&) override { return ui::kCancel; }
  Progress& progress() override { return progress_; }
  void print() override {}
  NoProgress progress_;
};

void write_log(const std::string& path, int channels, long blocks) {
  ramview_test::FixtureLog log;
  for (int c = 0; c < channels; ++c) log.channels.push_back({0x100u + 4u * c, static_cast<uint32_t>(c % 3), "ch" + std::to_string(c)});
  log.extended = 1;
  std::FILE* f = std::fopen(path.c_str(), "wb");
  const std::string head = ramview_test::raw_bytes(log);
  std::fwrite(head.data(), 1, head.size(), f);
  for (long b = 0; b < blocks; ++b) {
    ramview_test::FixtureBlock blk = ramview_test::counting_block(log, static_cast<int>(b % 100000));
    blk.event[b % 16] = (b % 7 == 0) ? 1 : 0;
    blk.lost[(b + 3) % 16] = (b % 11 == 0) ? 1 : 0;
    log.blocks = {blk};
    const std::string all = ramview_test::raw_bytes(log);
    std::fwrite(all.data() + head.size(), 1, all.size() - head.size(), f);
  }
  std::fclose(f);
}

struct Opened {
  ViewerFlags flags;
  plat::RegistryStore store;
  plat::AppProfile profile;
  DisplayRecords records;
  LogDocument doc;
  explicit Opened(const std::string& path)
      : store("Software\\Kelvora\\Meridax\\RamViewBench", "/dev/null"), profile(&store), records(profile),
        doc(flags, records) {
    if (!doc.on_open_document(path)) {
      std::fprintf(stderr, "cannot open %s\n", path.c_str());
      std::exit(1);
    }
  }
};

double ms_since(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: ramview_bench make DIR | draw LOG [N] | search LOG | open LOG\n");
    return 2;
  }
  const std::string mode = argv[1], arg = argv[2];
  if (mode == "make") {
    write_log(arg + "/draw16.srl", 16, 4096);      // 65,536 samples
    write_log(arg + "/search.srl", 1, 250000);     // 4,000,000 samples
    write_log(arg + "/small.srl", 1, 4);
    return 0;
  }
  const auto t0 = std::chrono::steady_clock::now();
  Opened o(arg);
  if (mode == "open") {
    SampleBlock b;
    o.doc.get_block(0, b, true);
    std::printf("open: %lld samples in %.3f ms\n", static_cast<long long>(o.doc.sample_count()), ms_since(t0));
    return 0;
  }
  if (mode == "search") {
    for (ChannelSetting& c : o.doc.channels()) c.Show = 1;
    FindCondition c;
    c.kind = static_cast<int32_t>(FindKind::kDataValue);
    c.direction = 1;
    c.channel = 0;
    c.value = 0xFFFFFF;  // no sample holds it: the whole log is scanned
    NoProgress progress;
    const int64_t hit = find_sample(o.doc, progress, c, 0);
    std::printf("search: %lld samples scanned in %.1f ms (result %lld)\n", static_cast<long long>(o.doc.sample_count()),
                ms_since(t0), static_cast<long long>(hit));
    return 0;
  }
  if (mode == "draw") {
    const int rounds = argc > 3 ? std::atoi(argv[3]) : 10;
    for (ChannelSetting& c : o.doc.channels()) c.Show = static_cast<uint8_t>(c.index + 1);
    Host host;
    ColourTable colours = default_colours();
    LogView view(o.doc, o.flags, colours, host);
    LogView::Metrics m;
    m.info_width = 159;
    m.scroll_width = 16;
    m.width = 1920 + m.info_width + m.scroll_width;
    m.height = 16 * 130 + 58;
    m.strip_height = 58;
    view.set_metrics(m);
    view.on_initial_update();
    for (int i = 0; i < 7; ++i) view.zoom_out();
    CountingCanvas canvas;
    const auto t1 = std::chrono::steady_clock::now();
    for (int r = 0; r < rounds; ++r) {
      // Each redraw shows another stretch, as paging does.
      view.scroll_to_sample(static_cast<int64_t>(r) * 4096 % (o.doc.sample_count() / 2));
      for (const auto& slot : view.pane_slots())
        if (slot.pane) slot.pane->paint(canvas, {0, 0, m.info_width, slot.rect.height()}, canvas, o.doc, o.flags, colours);
      view.strip()->ruler().paint(&canvas, o.doc, o.flags);
    }
    std::printf("draw: %d redraws of %d panes, %lld samples each, %.2f ms a redraw, %lld primitives\n", rounds,
                view.pane_count(), static_cast<long long>(view.end() - view.start() + 1), ms_since(t1) / rounds,
                canvas.ops / rounds);
    return 0;
  }
  return 2;
}

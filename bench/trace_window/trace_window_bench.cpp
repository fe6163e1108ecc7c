// Trace window screens: a pane of 40 lines drawn at 100 thumb positions
// spread over a generated trace (the frame caches turn their 64 K page as
// the positions cross it). The cost of a screen is to stay the same
// whatever the trace's length.
//
//   trace_window_bench FRAMES PASSES
#include <cstdio>
#include <cstdlib>
#include <string>

#include "debugger/windows/analysis/trace/trace_doc.h"

namespace {

// Frames made from their number, without a target.
class GeneratedTrace : public TraceEngine {
 public:
  explicit GeneratedTrace(int32_t frames) : frames_(frames) {}
  int32_t debug_type() override { return kDebugTypeSimulator; }
  int32_t model() override { return 0; }
  bool fpga() override { return false; }
  int event_mode(int32_t* m) override { return *m = 0, 0; }
  int refresh() override { return 0; }
  int available() override { return 1; }
  int multi_available() override { return kTraceNone; }
  int kind_available(int32_t) override { return 1; }
  int range(TraceList, int32_t* first, int32_t* last) override { return *first = 1, *last = frames_, 0; }
  int read(TraceList, int32_t n, TraceFrame* out) override {
    ++reads;
    *out = TraceFrame{};
    out->word[kTwAddress] = 0xFF0000u + (static_cast<uint32_t>(n) & 0xFFFF) * 2;
    out->word[kTwInsnStart] = 1;
    return 0;
  }
  int header(int32_t, bool, std::string& out) override { return out = "frame no.  address mnemonic", 0; }
  int line(int32_t, bool, int32_t n, const TraceFrame& f, std::string& out) override {
    char b[64];
    std::snprintf(b, sizeof b, "%06d  : %06X  NOP", n, f.word[kTwAddress]);
    out = b;
    return 0;
  }
  bool source_line(const TraceFrame&, std::string&) override { return false; }
  bool label_line(const TraceFrame&, std::string&) override { return false; }
  int32_t source_mode() override { return 0; }
  void close_sources() override {}
  void output_errors() override {}
  long reads = 0;

 private:
  int32_t frames_;
};

}  // namespace

int main(int argc, char** argv) {
  const int32_t frames = argc > 1 ? std::atoi(argv[1]) : 65536;
  const int passes = argc > 2 ? std::atoi(argv[2]) : 5;
  GeneratedTrace engine(frames);
  DebSetTraceEngine(&engine);
  CTrcDoc::SetScreenCells([] { return std::pair{100, 45}; });
  CTrcDoc doc;
  doc.OnNewDocument(nullptr);
  if (!doc.OnCreateViews()) return 1;
  CTrcView& view = *doc.GetViewAt(0);
  view.Resize(100 * view.char_width(), 41 * view.line_height());
  long lines = 0;
  for (int pass = 0; pass < passes; ++pass)
    for (int i = 0; i < 100; ++i) {
      view.VScroll(kScrollThumbPosition, (i * 16384 + pass * 41) / 100);
      lines += view.listed_lines();
    }
  std::printf("%d frames: %d screens, %ld lines, %ld frames read\n", frames, passes * 100, lines, engine.reads);
  DebSetTraceEngine(nullptr);
  return 0;
}

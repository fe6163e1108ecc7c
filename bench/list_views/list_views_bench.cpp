// The lists that grow while a tool runs, each beside a plain list: the
// checker's log and message list, the analyser's message bar, the IDE's
// output window and the debugger's command window, shown offscreen. A list
// is filled to FILL lines through the entry its tool uses (untimed), then
// BATCH more lines come PER_TURN a turn of the event loop (10 unless
// given), as a run's queued calls bring them, each turn repainting the
// window; the figure is the microseconds a line of that batch took. The plain list keeps its lines
// in a vector and paints the rows in sight: the floor of the same turns.
// A flat cost gives the same figure at any FILL.
//
//   list_views_bench log|messages|cinspect|output|command|plain FILL BATCH [PER_TURN]
//
// bench/list_views/list_views_bench.sh runs them interleaved.
#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "analyzer/cinspect/bars/message_bar.h"
#include "analyzer/cinspect/bars/qt/message_view.h"
#include "checker/cverify/model/messages/message_list.h"
#include "checker/cverify/qt/log/log_view.h"
#include "checker/cverify/qt/messages/message_table.h"
#include "debugger/windows/main/command/command_doc.h"
#include "debugger/windows/main/command/qt/command_view.h"
#include "ide/common/docking/output_window.h"
#include "ide/common/docking/qt/output_view.h"

namespace {

// A line as a checker run writes it, different on every line.
std::string line_text(long n) {
  return "*** /work/project/src/source" + std::to_string(n % 500) + ".c(" + std::to_string(n % 997 + 1) +
         ") W8202C: assignment in a condition, finding " + std::to_string(n);
}

class PlainList : public QWidget {
 public:
  void add(const std::string& line) {
    lines_.push_back(QString::fromStdString(line));
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const int h = fontMetrics().height() + 2;
    const auto rows = static_cast<long>(height() / h);
    const long first = std::max(0L, static_cast<long>(lines_.size()) - rows);
    for (long r = first, y = 0; r < static_cast<long>(lines_.size()); ++r, y += h)
      p.drawText(3, static_cast<int>(y) + fontMetrics().ascent(), lines_[static_cast<size_t>(r)]);
  }

 private:
  std::vector<QString> lines_;
};

struct Subject {
  std::unique_ptr<QWidget> widget;
  std::function<void(long n)> add;
  // Holders the widget reads.
  std::shared_ptr<void> keep, keep2;
};

Subject make(const std::string& what) {
  Subject s;
  if (what == "log") {
    auto* log = new cverify::qt::LogView(nullptr, 1 << 30);
    s.widget.reset(log);
    s.add = [log](long n) { log->add_line(line_text(n)); };
  } else if (what == "messages") {
    auto list = std::make_shared<cverify::messages::MessageList>();
    auto* view = new cverify::messages::qt::MessageView(*list);
    s.widget.reset(view);
    s.keep = list;
    s.add = [list](long n) {
      list->AppendRecords({{"source" + std::to_string(n % 500) + ".c", std::to_string(n % 997 + 1), "W8202",
                            "assignment in a condition, finding " + std::to_string(n), "/work/project/src"}});
    };
  } else if (what == "cinspect") {
    auto bar = std::make_shared<cinspect::CMessageBar>();
    auto* frame = new cinspect::MessageFrameWidget(bar->frame());
    s.widget.reset(frame);
    s.keep = bar;
    s.add = [frame](long n) {
      frame->control()->send_line(cinspect::CheckMessageLineStart(line_text(n) + "\r\n"));
    };
  } else if (what == "output") {
    auto model = std::make_shared<cmn::COutputView>();
    // A bound the batches never reach: the cut is not what is timed.
    model->max_text_length = 1 << 30;
    auto* view = new cmn::qt::OutputView(*model, nullptr);
    s.widget.reset(view);
    s.keep = model;
    s.add = [model](long n) { model->DisplayString((line_text(n) + "\n").c_str(), false); };
  } else if (what == "command") {
    auto doc = std::make_shared<CCmdDoc>();
    auto* view = new CCmdView(*doc);
    s.widget.reset(view);
    s.keep = doc;
    s.add = [doc](long n) { doc->output(kOutLine, line_text(n)); };
  } else if (what == "plain") {
    auto* plain = new PlainList;
    s.widget.reset(plain);
    s.add = [plain](long n) { plain->add(line_text(n)); };
  }
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 && argc != 5) {
    std::fprintf(stderr, "usage: list_views_bench log|messages|cinspect|output|command|plain FILL BATCH [PER_TURN]\n");
    return 2;
  }
  QApplication app(argc, argv);
  const std::string what = argv[1];
  const long fill = std::atol(argv[2]);
  const long batch = std::atol(argv[3]);
  const long per_turn = argc == 5 ? std::max(1L, std::atol(argv[4])) : 10;
  Subject s = make(what);
  if (!s.widget) {
    std::fprintf(stderr, "list_views_bench: no list %s\n", what.c_str());
    return 2;
  }
  s.widget->resize(700, 300);
  s.widget->show();
  QApplication::processEvents();
  // The fill: a turn of the event loop every hundred lines.
  for (long n = 0; n < fill; ++n) {
    s.add(n);
    if (n % 100 == 99) QApplication::processEvents();
  }
  QApplication::processEvents();
  QElapsedTimer timer;
  timer.start();
  for (long n = fill; n < fill + batch; ++n) {
    QMetaObject::invokeMethod(s.widget.get(), [&s, n] { s.add(n); }, Qt::QueuedConnection);
    if ((n - fill) % per_turn == per_turn - 1) QApplication::processEvents();
  }
  QApplication::processEvents();
  const double us = static_cast<double>(timer.nsecsElapsed()) / 1000.0 / static_cast<double>(batch);
  std::printf("%s after %ld lines: %.1f us a line\n", what.c_str(), fill, us);
  std::printf("%.1f\n", us);
  return 0;
}

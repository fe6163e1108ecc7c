// The message pane painting findings whose text is long (12,000, 16,000
// and 70,000 characters) beside its reference, the same pane with a short
// text, and the print layout of such a row beside a short one: rounds
// interleaved (the one that goes first changing from round to round),
// each figure the median of its rounds, with its ratio to the reference.
// A cell shortened one character at a time made the 12,000-character
// pane take seconds a paint; it should stay near the reference.
//
//   QT_QPA_PLATFORM=offscreen cverify_cells_bench [ROUNDS]
#include <QApplication>
#include <QPrinter>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "checker/cverify/model/messages/message_list.h"
#include "checker/cverify/qt/messages/message_print.h"
#include "checker/cverify/qt/messages/message_table.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace msg = cverify::messages;

double ms_since(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// A pane of 20 findings whose text has length characters.
struct Pane {
  explicit Pane(size_t length) : view(list) {
    std::string text;
    while (text.size() < length) text += "finding text of the check; ";
    text.resize(length);
    std::vector<msg::MsgRecord> rows;
    for (int i = 0; i < 20; ++i) rows.push_back({"src.c", std::to_string(i + 1), "W8202", text, "/work/project"});
    list.AppendRecords(rows);
    view.resize(900, 400);
    view.show();
    QApplication::processEvents();
  }
  msg::MessageList list;
  msg::qt::MessageView view;
};

struct Case {
  const char* name;
  size_t length;
  std::unique_ptr<Pane> pane;
  std::vector<double> paint, print;
};

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  const int rounds = argc > 1 ? std::max(5, std::atoi(argv[1])) : 7;
  std::vector<Case> cases;
  cases.push_back({"short (reference)", 40, nullptr, {}, {}});
  for (size_t n : {size_t{12000}, size_t{16000}, size_t{70000}}) cases.push_back({nullptr, n, nullptr, {}, {}});
  for (Case& c : cases) c.pane = std::make_unique<Pane>(c.length);
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setPageSize(QPageSize(QPageSize::A4));
  for (int r = 0; r < rounds; ++r)
    for (size_t k = 0; k < cases.size(); ++k) {
      Case& c = cases[(k + static_cast<size_t>(r)) % cases.size()];
      auto t = Clock::now();
      c.pane->view.viewport()->repaint();
      c.paint.push_back(ms_since(t));
      t = Clock::now();
      const msg::qt::PrintLayout layout = msg::qt::layout_print(c.pane->list, printer);
      c.print.push_back(ms_since(t));
      if (layout.lines.empty()) std::fprintf(stderr, "no lines laid out\n");
    }
  const double paint_ref = median(cases[0].paint), print_ref = median(cases[0].print);
  std::printf("%-20s %12s %8s %14s %8s\n", "finding text", "paint (ms)", "ratio", "print layout", "ratio");
  for (const Case& c : cases) {
    const std::string name = c.name ? c.name : std::to_string(c.length) + " characters";
    const double p = median(c.paint), l = median(c.print);
    std::printf("%-20s %12.2f %8.1f %14.2f %8.1f\n", name.c_str(), p, p / paint_ref, l, l / print_ref);
  }
  std::printf("medians of %d interleaved rounds\n", rounds);
  return 0;
}

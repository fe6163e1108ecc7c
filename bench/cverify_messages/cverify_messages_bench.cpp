// The checker's message list with many findings: a message file of
// 20,000 findings from 500 sources loaded into the list (and its table
// view, in the GUI build), the hide and only filters over it, one file's
// 40 findings appended; then a check run over 500 generated sources
// through the build's chkdrv against the same 500 runs from a shell, with
// the longest time the GUI thread spent on one of the run's calls.
//
//   cverify_messages_bench [--no-run] BUILD_DIR
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "checker/cverify/model/check_options/app_host.h"
#include "checker/cverify/model/check_options/check_option_file.h"
#include "checker/cverify/model/checker_app.h"
#include "checker/cverify/model/messages/message_list.h"
#include "checker/cverify/model/run/check_run.h"
#include "checker/cverify/model/run/run_resources.h"
#include "common/ui/model/answers.h"
#include "platform/registry_store.h"
#include "tests/scratch.h"

#ifdef M513_BENCH_WIDGET
#include <QApplication>

#include "checker/cverify/qt/messages/message_table.h"
#endif

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// Fractional milliseconds since t, read from the steady clock, so a change to the system time
// during a run can't bend a figure.
double ms_since(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

// Runs f five times and returns the middle time, t[2] of the sorted five, so a slow first pass or
// one hiccup doesn't move the figure. Nothing is undone between passes: f starts from the state
// its previous pass left and must clear that itself where it matters.
template <typename F>
double median_of_five(F&& f) {
  std::vector<double> t;
  for (int i = 0; i < 5; ++i) {
    const auto start = Clock::now();
    f();
    t.push_back(ms_since(start));
  }
  std::sort(t.begin(), t.end());
  return t[2];
}

void write_message_file(const fs::path& p) {
  std::ofstream out(p, std::ios::binary);
  for (int s = 0; s < 500; ++s)
    for (int f = 0; f < 40; ++f)
      out << "src" << s << ".c;" << (f * 3 + 1) << ";W" << (8200 + f % 20) << ";finding number " << f
          << " of the source: with a text of some length; as the checker writes them;/work/project/src\n";
}

}  // namespace

int main(int argc, char** argv) {
  bool run = true;
  int a = 1;
  // The flag is recognised as the first argument only; a then moves on to the index of BUILD_DIR.
  if (a < argc && std::string(argv[a]) == "--no-run") {
    run = false;
    ++a;
  }
  if (a >= argc) {
    std::fprintf(stderr, "usage: cverify_messages_bench [--no-run] BUILD_DIR\n");
    return 2;
  }
  // Copied before QApplication is made: Qt takes the options it knows out of argv, after which
  // index a could name another argument.
  const std::string build = argv[a];
#ifdef M513_BENCH_WIDGET
  QApplication qapp(argc, argv);
#endif
  cverify::run::register_run_resources();
  ui::TestAnswers answers;
  const fs::path dir = m513_test::unique_dir("cverify_bench");
  const fs::path cmg = dir / "big.cmg";
  write_message_file(cmg);

  cverify::messages::MessageList list;
  std::printf("load of 20,000 findings:        %8.2f ms\n", median_of_five([&] { list.LoadMessageFile(cmg.string()); }));
  list.select_row(0);
  std::printf("hide filter:                    %8.2f ms\n", median_of_five([&] {
                // Emptying the list is inside the timed pass, so the figure covers the clear as
                // well as the filtered load.
                list.ClearMessages();
                list.LoadFilteredMessages(cmg.string(), false);
              }));
  std::printf("only filter:                    %8.2f ms\n", median_of_five([&] {
                list.ClearMessages();
                list.LoadFilteredMessages(cmg.string(), true);
              }));
  std::vector<cverify::messages::MsgRecord> one_file;
  for (int f = 0; f < 40; ++f) one_file.push_back({"new.c", std::to_string(f), "W8202", "appended", "/work"});
  list.LoadMessageFile(cmg.string());
  // The list isn't reset between passes, so each append starts from a list 40 records longer than
  // the one before.
  std::printf("append of 40 findings:          %8.3f ms\n", median_of_five([&] { list.AppendRecords(one_file); }));
#ifdef M513_BENCH_WIDGET
  {
    cverify::messages::MessageList shown;
    cverify::messages::qt::MessageView view(shown);
    view.resize(900, 400);
    view.show();
    QApplication::processEvents();
    std::printf("load into the table view:       %8.2f ms\n", median_of_five([&] {
                  shown.LoadMessageFile(cmg.string());
                  QApplication::processEvents();
                  // repaint() paints at once, which keeps the painting inside the timing; update()
                  // would merely queue it.
                  view.viewport()->repaint();
                }));
    std::printf("append of 40 into the view:     %8.3f ms\n", median_of_five([&] {
                  shown.AppendRecords(one_file);
                  // Scrolls to the appended rows so that the repaint has them to draw.
                  view.scrollToBottom();
                  view.viewport()->repaint();
                }));
  }
#endif
  if (!run) {
    fs::remove_all(dir);
    return 0;
  }

  // 500 sources of 40 findings each.
  fs::create_directories(dir / "src");
  std::vector<std::string> sources;
  for (int s = 0; s < 500; ++s) {
    char name[32];
    std::snprintf(name, sizeof name, "s%d.c", s);
    const fs::path p = dir / "src" / name;
    std::ofstream out(p);
    out << "int f(int a, int b) {\n  int x = 0;\n";
    // An assignment used as a condition is legal C that draws a warning, one finding for each of
    // these lines.
    for (int f = 0; f < 40; ++f) out << "  if (a = b) x++;\n";
    out << "  return x;\n}\n";
    sources.push_back(p.string());
  }
  plat::RegistryStore store(cverify::kRegistryRoot, (dir / "bench.reg").string());
  ::setenv("XDG_CONFIG_HOME", (dir / "cfg").c_str(), 1);
  cverify::CheckerApp app(&store);
  app.m_strInstallDir = build;
  app.step_option_files();
  app.step_target();
  app.step_temp_folder();
  app.set_target(1);
  cverify::chkopt::AppCheckHost host(app);
  cverify::chkopt::ensure_first_check_options(host);

  cverify::run::RecordingSink sink;
  cverify::messages::MessageList run_list;
  cverify::run::CheckRun runner(app, run_list, sink);
  size_t log_lines = 0;
  runner.add_log_line = [&](const std::string&) { ++log_lines; };
  // Taken on this thread before the worker starts. The worker reads this one copy for all the
  // sources, and the shell loop below passes the same option_file, so both sides check with the
  // same options.
  const cverify::run::RunSettings settings = runner.settings_now();
  std::atomic<bool> done{false};
  const auto start = Clock::now();
  std::thread worker([&] {
    for (const std::string& s : sources) runner.RunCheck(settings, s);
    done = true;
  });
  // The GUI thread's side: each delivery of what the worker posted.
  double longest = 0;
  // Stands in for the GUI's event loop: the worker posts into the sink, and this thread carries
  // the calls out.
  while (!done.load()) {
    const auto t = Clock::now();
    sink.deliver();
    longest = std::max(longest, ms_since(t));
    // Keeps the loop from spinning on a core the check could use. It can add about 5 ms to the
    // run's total.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  worker.join();
  // The worker may post after the loop's last delivery and before it sets done. Without this call
  // those findings and log lines could be absent from the counts printed below. Its time goes into
  // run_ms but not into longest.
  sink.deliver();
  const double run_ms = ms_since(start);
  std::printf("check run, 500 sources:         %8.0f ms, %zu findings listed, %zu log lines\n", run_ms,
              run_list.count(), log_lines);
  std::printf("longest GUI-thread delivery:    %8.2f ms\n", longest);

  // The directory, program and option file stand in single quotes so that spaces in them survive;
  // $PWD and $f stand in double quotes for the shell to expand. One chkdrv process is started for
  // each source.
  std::string shell = "cd '";
  shell += (dir / "src").string();
  shell += "' && for f in s*.c; do '";
  shell += build;
  shell += "/bin/chkdrv' --v --o r.txt --f '";
  shell += settings.option_file;
  shell += "' \"$PWD/$f\" > /dev/null 2>&1; done";
  const auto shell_start = Clock::now();
  if (std::system(shell.c_str()) != 0) std::fprintf(stderr, "the shell loop failed\n");
  std::printf("the same 500 chkdrv from a shell: %6.0f ms\n", ms_since(shell_start));
  // Ends the application while the scratch directory, which holds its registry file, still exists.
  app.ExitInstance();
  fs::remove_all(dir);
  return 0;
}

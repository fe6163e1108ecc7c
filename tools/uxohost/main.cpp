// uxohost: a small window that hosts one editor control the way every
// host makes it (by its programmatic id, from the registered file), loads
// a file into it and calls its members by name; a test helper that shows
// what any host gets.
#include <QApplication>
#include <cstdio>

#include "common/ui/model/prompts.h"
#include "common/ui/qt/runner.h"
#include "tools/uxohost/call.h"
#include "tools/uxohost/host_window.h"
#include "tools/uxohost/options.h"

int main(int argc, char** argv) {
  std::string why;
  const std::optional<uxohost::Options> o = uxohost::parse_options(argc, argv, why);
  if (!o) {
    std::fprintf(stderr, "uxohost: %s\n%s\n", why.c_str(), uxohost::kUsage);
    return 2;
  }
  QApplication app(argc, argv);
  uxohost::HostWindow window;
  ui::qt::RunnerInstall runner(&window, [&window](int id) { window.command(id); });
  if (!window.make_control(why)) {
    std::fprintf(stderr, "uxohost: %s\n", why.c_str());
    ui::message_box("The editor control is not registered: " + why, ui::Icon::kError, ui::Buttons::kOk);
    return 1;
  }
  window.show();
  window.activateWindow();
  int status = 0;
  if (!o->file.empty() && !window.open(o->file, o->code, o->read_only)) {
    std::fprintf(stderr, "uxohost: %s: the file could not be opened\n", o->file.c_str());
    status = 1;
  }
  for (const std::string& line : o->calls) {
    const uxohost::CallResult r = uxohost::call_member(window.control(), line);
    if (!r.ok) {
      std::fprintf(stderr, "uxohost: --call %s: %s\n", line.c_str(), r.text.c_str());
      return 2;
    }
    if (!r.text.empty()) std::printf("%s = %s\n", line.c_str(), r.text.c_str());
  }
  std::fflush(stdout);
  window.update_status();
  runner.start();
  const int rc = app.exec();
  return status ? status : rc;
}

#include "debugger/core/object/progress_box.h"

#include "platform/signals.h"

namespace {
ProgressBoxMaker& maker() {
  static ProgressBoxMaker m;
  return m;
}
}  // namespace

int ConsoleProgressBox::poll(int) {
  shown_ = true;
  if (aborted_) return 1;
  return plat::abort_requested() || (script_ && script_()) ? 1 : 0;
}

void set_progress_box_maker(ProgressBoxMaker m) { maker() = std::move(m); }

std::unique_ptr<ProgressBox> make_progress_box(int buttons) {
  if (maker()) return maker()(buttons);
  return std::make_unique<ConsoleProgressBox>();
}

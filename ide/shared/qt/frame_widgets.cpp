#include "ide/shared/qt/frame_widgets.h"

#include <atomic>

namespace ide::qt {
namespace {
std::atomic<QMainWindow*> g_main{nullptr};
std::atomic<QMdiArea*> g_area{nullptr};
}  // namespace

void register_frame_widgets(QMainWindow* main, QMdiArea* area) {
  g_main = main;
  g_area = area;
}

FrameWidgets frame_widgets() { return {g_main.load(), g_area.load()}; }

}  // namespace ide::qt

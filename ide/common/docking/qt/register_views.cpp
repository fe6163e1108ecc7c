// The common module's views join it when it is loaded into a program with
// a window: the docking manager's bars on the main window the host
// registered, the events served while a tool runs, and the tools page.
#include <QApplication>
#include <QMdiArea>
#include <QPointer>
#include <QWidget>

#include "ide/common/docking/qt/dock_views.h"
#include "ide/common/docking/qt/tools_page.h"
#include "ide/common/editor/editor_doc.h"
#include "ide/common/shell/find_routing.h"
#include "ide/common/module/exports.h"
#include "ide/common/shell/texts.h"
#include "ide/common/shell/window_system.h"
#include "ide/shared/qt/frame_widgets.h"

namespace cmn::qt {
namespace {

QPointer<ToolsPage> g_tools_page;

intptr_t main_window() {
  return QApplication::instance() ? reinterpret_cast<intptr_t>(ide::qt::frame_widgets().main) : 0;
}

bool pump() {
  if (!QApplication::instance()) return false;
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  return true;
}

void make_tools_page(CToolTree& tools, bool shown) {
  auto* parent = static_cast<QWidget*>(UviCmnGetPageParent());
  if (!parent || g_tools_page) return;
  g_tools_page = new ToolsPage(tools, parent);
  if (shown) UviCmnDockAddPage(g_tools_page, nullptr, std::string(cmn::text(kStrToolsPage)).c_str(), 0);
  else g_tools_page->hide();
}

void drop_tools_page() {
  if (!g_tools_page) return;
  UviCmnDockRemovePage2(g_tools_page);
  delete g_tools_page;
}

bool inside(const QWidget* w, CUxoEdDoc& doc) {
  const QWidget* control = doc.ctrl().widget();
  return w && control && (w == control || control->isAncestorOf(w));
}

// The routing's questions to the window system: where the keyboard focus
// is, and a wait cursor while a search or a bookmark walk runs.
void set_find_hooks() {
  FindWindowHooks& h = find_window_hooks();
  h.control_has_focus = [](CUxoEdDoc& doc) { return inside(QApplication::focusWidget(), doc); };
  // The owner is kept watched: it may go during the search.
  static QPointer<QWidget> before;
  h.focus_owner = []() -> void* {
    before = QApplication::focusWidget();
    return before.data();
  };
  h.owner_is_control = [](void* owner, CUxoEdDoc& doc) {
    return before && before.data() == owner && inside(before.data(), doc);
  };
  h.restore_focus = [](void* owner) {
    if (before && before.data() == owner) before->setFocus(Qt::OtherFocusReason);
  };
  h.wait_cursor = [](bool on) {
    if (!QApplication::instance()) return;
    if (on) QApplication::setOverrideCursor(Qt::WaitCursor);
    else QApplication::restoreOverrideCursor();
  };
}

}  // namespace

void register_views() {
  set_find_hooks();
  static const WindowSystem system{main_window, pump, make_tools_page, drop_tools_page, [] {
    QMdiArea* area = ide::qt::frame_widgets().area;
    return area && area->activeSubWindow() != nullptr;
  }};
  register_window_system(&system);
  CDockPrj::set_view_factory([](CDockPrj& dock, intptr_t main) -> std::unique_ptr<DockViews> {
    QMainWindow* window = ide::qt::frame_widgets().main;
    if (!QApplication::instance() || !window || reinterpret_cast<intptr_t>(window) != main) return nullptr;
    return std::make_unique<QtDockViews>(dock, *window);
  });
}

namespace {
// At load time: the module's models find their views from the start.
const bool g_registered = (register_views(), true);
}  // namespace

}  // namespace cmn::qt

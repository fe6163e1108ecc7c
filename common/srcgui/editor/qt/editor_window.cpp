/*
 * Hosts source editors as child windows of an MDI area. EditorWindow joins a document, a view and
 * a text control, and gives the view the hooks it needs from Qt; EditorTemplate creates, finds,
 * saves and discards such windows. Every new window goes through make(), which leaves it hidden
 * until open() or open_new() has given it a file or a title. No separate list of windows is kept:
 * the area's own children are asked each time.
 */
#include "common/srcgui/editor/qt/editor_window.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QVBoxLayout>
#include <filesystem>

#include "common/srcgui/editor/qt/interim_editor.h"
#include "common/ui/qt/text.h"

namespace srcgui::qt {

// Works on the text of the path, so the file need not exist and links are not resolved:
// "/a/./b/../c.c" becomes "/a/c.c".
std::string normal_path(const std::string& path) {
  std::error_code ec;
  std::filesystem::path p = std::filesystem::absolute(std::filesystem::path(path), ec);
  if (ec) p = path;
  return p.lexically_normal().string();
}

EditorWindow::EditorWindow(EditorViewHost host, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("editorWindow"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  control_ = new InterimEditor(this);
  layout->addWidget(control_);
  host.control_has_focus = [this] { return control_->hasFocus(); };
  host.clipboard_has_text = [] {
    const QMimeData* m = QApplication::clipboard()->mimeData();
    return m != nullptr && m->hasText();
  };
  host.redraw_now = [this] { control_->viewport()->repaint(); };
  // The parent is looked up on each call because the window is wrapped in its MDI child only after
  // this constructor has run.
  host.activate_frame = [this] {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
      if (sub->isMinimized()) sub->showNormal();
      if (QMdiArea* a = sub->mdiArea()) a->setActiveSubWindow(sub);
    }
  };
  // The hooks must all be set before this line, which moves host away.
  view_ = std::make_unique<CIntEditorView>(doc_, *control_, std::move(host));
  doc_.on_title = [this](const std::string& t) {
    const QString title = ui::qt::text(t);
    setWindowTitle(title);
    if (QWidget* p = parentWidget()) p->setWindowTitle(title);
  };
  // Both are watched because a scrolling control receives mouse and menu events on its viewport
  // but the focus itself.
  control_->viewport()->installEventFilter(this);
  control_->installEventFilter(this);
}

EditorWindow::~EditorWindow() = default;

bool EditorWindow::eventFilter(QObject*, QEvent* e) {
  // A right click opens the program's menu for the window, never the
  // control's own.
  if (e->type() == QEvent::ContextMenu && make_menu) {
    auto* c = static_cast<QContextMenuEvent*>(e);
    view_->Activate();
    // Shown beside the event loop, as the frame's other menus are.
    if (QMenu* menu = make_menu(this)) {
      menu->setAttribute(Qt::WA_DeleteOnClose);
      menu->popup(c->globalPos());
    }
    // The event stops here even if make_menu returned no menu. Without a make_menu it goes on to
    // the control.
    return true;
  }
  if (e->type() == QEvent::FocusIn) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
      if (QMdiArea* a = sub->mdiArea(); a != nullptr && a->activeSubWindow() != sub) a->setActiveSubWindow(sub);
  }
  return false;
}

// Refusing the event keeps the window open with its text; on_closed runs only for a close that
// goes through.
void EditorWindow::closeEvent(QCloseEvent* e) {
  if (!doc_.SaveModified()) {
    e->ignore();
    return;
  }
  e->accept();
  if (on_closed) on_closed();
}

EditorWindow* EditorTemplate::make() {
  EditorViewHost host;
  host.open_settings = setup_.open_settings;
  host.find_in_files = setup_.find_in_files;
  // Captures the template itself, which therefore has to outlive the windows it makes.
  host.new_document = [this] { open_new(); };
  host.tags_are_bookmarks = setup_.tags_are_bookmarks;
  auto* w = new EditorWindow(std::move(host));
  w->control()->setObjectName(QStringLiteral("c%1").arg(setup_.control_id));
  w->make_menu = setup_.make_menu;
  w->doc().on_saved = setup_.saved;
  QMdiSubWindow* sub = area_->addSubWindow(w);
  sub->setAttribute(Qt::WA_DeleteOnClose);
  sub->setObjectName(QStringLiteral("editorChild"));
  // A close that the save prompt refused keeps the child.
  QObject::connect(sub, &QMdiSubWindow::windowStateChanged, sub, [] {});
  w->view().OnCreate(setup_.english, setup_.keyword_folder ? setup_.keyword_folder : [](short) { return std::string(); },
                     setup_.help_file);
  if (setup_.settings) w->view().ApplySettings(*setup_.settings);
  // Each new window a step below and right of the last, inside the area.
  const QSize area = area_->viewport()->size();
  const QSize size(std::max(400, area.width() * 3 / 4), std::max(300, area.height() * 3 / 4));
  sub->resize(size);
  // The new child is already in the list, so the first window gets 0. In an area of 1000 by 800
  // the size is 750 by 600 and the room 250 by 200; n = 9 gives 216 across and 216 % 200 = 16
  // down. The minimum of 1 keeps the remainder from dividing by zero.
  const int n = static_cast<int>(area_->subWindowList().size()) - 1;
  const int room_x = std::max(1, area.width() - size.width()), room_y = std::max(1, area.height() - size.height());
  sub->move((n * 24) % room_x, (n * 24) % room_y);
  if (setup_.made) setup_.made(*w);
  return w;
}

// Untitled documents have no path and are passed over.
EditorWindow* EditorTemplate::find(const std::string& path) const {
  const std::string want = normal_path(path);
  for (EditorWindow* w : windows())
    if (!w->doc().path().empty() && normal_path(w->doc().path()) == want) return w;
  return nullptr;
}

// Always makes a new window, even if one already shows the file; find() answers that question. On
// failure the child is deleted without a close, so neither the save prompt nor on_closed runs.
EditorWindow* EditorTemplate::open(const std::string& path) {
  EditorWindow* w = make();
  if (!w->doc().OnOpenDocument(normal_path(path))) {
    QWidget* sub = w->parentWidget();
    area_->removeSubWindow(sub);
    delete sub;
    return nullptr;
  }
  w->parentWidget()->show();
  activate(w);
  return w;
}

EditorWindow* EditorTemplate::open_new() {
  EditorWindow* w = make();
  w->doc().SetTitle("Untitled" + std::to_string(++untitled_));
  w->parentWidget()->show();
  activate(w);
  return w;
}

std::vector<EditorWindow*> EditorTemplate::windows() const {
  std::vector<EditorWindow*> out;
  for (QMdiSubWindow* sub : area_->subWindowList())
    if (auto* w = qobject_cast<EditorWindow*>(sub->widget())) out.push_back(w);
  return out;
}

EditorWindow* EditorTemplate::active() const {
  QMdiSubWindow* sub = area_->activeSubWindow();
  return sub != nullptr ? qobject_cast<EditorWindow*>(sub->widget()) : nullptr;
}

void EditorTemplate::activate(EditorWindow* w) {
  if (w != nullptr) w->view().Activate();
}

void EditorTemplate::update_all_views() {
  if (setup_.settings == nullptr) return;
  for (EditorWindow* w : windows()) w->view().ApplySettings(*setup_.settings);
}

// Stops at the first document whose SaveModified() gives false; those before it have already been
// dealt with.
bool EditorTemplate::save_all_modified() {
  for (EditorWindow* w : windows())
    if (!w->doc().SaveModified()) return false;
  return true;
}

// Asks nothing and skips documents without a path. A failed save does not stop the rest, but makes
// the result false.
bool EditorTemplate::save_modified_files() {
  bool saved = true;
  for (EditorWindow* w : windows())
    if (w->doc().modified() && !w->doc().path().empty() && !w->doc().OnSaveDocument(w->doc().path())) saved = false;
  return saved;
}

void EditorTemplate::discard(EditorWindow* w) {
  if (w == nullptr) return;
  // Cleared before close(), whose closeEvent asks SaveModified() and could otherwise refuse.
  w->doc().SetModifiedFlag(false);
  QWidget* sub = w->parentWidget();
  if (sub == nullptr) return;
  // At once, not deferred: the file opens again in a new window next.
  sub->close();
  // WA_DeleteOnClose only queues the deletion; deleting here takes the child and w with it, so the
  // caller must not use w afterwards.
  area_->removeSubWindow(sub);
  delete sub;
}

}  // namespace srcgui::qt

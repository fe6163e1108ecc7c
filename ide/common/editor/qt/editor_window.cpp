/*
 * Gives each editor document a sub-window in the IDE's work area and passes events between the
 * control, the document and its view. attach_editor_frames hands the documents a set of callbacks:
 * make_frame builds the window and returns the widget for the control, frame_ready finishes the
 * setup once the control exists, and drop_frame takes the window down. The windows() map leads
 * from a document to its window. Windows hold plain references to their document, so detach and
 * orphan must cut these ties before the document goes.
 */
#include "ide/common/editor/qt/editor_window.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMimeData>
#include <QStatusBar>
#include <QStyle>
#include <QVBoxLayout>
#include <map>

#include "common/ui/model/help.h"
#include "common/ui/model/lock_indicators.h"
#include "common/ui/model/template_registry.h"
#include "common/ui/qt/dialog.h"
#include "common/ui/qt/text.h"
#include "ide/common/editor/editor_docs.h"
#include "ide/common/editor/editor_module.h"
#include "ide/common/editor/qt/find_files_texts.h"
#include "ide/common/module/exports.h"
#include "ide/common/shell/module_shell.h"
#include "ide/common/shell/texts.h"
#include "ide/shared/qt/frame_widgets.h"

namespace cmn::qt {

namespace {
// The jump dialog's template, for the audits of the program's templates.
const char* jump_text(int, const ui::ControlSpec& c) { return japanese_text(kJumpJapanese, c); }
const ui::TemplateRegistration kJumpSpecRegistered{kJumpSpec, nullptr, jump_text};
}  // namespace
namespace {

// The deferred reload trigger's tick.
constexpr int kReloadTickMs = 500;
// The panes are polled four times a second, so a change of Caps Lock or cursor position shows
// within about a quarter of a second.
constexpr int kPaneTickMs = 250;

std::string& leds_dir() {
  static std::string dir;
  return dir;
}

// Owner of the connection to the work area's activation signal: deleting this object disconnects
// it.
QPointer<QObject> g_context;

// Keyed by the document's address. The guarded pointer turns null by itself when Qt deletes a
// window along with the work area, while the entry stays until drop_frame erases it.
std::map<const CUxoEdDoc*, QPointer<EditorSubWindow>>& windows() {
  static std::map<const CUxoEdDoc*, QPointer<EditorSubWindow>> w;
  return w;
}

// The models' texts are in the interface's code; file names are the system's.
QString local(const std::string& text) { return ui::qt::text(std::string_view(text)); }
QString file_text(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }

// Hands the typed line to the caller's function when OK is pressed. The function does the jump
// itself, and its true or false decides whether the dialog closes.
class JumpDialog : public ui::qt::Dialog {
 public:
  JumpDialog(std::function<bool(const std::string&)> accept, QWidget* parent)
      : ui::qt::Dialog(kJumpSpec, parent), accept_(std::move(accept)) {
    show_japanese(*this, kJumpJapanese);
  }

 protected:
  ui::Exchange exchange_ok() override {
    auto* edit = get<QLineEdit>(kJumpLineEdit);
    if (accept_(edit ? edit->text().toStdString() : std::string())) return std::nullopt;
    // No editor to jump in: the dialog stays, with nothing to say.
    return ui::ExchangeRefusal{{}, kJumpLineEdit};
  }

 private:
  std::function<bool(const std::string&)> accept_;
};

}  // namespace

// Builds the client area above the status bar, then the view, which gets this window as its host
// and so comes after the widgets the host calls use. No timer runs yet: the view starts the reload
// timer through start_timer, and ready starts the pane timer.
EditorWindow::EditorWindow(CUxoEdDoc& doc, CEditorDocs& docs, QWidget* parent)
    : QWidget(parent), doc_(doc), docs_(docs) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  client_ = new QWidget(this);
  client_->setObjectName("c4999");
  client_->installEventFilter(this);
  layout->addWidget(client_, 1);
  status_ = new QStatusBar(this);
  status_->setObjectName("c59430");
  status_->setSizeGripEnabled(false);
  // The order of the panes is shared with the texts in refresh_panes; a change in one place needs
  // the same change in the other.
  const int ids[5] = {kEdPosition, kEdOverwritePane, kEdCapsPane, kEdReadOnlyPane, kEdCodePane};
  const char* sizing[5] = {"0 : 0", "OVR", "CAP", "READ", "SJIS"};
  for (size_t i = 0; i < panes_.size(); ++i) {
    panes_[i] = new QLabel(status_);
    panes_[i]->setObjectName(QStringLiteral("c%1").arg(ids[i]));
    // Each pane is at least as wide as its sample text plus 8 pixels, so it keeps its width while
    // its text is blank.
    panes_[i]->setMinimumWidth(panes_[i]->fontMetrics().horizontalAdvance(QString::fromLatin1(sizing[i])) + 8);
    panes_[i]->setAlignment(Qt::AlignCenter);
    status_->addPermanentWidget(panes_[i]);
  }
  layout->addWidget(status_);
  status_->setVisible(docs_.store().StatusBar() != 0);
  view_ = std::make_unique<CUxoEdView>(doc_, docs_, *this);
  timer_.setInterval(kReloadTickMs);
  connect(&timer_, &QTimer::timeout, this, [this] { view_->OnTimer(); });
  panes_timer_.setInterval(kPaneTickMs);
  connect(&panes_timer_, &QTimer::timeout, this, [this] { refresh_panes(); });
  doc_.on_mouse_up = [this](int16_t button) {
    // The callback brings only the button, so the position is read from the cursor and turned into
    // client coordinates.
    const QPoint at = client_->mapFromGlobal(QCursor::pos());
    view_->OnMouseUp(button, at.x(), at.y());
  };
}

EditorWindow::~EditorWindow() {
  // Does nothing if the window was detached before, which must have happened if the document is
  // already gone.
  detach();
  if (menu_) delete menu_;
}

// Cuts every tie to the document while it still exists: timers, mouse callback, event filter and
// view. Afterwards view() returns null, and the flag makes refresh_panes, show_menu and
// eventFilter stop before they reach the document.
void EditorWindow::detach() {
  if (detached_) return;
  detached_ = true;
  timer_.stop();
  panes_timer_.stop();
  doc_.on_mouse_up = nullptr;
  if (QWidget* w = doc_.ctrl().exists() ? doc_.ctrl().widget() : nullptr) w->removeEventFilter(this);
  view_.reset();
}

// Needs the control to exist, since it talks to it at once; frame_ready calls it for that reason.
// The control's colours are taken from the window's palette, each part from 0 to 255.
void EditorWindow::ready() {
  uxo::DUxoEd2& c = doc_.ctrl().d();
  c.SetLang(cmn::japanese() ? 0 : 1);
  c.SetCppSuport(docs_.modes().cpp_mode ? 1 : 0);
  const QColor back = palette().color(QPalette::Base), text = palette().color(QPalette::Text);
  c.SetBackCol(static_cast<int16_t>(back.red()), static_cast<int16_t>(back.green()), static_cast<int16_t>(back.blue()));
  c.SetRulerCol(static_cast<int16_t>(text.red()), static_cast<int16_t>(text.green()), static_cast<int16_t>(text.blue()));
  c.SetNumberCol(static_cast<int16_t>(text.red()), static_cast<int16_t>(text.green()), static_cast<int16_t>(text.blue()));
  c.HelpFileName(ui::help_file());
  c.DispHelp(0);
  if (QWidget* w = doc_.ctrl().widget()) {
    // The control is in no layout, so its size is set by hand here and again in eventFilter
    // whenever the client area changes.
    w->setGeometry(client_->rect());
    w->installEventFilter(this);
    w->show();
  }
  refresh_panes();
  panes_timer_.start();
}

void set_lock_leds_dir(std::string dir) { leds_dir() = std::move(dir); }

void EditorWindow::refresh_panes() {
  if (detached_ || !doc_.ctrl().exists()) return;
  const bool caps = (leds_dir().empty() ? ui::read_lock_states() : ui::read_lock_states(leds_dir())).caps;
  const StatusPanes p = status_panes(doc_, caps, cmn::japanese());
  const std::string texts[5] = {p.position, p.overwrite, p.caps, p.read_only, p.code};
  for (size_t i = 0; i < panes_.size(); ++i) {
    const QString t = local(texts[i]);
    // An unchanged text is skipped, which spares needless repaints on a timer that fires all the
    // time.
    if (panes_[i]->text() == t) continue;
    panes_[i]->setText(t);
    // The position pane grows to fit its text.
    if (i == 0) panes_[i]->setMinimumWidth(std::max(panes_[i]->minimumWidth(), panes_[i]->fontMetrics().horizontalAdvance(t) + 8));
  }
}

bool EditorWindow::clipboard_has_text() const {
  // Both the clipboard and its data may be null; either counts as no text.
  const QMimeData* m = QGuiApplication::clipboard() ? QGuiApplication::clipboard()->mimeData() : nullptr;
  return m && m->hasText();
}

bool EditorWindow::mouse_button_down() const {
  return (QGuiApplication::mouseButtons() & (Qt::LeftButton | Qt::RightButton)) != Qt::NoButton;
}

void EditorWindow::show_menu(int x, int y) {
  if (detached_) return;
  // The menu is built anew each time so that its items show the present command states. popup
  // returns at once, so the menu has to live on in menu_ until the next one replaces it or the
  // window goes.
  if (menu_) delete menu_;
  menu_ = new QMenu(this);
  for (const EditorMenuItem& item : editor_menu()) {
    if (item.id == 0) {
      menu_->addSeparator();
      continue;
    }
    QAction* a = menu_->addAction(local(editor_menu_text(item, cmn::japanese())));
    a->setObjectName(QStringLiteral("m%1").arg(item.id));
    ui::CommandState state;
    // update returns false for a command the view does not handle; its state is then unknown here.
    if (view_->update(item.id, state)) {
      a->setEnabled(state.enabled);
      if (state.checked) {
        a->setCheckable(true);
        a->setChecked(true);
      }
    } else {
      // The docking manager's (the bookmark list): always there.
      a->setEnabled(true);
    }
    // Copied for the lambda, which runs after the loop and its item are gone.
    const int id = item.id;
    connect(a, &QAction::triggered, this, [id] { cmn::send_command(id); });
  }
  menu_->popup(client_->mapToGlobal(QPoint(x, y)));
}

void EditorWindow::run_jump_dialog(const std::function<bool(const std::string&)>& accept) {
  JumpDialog dialog(accept, this);
  // The result needs no reading: accept has already acted on the line while the dialog was open.
  dialog.run();
}

void EditorWindow::toggle_status_bar() { status_->setVisible(!status_->isVisible()); }
// isHidden tells only whether the bar itself was hidden, so it counts as shown even while the
// window around it is not yet on screen.
bool EditorWindow::status_bar_visible() const { return !status_->isHidden(); }

void EditorWindow::help(const std::string& keyword) { ui::request_keyword_help(ui::help_file(), keyword); }

// Watches two widgets: the client area for its size, and the control for focus and for the keys
// that open the menu or help. Returning true keeps an event from the control; focus changes and
// other keys go on to it.
bool EditorWindow::eventFilter(QObject* watched, QEvent* event) {
  if (detached_) return QWidget::eventFilter(watched, event);
  if (watched == client_ && event->type() == QEvent::Resize) {
    if (QWidget* w = doc_.ctrl().exists() ? doc_.ctrl().widget() : nullptr) w->setGeometry(client_->rect());
    return false;
  }
  QWidget* control = doc_.ctrl().exists() ? doc_.ctrl().widget() : nullptr;
  if (control && watched == control) {
    switch (event->type()) {
      case QEvent::FocusIn:
        view_->OnSetFocus();
        break;
      case QEvent::ContextMenu:
        // Only a menu request from the keyboard is taken here; one made with the mouse goes on to
        // the control.
        if (static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) {
          view_->OnContextKey();
          return true;
        }
        break;
      case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(event);
        if (k->key() == Qt::Key_F10 && (k->modifiers() & Qt::ShiftModifier)) {
          view_->OnContextKey();
          return true;
        }
        if (k->key() == Qt::Key_Menu) {
          view_->OnContextKey();
          return true;
        }
        if (k->key() == Qt::Key_F1) {
          view_->OnHelp();
          return true;
        }
        break;
      }
      default:
        break;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void EditorWindow::resizeEvent(QResizeEvent* event) { QWidget::resizeEvent(event); }

EditorSubWindow::EditorSubWindow(CUxoEdDoc& doc, CEditorDocs& docs) : doc_(doc), docs_(docs) {
  // Closing must not delete the window, because drop_frame does that once the document is closed.
  setAttribute(Qt::WA_DeleteOnClose, false);
  editor_ = new EditorWindow(doc, docs, this);
  setWidget(editor_);
  setObjectName("UxoEdChildFrm");
  setWindowTitle(file_text(doc.title()));
  // The callback holds this window, so both the destructor and drop_frame clear it.
  doc.on_title = [this] { setWindowTitle(file_text(doc_.title())); };
}

EditorSubWindow::~EditorSubWindow() {
  // An orphan's document may already be freed, so not even its callbacks may be cleared here.
  if (orphan_) return;
  // Taken down with the work area while the document stays.
  if (editor_) editor_->detach();
  doc_.on_title = nullptr;
  doc_.view_handle = nullptr;
}

void EditorSubWindow::closeEvent(QCloseEvent* event) {
  // Refused at first in every case: the window goes only when the document is really closed, and
  // stays if the save question is cancelled.
  event->ignore();
  if (orphan_ || !docs_.owns(&doc_)) return;
  if (!docs_.AskSave(&doc_)) return;
  // Closing takes this window with it (through drop_frame).
  docs_.Close(&doc_);
}

// Null both for a document never registered and for one whose window Qt has already deleted.
EditorSubWindow* editor_sub_window(CUxoEdDoc& doc) {
  const auto it = windows().find(&doc);
  return it == windows().end() ? nullptr : it->second.data();
}

void register_editor_frames() {
  if (CEditorDocs* docs = editor_docs()) attach_editor_frames(*docs);
}

void attach_editor_frames(CEditorDocs& documents) {
  CEditorDocs* docs = &documents;
  EditorFrames f;
  f.make_frame = [docs](CUxoEdDoc& doc) -> QWidget* {
    // Without an application object or a work area no window is made, and null tells the caller
    // so.
    QMdiArea* area = ide::qt::frame_widgets().area;
    if (!QApplication::instance() || !area) return nullptr;
    auto* sub = new EditorSubWindow(doc, *docs);
    area->addSubWindow(sub);
    // Cascaded from the work area's corner, each new one a title bar lower.
    const int n = static_cast<int>(area->subWindowList().size()) - 1, step = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight);
    // Three quarters of the work area, but at least 320 by 200: an area of 1000 by 600 gives 750
    // by 450, and one 300 wide still gives 320.
    sub->resize(std::max(area->width() * 3 / 4, 320), std::max(area->height() * 3 / 4, 200));
    // n counts the windows that were there before. The fourth has n = 3 and moves three steps; the
    // seventh has n = 6 and starts at the corner again.
    sub->move((n % 6) * step, (n % 6) * step);
    // Entered before the window is returned, because frame_ready and the other callbacks find it
    // through this map.
    windows()[&doc] = sub;
    doc.view_handle = sub->editor()->view();
    return sub->editor()->client();
  };
  f.frame_ready = [](CUxoEdDoc& doc) {
    EditorSubWindow* sub = editor_sub_window(doc);
    if (!sub) return;
    sub->setWindowTitle(file_text(doc.title()));
    sub->editor()->ready();
    sub->show();
  };
  f.activate = [](CUxoEdDoc& doc) {
    EditorSubWindow* sub = editor_sub_window(doc);
    if (!sub) return;
    // A minimized window is restored first, so that the control can take the focus at the end.
    if (sub->isMinimized()) sub->showNormal();
    if (QMdiArea* area = sub->mdiArea(); area && area->activeSubWindow() != sub) area->setActiveSubWindow(sub);
    if (doc.ctrl().exists() && doc.ctrl().widget()) doc.ctrl().widget()->setFocus();
  };
  f.drop_frame = [](CUxoEdDoc& doc) {
    EditorSubWindow* sub = editor_sub_window(doc);
    // The entry goes first, so a lookup made during the teardown no longer finds the window.
    windows().erase(&doc);
    doc.on_title = nullptr;
    doc.view_handle = nullptr;
    if (!sub) return;
    // detach comes before the control is destroyed, as it still removes its event filter from it.
    // orphan then keeps the window's later destructor away from the document.
    sub->editor()->detach();
    sub->orphan();
    // The control goes with its document; its window must not outlive it.
    doc.ctrl().Destroy();
    sub->hide();
    // Deleted later and not at once, since this can run inside the window's own closeEvent.
    sub->deleteLater();
    if (QMdiArea* area = sub->mdiArea()) area->removeSubWindow(sub);
  };
  // A command sent to the view goes on as the view's pop-up menu sends it
  // when the view has no handler of its own (the replace dialog is the
  // common module's): the view first, then the frame's routing.
  f.command = [](CUxoEdDoc& doc, int id) {
    EditorSubWindow* sub = editor_sub_window(doc);
    if (sub == nullptr) return;
    if (!sub->editor()->view()->run(id)) cmn::send_command(id);
  };
  docs->set_frames(std::move(f));
  // The work area tells which document is active: an editor's, or none
  // when another window (a debugger's) is. The connection goes with the
  // documents (and with the module's code).
  detach_editor_frames();
  if (QMdiArea* area = ide::qt::frame_widgets().area) {
    // Made only after the old context is deleted, so attaching twice does not report each
    // activation twice.
    g_context = new QObject;
    QObject::connect(area, &QMdiArea::subWindowActivated, g_context.data(), [docs](QMdiSubWindow* w) {
      CEditorDocs* d = docs;
      auto* sub = qobject_cast<EditorSubWindow*>(w);
      if (!w) return;  // the main window lost the focus: the active one stays
      // A window that is not an editor fails the cast and gives null, which clears the active
      // document.
      CUxoEdDoc* doc = sub ? &sub->editor()->doc() : nullptr;
      if (d->active() != doc) d->set_active(doc);
      UviCmnOnMDIActivate(doc ? 1 : 0, w, nullptr);
    });
  }
}

// Can be called repeatedly: the guarded pointer becomes null with the object, and deleting null
// does nothing.
void detach_editor_frames() { delete g_context.data(); }

}  // namespace cmn::qt

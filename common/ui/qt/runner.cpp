#include "common/ui/qt/runner.h"

#include "common/ui/qt/line_list_view.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QContextMenuEvent>
#include <QDockWidget>
#include <QColorDialog>
#include <QComboBox>
#include <QCursor>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QHelpEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QTabBar>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>

#include "common/ui/model/box_buttons.h"
#include "common/ui/model/busy.h"
#include "common/ui/model/help.h"
#include "common/ui/qt/painter_canvas.h"
#include "common/ui/qt/text.h"
#include "common/ui/qt/dialog.h"
#include "common/ui/qt/fields.h"
#include "common/ui/qt/file_chooser.h"
#include "common/ui/testing/menu_audit.h"
#include "common/ui/testing/template_fit.h"
#include "common/ui/testing/widget_audit.h"
#include <fstream>
#include <sstream>

namespace ui::qt {

namespace {

QString caption() { return QApplication::applicationDisplayName(); }

int modal_count = 0;
// Counts a question while a runner answers it.
struct ModalScope {
  ModalScope() { ++modal_count; }
  ~ModalScope() { --modal_count; }
  ModalScope(const ModalScope&) = delete;
  ModalScope& operator=(const ModalScope&) = delete;
};

// The texts of an item model, rows and their children, up to a bound (a
// view of a whole program's symbols is not read through on every poll).
bool model_holds(const QAbstractItemModel& model, const QModelIndex& parent, const QString& text, int& budget) {
  for (int r = 0; r < model.rowCount(parent) && budget > 0; ++r) {
    for (int c = 0; c < model.columnCount(parent) && budget > 0; ++c, --budget) {
      const QModelIndex i = model.index(r, c, parent);
      if (model.data(i).toString().contains(text)) return true;
      if (c == 0 && model.hasChildren(i) && model_holds(model, i, text, budget)) return true;
    }
  }
  return false;
}

// Whether the file holds at least the bytes.
bool file_holds(const std::string& path, long long bytes) {
  struct stat st{};
  return ::stat(path.c_str(), &st) == 0 && st.st_size >= bytes;
}

bool file_holds_text(const std::string& path, const std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return all.find(text) != std::string::npos;
}

// Whether a shown window shows the text in a widget that holds text;
// views the program paints itself are not read.
bool window_shows(QWidget* top, const QString& text, int& budget) {
  if (top->windowTitle().contains(text)) return true;
  QList<QWidget*> widgets = top->findChildren<QWidget*>();
  widgets.prepend(top);
  for (QWidget* w : widgets) {
    if (!w->isVisible()) continue;
    // A sub-window's or dock's title, as a person reads it over its frame.
    if ((qobject_cast<QMdiSubWindow*>(w) || qobject_cast<QDockWidget*>(w)) && w->windowTitle().contains(text))
      return true;
    QString shown;
    if (auto* label = qobject_cast<QLabel*>(w)) shown = label->text();
    else if (auto* button = qobject_cast<QAbstractButton*>(w)) shown = button->text();
    else if (auto* line = qobject_cast<QLineEdit*>(w)) shown = line->text();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) shown = plain->toPlainText();
    else if (auto* rich = qobject_cast<QTextEdit*>(w)) shown = rich->toPlainText();
    else if (auto* combo = qobject_cast<QComboBox*>(w)) shown = combo->currentText();
    else if (auto* bar = qobject_cast<QStatusBar*>(w)) shown = bar->currentMessage();
    else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
      for (int i = 0; i < tabs->count(); ++i) shown += tabs->tabText(i) + QLatin1Char('\n');
    } else if (auto* view = qobject_cast<QAbstractItemView*>(w); view && view->model()) {
      if (model_holds(*view->model(), view->rootIndex(), text, budget)) return true;
    } else if (auto* lines = qobject_cast<LineListView*>(w)) {
      // A log's lines, the newest first: what a run just wrote.
      const LineList& list = lines->list();
      for (size_t row = list.count(); row-- > 0 && budget > 0; --budget)
        if (ui::qt::text(list.line(row)).contains(text)) return true;
    }
    if (!shown.isEmpty() && shown.contains(text)) return true;
  }
  return false;
}

// Whether a shown window of the program shows the text.
bool text_shows(const QString& text) {
  constexpr int kItemBudget = 20000;
  int budget = kItemBudget;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->isVisible() && window_shows(top, text, budget)) return true;
  return false;
}

// The entry of a menu (or of its submenus) that runs the command.
QAction* entry_of(const QList<QAction*>& actions, int id) {
  for (QAction* a : actions) {
    if (a->menu() != nullptr) {
      if (QAction* inner = entry_of(a->menu()->actions(), id)) return inner;
    } else if (!a->isSeparator() && a->data().isValid() && a->data().toInt() == id) {
      return a;
    }
  }
  return nullptr;
}

// A menu announced as it opens, then each of its submenus as a pointer
// resting on it opens that: a list submenu takes its items then, and a
// submenu's entries their states. The submenus are looked up after the
// menu's announcement, which may have remade them.
void announce(QMenu* menu) {
  if (menu == nullptr) return;
  emit menu->aboutToShow();
  QList<QPointer<QMenu>> subs;
  for (QAction* a : menu->actions())
    if (a->menu() != nullptr) subs.push_back(a->menu());
  for (const QPointer<QMenu>& sub : subs) announce(sub.data());
}

// How the main window's menus show the command's entry after their update
// pass (each menu of the bar and each of its submenus announced as
// they open).
std::string entry_state(QWidget* main, int id) {
  QMenuBar* bar = main == nullptr ? nullptr : main->findChild<QMenuBar*>();
  if (bar == nullptr) return "none";
  for (QAction* top : bar->actions()) announce(top->menu());
  QAction* a = entry_of(bar->actions(), id);
  if (a == nullptr) return "none";
  std::string out = a->isEnabled() ? "enabled" : "disabled";
  if (a->isCheckable()) out += a->isChecked() ? " checked" : " unchecked";
  return out;
}

// A menu item's text as it reads: its & marks left out ("&&" is one &).
QString item_text(const QAction& a) {
  const QString t = a.text();
  QString out;
  out.reserve(t.size());
  for (int i = 0; i < t.size(); ++i) {
    if (t[i] == QLatin1Char('&') && i + 1 < t.size()) ++i;
    out += t[i];
  }
  return out;
}

// Whether a pop-up menu is open (a menu, or a list that drops down as
// one), one of its items holding the text when one is given (a submenu
// open over its menu counts as well).
bool menu_shows(const std::optional<std::string>& wanted) {
  if (QApplication::activePopupWidget() == nullptr) return false;
  if (!wanted) return true;
  const QString text = QString::fromUtf8(wanted->c_str());
  int budget = 20000;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (!top->isVisible() || top->windowType() != Qt::Popup) continue;
    if (auto* menu = qobject_cast<QMenu*>(top)) {
      for (const QAction* a : menu->actions())
        if (item_text(*a).contains(text)) return true;
    } else if (window_shows(top, text, budget)) {
      return true;
    }
  }
  return false;
}

// A widget by its names up to its window ("no widget" for none): where
// the keys go when a wait for the focus is in vain.
std::string path_of(QWidget* widget) {
  std::string at;
  for (QWidget* w = widget; w != nullptr; w = w->isWindow() ? nullptr : w->parentWidget()) {
    const QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    at = name.toStdString() + (at.empty() ? "" : "/" + at);
  }
  return at.empty() ? "no widget" : at;
}

// Whether the window is on the screen: shown, and exposed by the window
// system (an X server maps a new window some time after the show).
bool on_screen(QWidget* w) {
  if (w == nullptr || !w->isVisible()) return false;
  const QWindow* handle = w->window()->windowHandle();
  return handle != nullptr && handle->isExposed();
}

}  // namespace

QString qt_filter(const std::string& filter) {
  // One reading of a filter for the plain dialog and the chooser alike:
  // the patterns the label names are made anew from the real ones (Qt
  // filters by the label's parentheses).
  return chooser_filters(filter).join(QStringLiteral(";;"));
}

int QtRunner::message_box(std::string_view t, ui::Icon icon, ui::Buttons buttons) {
  const ModalScope scope;
  QMessageBox box(parent_);
  box.setWindowTitle(ui::box_title().empty() ? caption() : text(ui::box_title()));
  box.setText(text(t));
  switch (icon) {
    case ui::Icon::kInformation: box.setIcon(QMessageBox::Information); break;
    case ui::Icon::kWarning: box.setIcon(QMessageBox::Warning); break;
    case ui::Icon::kError: box.setIcon(QMessageBox::Critical); break;
    case ui::Icon::kQuestion: box.setIcon(QMessageBox::Question); break;
    case ui::Icon::kNone: break;
  }
  // Qt's standard buttons keep their roles (the default, Escape), with the
  // interface's texts: no translator of Qt's own is installed.
  const auto standard = [](ui::Answer a) {
    switch (a) {
      case ui::kOk: return QMessageBox::Ok;
      case ui::kYes: return QMessageBox::Yes;
      case ui::kNo: return QMessageBox::No;
      case ui::kCancel: break;
    }
    return QMessageBox::Cancel;
  };
  QMessageBox::StandardButtons shown;
  for (const ui::BoxButton& b : ui::box_buttons(buttons)) shown |= standard(b.answer);
  box.setStandardButtons(shown);
  for (const ui::BoxButton& b : ui::box_buttons(buttons))
    box.button(standard(b.answer))->setText(from_sjis(ui::box_button_text(b)));
  // A box with a help context answers F1 with that context, and stays.
  if (ui::box_help_context() != 0) {
    auto* help = new QShortcut(QKeySequence::HelpContents, &box);
    QObject::connect(help, &QShortcut::activated, &box, [] { ui::request_box_help(); });
  }
  switch (box.exec()) {
    case QMessageBox::Ok: return ui::kOk;
    case QMessageBox::Yes: return ui::kYes;
    case QMessageBox::No: return ui::kNo;
    default: return ui::kCancel;
  }
}

std::optional<std::string> QtRunner::file_dialog(const ui::FileRequest& r) {
  const ModalScope scope;
  QFileDialog d(parent_, text(r.title));
  d.setNameFilter(qt_filter(r.filter));
  d.setAcceptMode(r.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  d.setFileMode(r.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  d.setOption(QFileDialog::DontConfirmOverwrite, !r.overwrite_prompt);
  d.setOption(QFileDialog::DontUseNativeDialog, true);
  if (!r.default_ext.empty() && r.default_ext != "*") d.setDefaultSuffix(QString::fromLatin1(r.default_ext.c_str()));
  if (!r.initial.empty()) d.selectFile(QString::fromLocal8Bit(r.initial.c_str()));
  if (!r.accept_label.empty()) d.setLabelText(QFileDialog::Accept, text(r.accept_label));
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::nullopt;
  return d.selectedFiles().front().toLocal8Bit().toStdString();
}

std::optional<uint32_t> QtRunner::colour_dialog(uint32_t initial) {
  const ModalScope scope;
  const QColor c = QColorDialog::getColor(colour_of(initial), parent_);
  if (!c.isValid()) return std::nullopt;
  return colorref_of(c);
}

namespace {

QFont chooser_font(const ui::FontChoice& initial) {
  const int weight = initial.bold ? QFont::Bold : QFont::Normal;
  QFont f(QString::fromLocal8Bit(initial.face.c_str()), initial.point_size, weight, initial.italic);
  // The chooser selects its style by name, and a face whose plain style
  // is not called "Regular" (DejaVu's "Book") would open on another one;
  // so the font names the face's own style of that weight and slant.
  const QString family = QFontInfo(f).family();
  // The nearest weight among the styles of that slant (an oblique style
  // slants as an italic one does), else among them all.
  QString style;
  int nearest = 0;
  bool slant_matched = false;
  for (const QString& s : QFontDatabase::styles(family)) {
    const bool slanted = QFontDatabase::font(family, s, initial.point_size).style() != QFont::StyleNormal;
    const bool matched = slanted == initial.italic;
    const int distance = std::abs(QFontDatabase::weight(family, s) - weight);
    if (style.isEmpty() || (matched && !slant_matched) || (matched == slant_matched && distance < nearest))
      style = s, nearest = distance, slant_matched = matched;
  }
  if (!style.isEmpty()) {
    f.setFamily(family);
    f.setStyleName(style);
  }
  return f;
}

}  // namespace

std::optional<ui::FontChoice> QtRunner::font_dialog(const ui::FontChoice& initial) {
  const ModalScope scope;
  const QFont f = chooser_font(initial);
  bool ok = false;
  QFontDialog::FontDialogOptions options;
  if (initial.fixed_pitch_only) options |= QFontDialog::MonospacedFonts;
  const QFont chosen = QFontDialog::getFont(&ok, f, parent_, QString(), options);
  if (!ok) return std::nullopt;
  return ui::FontChoice{chosen.family().toLocal8Bit().toStdString(), chosen.pointSize(), chosen.bold(), chosen.italic()};
}

int QtRunner::modal(const ui::ModalRequest& request) {
  const ModalScope scope;
  return request.show ? request.show() : ui::kCancel;
}

ScriptRunner::ScriptRunner(std::vector<ui::ScriptStep> steps, QWidget* main, std::function<void(int)> route)
    : steps_(std::move(steps)), main_(main), route_(std::move(route)) {
  step_timer_.setSingleShot(true);
  QObject::connect(&step_timer_, &QTimer::timeout, this, &ScriptRunner::step);
  // Answers that open the script are there at once, for questions the
  // program asks while it starts (a log that cannot be opened), and so are
  // the audits' allowances among them.
  while (next_ < steps_.size()) {
    const ui::ScriptStep& s = steps_[next_];
    using K = ui::ScriptStep::Kind;
    if (s.kind == K::kAllowJapanese || s.kind == K::kAllowEnglish)
      ui::testing::allow_in_audits(s.kind == K::kAllowJapanese, *s.text);
    else if (s.kind == K::kAnswerMessage)
      answers_.message(s.number);
    else if (s.kind == K::kAnswerFile)
      answers_.file(s.text);
    else if (s.kind == K::kAnswerColour)
      answers_.colour(s.colour);
    else if (s.kind == K::kAnswerFont)
      answers_.font(s.font);
    else if (s.kind == K::kAnswerDialog)
      queue_dialog_answer(s);
    else
      break;
    ++next_;
  }
}

void ScriptRunner::queue_dialog_answer(const ui::ScriptStep& s) {
  const std::vector<ui::DialogAction> actions = s.actions;
  const int button = s.button;
  answers_.modal(s.number, [button, actions](const ui::ModalUnderTest& d) {
    auto* w = static_cast<QWidget*>(d.widget);
    if (w != nullptr && !w->isVisible()) {
      // The actions work on the dialog as a person sees it.
      w->show();
      settle(100);
    }
    for (const ui::DialogAction& a : actions) apply_action(w, a, d.press);
    return button;
  });
}

void ScriptRunner::double_click(const ui::ScriptStep& s) {
  QWidget* at = main_;
  for (const QString& name : QString::fromLatin1(s.text->c_str()).split(QLatin1Char('/')))
    at = at != nullptr ? at->findChild<QWidget*>(name) : nullptr;
  if (at == nullptr || s.presses.size() != 2) {
    std::fprintf(stderr, "no widget %s to double-click\n", s.text->c_str());
    return;
  }
  // A text control takes its clicks in its viewport.
  if (auto* area = qobject_cast<QAbstractScrollArea*>(at)) at = area->viewport();
  const QPoint local(s.presses[0], s.presses[1]);
  const QPoint global = at->mapToGlobal(local);
  auto send = [at, local, global](QEvent::Type type, Qt::MouseButtons buttons) {
    QMouseEvent e(type, QPointF(local), QPointF(global), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(at, &e);
  };
  send(QEvent::MouseButtonPress, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, Qt::NoButton);
  send(QEvent::MouseButtonDblClick, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, Qt::NoButton);
}

namespace {

bool in_active_subwindow(QWidget* w) {
  for (QWidget* up = w; up; up = up->parentWidget())
    if (auto* sub = qobject_cast<QMdiSubWindow*>(up)) return sub->mdiArea() && sub->mdiArea()->activeSubWindow() == sub;
  return false;
}

}  // namespace

void ScriptRunner::right_click(const ui::ScriptStep& s) {
  QWidget* at = named_in_front(*s.text);
  if (at == nullptr || s.presses.size() != 2) {
    std::fprintf(stderr, "no widget %s to right-click\n", s.text->c_str());
    return;
  }
  if (auto* area = qobject_cast<QAbstractScrollArea*>(at)) at = area->viewport();
  const QPoint local(s.presses[0], s.presses[1]);
  const QPoint global = at->mapToGlobal(local);
  const QPointer<QWidget> alive(at);
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(local), QPointF(global), Qt::RightButton, Qt::RightButton,
                    Qt::NoModifier);
  QApplication::sendEvent(alive, &press);
  if (!alive) return;
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(local), QPointF(global), Qt::RightButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(alive, &release);
  if (!alive) return;
  QContextMenuEvent menu(QContextMenuEvent::Mouse, local, global);
  QApplication::sendEvent(alive, &menu);
}

void ScriptRunner::focus(const ui::ScriptStep& s) {
  QWidget* at = named_in_front(*s.text);
  if (at == nullptr) {
    std::fprintf(stderr, "line %d: no widget %s to give the keys\n", s.line, s.text->c_str());
    return;
  }
  // Its sub-window comes to the front of its work area, as a click on it
  // brings it.
  for (QWidget* up = at; up != nullptr; up = up->parentWidget())
    if (auto* sub = qobject_cast<QMdiSubWindow*>(up)) {
      if (sub->mdiArea() != nullptr) sub->mdiArea()->setActiveSubWindow(sub);
      break;
    }
  if (QWidget* window = at->window()) window->activateWindow();
  at->setFocus(Qt::MouseFocusReason);
}

std::string ScriptRunner::opened_line(const std::string& label) {
  std::string line = label + ":";
  const std::vector<ui::AnswerQueue::Asked>& asked = answers_.asked();
  std::string what;
  for (size_t i = asked_told_; i < asked.size(); ++i) {
    what.append(" ").append(ui::AnswerQueue::describe(asked[i]));
    // A box by its text's first line, as the language shows it.
    if (asked[i].kind == ui::AnswerQueue::Asked::Kind::kMessage) {
      const QString first = text(asked[i].text).section(QLatin1Char('\n'), 0, 0);
      what.append(" \"").append(first.toUtf8().toStdString()).append("\"");
    }
    what.append(";");
  }
  asked_told_ = asked.size();
  line += what.empty() ? std::string(" nothing asked;") : what;
  const ui::testing::WindowRecord::Change windows = windows_.changes_since();
  for (const std::string& w : windows.opened) line.append(" window ").append(w).append(";");
  for (const std::string& w : windows.closed) line.append(" closed ").append(w).append(";");
  for (const std::string& w : windows.floated) line.append(" floated ").append(w).append(";");
  for (const std::string& w : windows.docked) line.append(" docked ").append(w).append(";");
  const std::string active = windows_.active_sub_window();
  line.append(" active ").append(active.empty() ? std::string("none") : active);
  for (const std::string& a : answers_.drop_pending()) line.append("; the answer for a ").append(a).append(" was not taken");
  return line;
}

void ScriptRunner::hover(const ui::ScriptStep& s) {
  QWidget* at = main_;
  for (const QString& name : QString::fromLatin1(s.text->c_str()).split(QLatin1Char('/')))
    at = at != nullptr ? at->findChild<QWidget*>(name) : nullptr;
  if (at == nullptr || s.presses.size() != 2) {
    std::fprintf(stderr, "no widget %s to hover over\n", s.text->c_str());
    return;
  }
  if (auto* area = qobject_cast<QAbstractScrollArea*>(at)) at = area->viewport();
  const QPoint local(s.presses[0], s.presses[1]);
  const QPoint global = at->mapToGlobal(local);
  // The pointer goes there first, so a tip is not taken away by the
  // pointer resting elsewhere; then the widget is asked as Qt asks it
  // after the pointer rests.
  QCursor::setPos(global);
  // The server's own motion comes back later and would take the tip away.
  settle(100);
  QMouseEvent move(QEvent::MouseMove, QPointF(local), QPointF(global), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(at, &move);
  QHelpEvent help(QEvent::ToolTip, local, global);
  QApplication::sendEvent(at, &help);
}

void ScriptRunner::drag(const ui::ScriptStep& s) {
  if (!main_) return;
  QWidget* target = nullptr;
  QPoint from;
  if (s.text) {
    // A path of object names from the main window down.
    QWidget* at = main_;
    for (const QString& name : QString::fromLatin1(s.text->c_str()).split(QLatin1Char('/'))) {
      at = at != nullptr ? at->findChild<QWidget*>(name) : nullptr;
    }
    if (at == nullptr || s.presses.size() != 2) {
      std::fprintf(stderr, "no widget %s to drag\n", s.text->c_str());
      return;
    }
    target = at;
    from = at->mapToGlobal(at->rect().center());
  } else {
    if (s.presses.size() != 4) return;
    from = main_->mapToGlobal(QPoint(s.presses[0], s.presses[1]));
    target = QApplication::widgetAt(from);
    if (target == nullptr) target = main_;
  }
  const size_t d = s.text ? 0 : 2;
  const QPoint to = from + QPoint(s.presses[d], s.presses[d + 1]);
  auto send = [target](QEvent::Type type, QPoint global, Qt::MouseButton button, Qt::MouseButtons buttons) {
    QMouseEvent e(type, QPointF(target->mapFromGlobal(global)), QPointF(global), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &e);
  };
  send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
  constexpr int kSteps = 8;
  for (int i = 1; i <= kSteps; ++i) {
    send(QEvent::MouseMove, from + (to - from) * i / kSteps, Qt::NoButton, Qt::LeftButton);
    QApplication::processEvents();
  }
  send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

int ScriptRunner::message_box(std::string_view text, ui::Icon, ui::Buttons) {
  const ModalScope scope;
  const bool waited = await_answer(ui::AnswerQueue::Asked::Kind::kMessage);
  const int answer = answers_.answer_message(text);
  if (waited) resume();
  return answer;
}

std::optional<std::string> ScriptRunner::file_dialog(const ui::FileRequest& request) {
  const ModalScope scope;
  const bool waited = await_answer(ui::AnswerQueue::Asked::Kind::kFile);
  std::optional<std::string> answer = answers_.answer_file(request);
  if (waited) resume();
  return answer;
}

std::optional<uint32_t> ScriptRunner::colour_dialog(uint32_t) {
  const ModalScope scope;
  const bool waited = await_answer(ui::AnswerQueue::Asked::Kind::kColour);
  const std::optional<uint32_t> answer = answers_.answer_colour();
  if (waited) resume();
  return answer;
}
std::optional<ui::FontChoice> ScriptRunner::font_dialog(const ui::FontChoice&) {
  const ModalScope scope;
  const bool waited = await_answer(ui::AnswerQueue::Asked::Kind::kFont);
  std::optional<ui::FontChoice> answer = answers_.answer_font();
  if (waited) resume();
  return answer;
}

int ScriptRunner::modal(const ui::ModalRequest& request) {
  const ModalScope scope;
  const bool waited =
      await_answer(ui::AnswerQueue::Asked::Kind::kModal, request.template_id, static_cast<bool>(request.choose));
  ui::ModalUnderTest d;
  d.template_id = request.template_id;
  d.widget = request.widget;
  d.press = request.press;
  d.choose = request.choose;
  const int answer = answers_.answer_modal(d);
  if (waited) resume();
  return answer;
}

void ScriptRunner::start() {
  started_ = true;
  schedule(300);
}

void ScriptRunner::schedule(int ms) { step_timer_.start(ms); }

bool ScriptRunner::poll_again(bool there, int bound_ms) {
  if (there) {
    until_clock_.invalidate();
    return false;
  }
  if (!until_clock_.isValid()) until_clock_.start();
  if (until_clock_.elapsed() >= bound_ms) {
    until_clock_.invalidate();
    return false;
  }
  --next_;
  schedule(kUntilPollMs);
  return true;
}

bool ScriptRunner::answer_coming(ui::AnswerQueue::Asked::Kind kind, int template_id, bool file_too) const {
  using A = ui::AnswerQueue::Asked::Kind;
  using K = ui::ScriptStep::Kind;
  if (!started_ || answers_.pending() != 0) return false;
  for (size_t i = next_; i < steps_.size(); ++i) {
    const ui::ScriptStep& s = steps_[i];
    switch (s.kind) {
      case K::kAnswerMessage: return kind == A::kMessage;
      case K::kAnswerFile: return kind == A::kFile || file_too;
      case K::kAnswerColour: return kind == A::kColour;
      case K::kAnswerFont: return kind == A::kFont;
      case K::kAnswerDialog: return s.number == ui::kAnyDialog || (kind == A::kModal && s.number == template_id);
      case K::kQuit: return false;
      default: break;
    }
  }
  return false;
}

bool ScriptRunner::await_answer(ui::AnswerQueue::Asked::Kind kind, int template_id, bool file_too) {
  if (!answer_coming(kind, template_id, file_too)) return false;
  QEventLoop loop;
  QEventLoop* const outer = answer_loop_;
  answer_loop_ = &loop;
  QTimer bound;
  bound.setSingleShot(true);
  QObject::connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
  bound.start(kAnswerWaitMs);
  // Asked within a step (a command's): the script goes on from the next.
  if (!step_timer_.isActive()) schedule(50);
  loop.exec();
  answer_loop_ = outer;
  return true;
}

void ScriptRunner::resume() {
  if (!step_timer_.isActive()) schedule(50);
}

QWidget* ScriptRunner::named(const std::string& path) const {
  QWidget* at = main_;
  for (const QString& name : QString::fromLatin1(path.c_str()).split(QLatin1Char('/')))
    at = at != nullptr ? at->findChild<QWidget*>(name) : nullptr;
  return at;
}

QWidget* ScriptRunner::named_in_front(const std::string& path) const {
  QWidget* at = main_;
  for (const QString& name : QString::fromLatin1(path.c_str()).split(QLatin1Char('/'))) {
    if (at == nullptr) break;
    // Of several windows with the widget the active one is meant, as a
    // person clicks the window in front.
    const QList<QWidget*> all = at->findChildren<QWidget*>(name);
    QWidget* chosen = all.isEmpty() ? nullptr : all.front();
    for (QWidget* w : all)
      if (in_active_subwindow(w)) {
        chosen = w;
        break;
      }
    at = chosen;
  }
  return at;
}

QWidget* ScriptRunner::key_target() const {
  // An open pop-up menu takes the keys, as it grabs the keyboard from the
  // window under it.
  QWidget* target = QApplication::activePopupWidget();
  if (target == nullptr) target = QApplication::focusWidget();
  // A window the server has not activated (no window manager) still
  // knows which of its widgets has the keys.
  if (target == nullptr && main_ != nullptr) target = main_->focusWidget();
  if (target == nullptr) target = main_;
  return target;
}

void ScriptRunner::in_vain(const ui::ScriptStep& s, const std::string& what, int bound_ms) {
  std::fprintf(stderr, "line %d: %s did not show within %d ms\n", s.line, what.c_str(), bound_ms);
  std::fflush(stderr);
  // The steps after it were meant for another state of the windows: none
  // runs, and the program ends as the script's end ends it.
  next_ = steps_.size();
}

bool ScriptRunner::state_there(const ui::ScriptStep& s, std::string& what) const {
  using K = ui::ScriptStep::Kind;
  switch (s.kind) {
    case K::kUntil:
      what = "\"" + *s.text + "\"";
      return text_shows(QString::fromUtf8(s.text->c_str()));
    case K::kUntilFile:
      what = "\"" + *s.text + "\"";
      return file_holds(*s.text, s.presses.empty() ? 0 : s.presses[0]);
    case K::kUntilHolds:
      what = "\"" + *s.text + "\" in " + s.file;
      return file_holds_text(s.file, *s.text);
    case K::kUntilGone:
      what = "the end of \"" + *s.text + "\"";
      return !text_shows(QString::fromUtf8(s.text->c_str()));
    case K::kUntilIdle:
      what = "the end of the run";
      return !ui::program_busy();
    case K::kUntilMenu:
      what = s.text ? "a pop-up menu with \"" + *s.text + "\"" : std::string("a pop-up menu");
      return menu_shows(s.text);
    case K::kUntilClosed:
    case K::kUntilOpen: {
      if (!s.text) {
        what = "the end of the dialogs";
        return modal_count == 0 && QApplication::activeModalWidget() == nullptr;
      }
      what = (s.kind == K::kUntilOpen ? "the window " : "the close of ") + *s.text;
      const QString name = QString::fromLatin1(s.text->c_str());
      bool open = false;
      for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == name && (s.kind == K::kUntilOpen ? on_screen(top) : top->isVisible())) open = true;
      // A window inside the main one (a sub-window, a bar) by its name too.
      if (!open)
        if (QWidget* inside = named_in_front(*s.text)) open = inside->isVisible();
      return s.kind == K::kUntilOpen ? open : !open;
    }
    case K::kUntilAnswered:
      what = "the answers taken";
      return answers_.pending() == 0 && modal_count == 0 && QApplication::activeModalWidget() == nullptr;
    case K::kUntilActive:
      what = "the active sub-window " + *s.text;
      return windows_.active_sub_window() == *s.text;
    case K::kUntilFocus: {
      what = "the focus on " + *s.text;
      QWidget* const wanted = named_in_front(*s.text);
      QWidget* const target = key_target();
      return wanted != nullptr && target != nullptr && (target == wanted || wanted->isAncestorOf(target));
    }
    default: return true;
  }
}

void ScriptRunner::send_keys(const std::string& keys) {
  const QKeySequence seq = QKeySequence::fromString(QString::fromLatin1(keys.c_str()));
  QWidget* const target = key_target();
  // A key may take its window away (Return in a menu that then goes).
  const QPointer<QWidget> alive(target);
  for (int i = 0; i < seq.count() && alive; ++i) {
    const QKeyCombination k = seq[i];
    QKeyEvent press(QEvent::KeyPress, k.key(), k.keyboardModifiers());
    QApplication::sendEvent(alive, &press);
    if (!alive) break;
    QKeyEvent release(QEvent::KeyRelease, k.key(), k.keyboardModifiers());
    QApplication::sendEvent(alive, &release);
  }
}

void ScriptRunner::open_menu(const std::string& path) {
  if (path == "close") {
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    return;
  }
  auto* window = qobject_cast<QMainWindow*>(main_);
  QMenuBar* bar = window ? window->menuBar() : nullptr;
  QList<QAction*> actions = bar ? bar->actions() : QList<QAction*>{};
  QMenu* open = nullptr;
  for (const QString& part : QString::fromStdString(path).split(QLatin1Char('/'))) {
    bool ok = false;
    const int at = part.toInt(&ok);
    if (!ok || at < 0 || at >= actions.size()) break;
    QAction* a = actions[at];
    if (!open) {
      bar->setActiveAction(a);
    } else {
      // A submenu opens as the Right key opens it.
      open->setActiveAction(a);
      QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
      QApplication::sendEvent(open, &right);
    }
    QApplication::processEvents();
    open = a->menu();
    if (!open) break;
    actions = open->actions();
  }
}

void ScriptRunner::type_text(const std::string& text) {
  // The widget with the focus, in the main window too when the window
  // system has not made it active.
  QWidget* target = QApplication::focusWidget();
  if (target == nullptr && main_) target = main_->focusWidget();
  if (target == nullptr) target = main_;
  if (target == nullptr) return;
  QInputMethodEvent commit;
  commit.setCommitString(QString::fromUtf8(text.c_str()));
  QApplication::sendEvent(target, &commit);
}

void ScriptRunner::step() {
  // An answer a waiting question takes before the script goes on: the
  // question resumes the script once it has taken it.
  auto hand_over = [this] {
    if (answer_loop_ == nullptr) return false;
    answer_loop_->quit();
    return true;
  };
  // A step run while a question waited may have left the script to the
  // steps run in that wait, which go on by themselves.
  // The first step waits for the main window on the screen: a shot of one
  // the server has not mapped yet shows the root window.
  if (!shown_ && main_ != nullptr) {
    const bool up = on_screen(main_);
    if (!up && !until_clock_.isValid()) until_clock_.start();
    if (!up && until_clock_.elapsed() < kAppearMs) {
      schedule(kUntilPollMs);
      return;
    }
    until_clock_.invalidate();
    shown_ = true;
    if (!up && next_ < steps_.size()) in_vain(steps_[next_], "the main window", kAppearMs);
  }
  while (next_ < steps_.size() && !step_timer_.isActive()) {
    const ui::ScriptStep s = steps_[next_++];
    using K = ui::ScriptStep::Kind;
    switch (s.kind) {
      case K::kAnswerMessage:
        answers_.message(s.number);
        if (hand_over()) return;
        continue;
      case K::kAnswerFile:
        answers_.file(s.text);
        if (hand_over()) return;
        continue;
      case K::kAnswerColour:
        answers_.colour(s.colour);
        if (hand_over()) return;
        continue;
      case K::kAnswerFont:
        answers_.font(s.font);
        if (hand_over()) return;
        continue;
      case K::kAnswerDialog:
        queue_dialog_answer(s);
        if (hand_over()) return;
        continue;
      case K::kDialog: {
        // A dialog left open beside the windows, found by its template id.
        QWidget* dialog = nullptr;
        const QString name = QStringLiteral("dialog%1").arg(s.number);
        for (QWidget* top : QApplication::topLevelWidgets())
          if (top->objectName() == name && top->isVisible()) dialog = top;
        if (poll_again(dialog != nullptr, kAppearMs)) return;
        if (dialog == nullptr) {
          in_vain(s, "dialog " + std::to_string(s.number), kAppearMs);
          break;
        }
        auto* as_dialog = qobject_cast<Dialog*>(dialog);
        const std::function<bool(int)> press = [as_dialog](int b) { return as_dialog && as_dialog->press(b); };
        for (const ui::DialogAction& a : s.actions) apply_action(dialog, a, press);
        break;
      }
      case K::kDrag:
      case K::kDoubleClick:
      case K::kRightClick:
      case K::kHover:
        // The widget a person points at is there first.
        if (s.text && poll_again(named(*s.text) != nullptr, kAppearMs)) return;
        if (s.text && named(*s.text) == nullptr) {
          in_vain(s, "the widget " + *s.text, kAppearMs);
          break;
        }
        if (s.kind == K::kDrag) drag(s);
        else if (s.kind == K::kDoubleClick) double_click(s);
        else if (s.kind == K::kRightClick) right_click(s);
        else hover(s);
        break;
      case K::kCommand:
        if (route_) route_(s.number);
        break;
      case K::kKey: send_keys(*s.text); break;
      case K::kMenu: open_menu(*s.text); break;
      case K::kType: type_text(*s.text); break;
      case K::kTexts:
        settle(100);
        if (!ui::testing::audit_window_to_file(main_, "main window", *s.text))
          std::fprintf(stderr, "cannot write %s\n", s.text->c_str());
        continue;
      case K::kMenus:
        settle(100);
        if (!ui::testing::walk_menus_to_file(main_, "menu bar", *s.text))
          std::fprintf(stderr, "cannot write %s\n", s.text->c_str());
        continue;
      case K::kFocus:
        if (poll_again(named(*s.text) != nullptr, kAppearMs)) return;
        focus(s);
        break;
      case K::kShows: {
        settle(100);
        const bool there = text_shows(QString::fromUtf8(s.text->c_str()));
        std::ofstream out(s.file, std::ios::app);
        out << s.label << ": " << (there ? "shows " : "does not show ") << *s.text << "\n";
        if (!out) std::fprintf(stderr, "cannot write %s\n", s.file.c_str());
        continue;
      }
      case K::kOpened: {
        settle(100);
        std::ofstream out(*s.text, std::ios::app);
        out << opened_line(s.label) << "\n";
        if (!out) std::fprintf(stderr, "cannot write %s\n", s.text->c_str());
        continue;
      }
      case K::kState: {
        settle(100);
        std::ofstream out(s.file, std::ios::app);
        out << s.label << ": state " << s.number << " " << entry_state(main_, s.number) << "\n";
        if (!out) std::fprintf(stderr, "cannot write %s\n", s.file.c_str());
        continue;
      }
      case K::kLayout: {
        settle(100);
        std::ofstream out(*s.text, std::ios::app);
        out << s.label << ": layout " << windows_.sub_window_layout() << "\n";
        if (!out) std::fprintf(stderr, "cannot write %s\n", s.text->c_str());
        continue;
      }
      case K::kTemplates:
        if (!ui::testing::audit_templates_to_file(*s.text)) std::fprintf(stderr, "cannot write %s\n", s.text->c_str());
        continue;
      case K::kAllowJapanese:
      case K::kAllowEnglish: ui::testing::allow_in_audits(s.kind == K::kAllowJapanese, *s.text); continue;
      case K::kShot:
        settle(300);
        if (!save_window_shot(main_, QString::fromLocal8Bit(s.text->c_str())))
          std::fprintf(stderr, "cannot save %s\n", s.text->c_str());
        continue;
      case K::kScreen:
        settle(300);
        if (!save_screen_shot(main_, QString::fromLocal8Bit(s.text->c_str())))
          std::fprintf(stderr, "cannot save %s\n", s.text->c_str());
        continue;
      case K::kWait: schedule(s.number); return;
      case K::kUntil:
      case K::kUntilFile:
      case K::kUntilHolds:
      case K::kUntilGone:
      case K::kUntilIdle:
      case K::kUntilClosed:
      case K::kUntilOpen:
      case K::kUntilMenu:
      case K::kUntilAnswered:
      case K::kUntilActive:
      case K::kUntilFocus: {
        // Polled between the program's own events, each look a step of
        // its own, until the state is there or the bound passes.
        std::string what;
        const bool there = state_there(s, what);
        if (poll_again(there, s.number)) return;
        if (!there) {
          if (s.kind == K::kUntilFocus)
            std::fprintf(stderr, "line %d: the keys go to %s\n", s.line, path_of(key_target()).c_str());
          in_vain(s, what, s.number);
          break;
        }
        continue;
      }
      case K::kQuit:
        // A question still waiting has no answer left to come.
        if (answer_loop_ != nullptr) answer_loop_->quit();
        if (!quit()) {
          --next_;
          schedule(50);
        }
        return;
    }
    // Let the program finish what the step started before the next one.
    if (!step_timer_.isActive()) schedule(50);
    return;
  }
  if (step_timer_.isActive()) return;
  if (answer_loop_ != nullptr) answer_loop_->quit();
  // A script that ends without quit ends the program all the same.
  if (!quit()) schedule(50);
}

bool ScriptRunner::quit() {
  // A dialog answer still taking its shots (the later steps run in its
  // waits) goes first: the program stays whole under it until it is done.
  if (modal_count > 0) return false;
  // A modal dialog of no answer is ended as Escape would end it; one that
  // will not go is given a few seconds before the program goes anyway.
  if (QApplication::activeModalWidget() != nullptr && ++quit_tries_ < 100) {
    end_modal_dialogs();
    return false;
  }
  if (main_) main_->close();
  QTimer::singleShot(0, qApp, &QApplication::quit);
  return true;
}

int modal_depth() { return modal_count; }

void end_modal_dialogs() {
  // The active one is the innermost; each that goes uncovers the next.
  QWidget* last = nullptr;
  while (QWidget* w = QApplication::activeModalWidget()) {
    if (w == last) break;  // neither Escape nor a rejection takes it away
    last = w;
    const QPointer<QWidget> alive(w);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(w, &escape);
    if (alive && alive->isVisible() && QApplication::activeModalWidget() == alive) {
      if (auto* d = qobject_cast<QDialog*>(alive.data())) d->reject();
      else alive->close();
    }
  }
}

bool close_after_modals(QWidget* window) {
  if (modal_count == 0 && QApplication::activeModalWidget() == nullptr) return true;
  end_modal_dialogs();
  const QPointer<QWidget> w(window);
  QTimer::singleShot(50, window, [w] {
    if (w) w->close();
  });
  return false;
}

bool save_window_shot(QWidget* window, const QString& file) {
  if (window == nullptr) return false;
  QWidget* top = window->window();
  QScreen* screen = top->screen();
  QPixmap shot;
  if (screen != nullptr && QGuiApplication::platformName() == QLatin1String("xcb")) {
    const QRect frame = top->frameGeometry();
    shot = screen->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
  }
  if (shot.isNull()) shot = top->grab();
  return !shot.isNull() && shot.save(file, "PNG");
}

bool save_screen_shot(QWidget* window, const QString& file) {
  QScreen* screen = window != nullptr ? window->screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return false;
  QPixmap shot;
  if (QGuiApplication::platformName() == QLatin1String("xcb")) shot = screen->grabWindow(0);
  // Without an X server only the window itself can be drawn.
  if (shot.isNull() && window != nullptr) shot = window->window()->grab();
  return !shot.isNull() && shot.save(file, "PNG");
}

namespace {
QPointer<QWidget>& installed_main() {
  static QPointer<QWidget> w;
  return w;
}
}  // namespace

void settle(int ms) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) {
    QApplication::processEvents(QEventLoop::AllEvents, 20);
    QApplication::sendPostedEvents();
  }
}

QWidget* main_window() { return installed_main(); }

RunnerInstall::RunnerInstall(QWidget* main, std::function<void(int)> route) {
  installed_main() = main;
  if (const char* path = std::getenv("M513_UI_SCRIPT"); path != nullptr && *path != '\0') {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();
    if (!in) {
      std::fprintf(stderr, "cannot read the UI script %s\n", path);
      std::exit(70);
    }
    ui::ScriptParse p = ui::parse_script(text);
    if (!p.error.empty()) {
      std::fprintf(stderr, "%s: %s\n", path, p.error.c_str());
      std::exit(70);
    }
    script_ = std::make_unique<ScriptRunner>(std::move(p.steps), main, std::move(route));
    previous_ = ui::set_runner(script_.get());
  } else {
    qt_ = std::make_unique<QtRunner>(main);
    previous_ = ui::set_runner(qt_.get());
  }
}

RunnerInstall::~RunnerInstall() { ui::set_runner(previous_); }

void RunnerInstall::set_main(QWidget* main) {
  if (qt_) qt_->set_parent(main);
  if (script_) script_->set_main(main);
}

void RunnerInstall::start() {
  if (script_) script_->start();
}

}  // namespace ui::qt

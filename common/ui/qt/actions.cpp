/*
 * Builds Qt menus, popups and toolbars from resource tables, with one shared QAction for each
 * command id, and routes triggered commands through the current command chain. Menu tables are
 * flat lists where a popup entry opens a level and an end entry closes it; the builders slice out
 * each level and fill recurses into it. Enabled, checked and text states are pulled from the chain
 * when a menu is about to show, around a command's run, and after user input through a timer.
 * Recent files go into the menus noted during filling, so those menus must be built first.
 */
#include "common/ui/qt/actions.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>

#include "common/ui/model/resources.h"
#include "common/ui/qt/icons.h"
#include "common/ui/qt/text.h"

namespace ui::qt {

// The entries after a popup entry, up to and including its matching end; a view into the
// resource's list, not a copy.
struct MenuLevel {
  std::span<const ui::MenuEntry> entries;
};

QKeySequence key_sequence(const char* accel) {
  if (accel == nullptr || *accel == '\0') return QKeySequence();
  QString s = QString::fromLatin1(accel);
  // The numeric pad's keys: "Num" stands for the keypad modifier.
  if (s.contains(QLatin1String("Num+"))) {
    const bool ctrl = s.contains(QLatin1String("Ctrl+"));
    // The last character is the key, so "Ctrl+Num++" gives Ctrl, the keypad modifier and Key_Plus.
    // Digits need no mapping, as Qt's key codes for them equal their character codes.
    const QChar key = s.back();
    const int k = key == QLatin1Char('+')   ? int(Qt::Key_Plus)
                  : key == QLatin1Char('-') ? int(Qt::Key_Minus)
                                            : int(key.unicode());
    return QKeySequence(QKeyCombination(Qt::KeyboardModifiers((ctrl ? Qt::ControlModifier : Qt::NoModifier) |
                                                              Qt::KeypadModifier),
                                        static_cast<Qt::Key>(k)));
  }
  return QKeySequence::fromString(s, QKeySequence::PortableText);
}

ActionSet::ActionSet(QWidget* owner, ChainFn chain) : QObject(owner), owner_(owner), chain_(std::move(chain)) {
  // A single shot at zero delay fires when the event loop is next idle, and restarting a pending
  // timer merges a burst of requests into one update.
  idle_.setSingleShot(true);
  idle_.setInterval(0);
  connect(&idle_, &QTimer::timeout, this, &ActionSet::update_all);
  qApp->installEventFilter(this);
}

QAction* ActionSet::action(int id) {
  auto it = actions_.find(id);
  if (it != actions_.end()) return it->second;
  auto* a = new QAction(owner_);
  const ui::CommandInfo* info = ui::command_info(id);
  // An id without command info still gets an action that routes the id, but it has no text, keys
  // or icon.
  if (info != nullptr) {
    const QString menu_text = text(info->menu_id);
    a->setText(menu_text);
    const std::string_view res = ui::text(info->string_id);
    a->setStatusTip(text(ui::prompt_of(res)));
    const QString tip = text(ui::tip_of(res));
    // Without a tip of its own the command shows its menu text, stripped of the key and the
    // mnemonic marks.
    a->setToolTip(tip.isEmpty() ? without_accel(menu_text).remove(QLatin1Char('&')) : tip);
    QList<QKeySequence> keys;
    if (info->accel1) keys << key_sequence(info->accel1);
    if (info->accel2) keys << key_sequence(info->accel2);
    a->setShortcuts(keys);
    a->setShortcutContext(Qt::WindowShortcut);
    if (info->icon_id != 0 && has_icon(info->icon_id)) a->setIcon(icon(info->icon_id));
    a->setCheckable(info->checkable);
  }
  a->setData(id);
  connect(a, &QAction::triggered, this, [this, id] { run(id); });
  // Adding the action to the owner lets its shortcuts work even when no menu or toolbar holds it.
  owner_->addAction(a);
  actions_[id] = a;
  return a;
}

void ActionSet::fill(QMenu* menu, const MenuLevel& level) {
  const auto& e = level.entries;
  for (size_t i = 0; i < e.size(); ++i) {
    switch (e[i].kind) {
      case ui::MenuEntry::Kind::kCommand: menu->addAction(action(e[i].id)); break;
      case ui::MenuEntry::Kind::kSeparator: menu->addSeparator(); break;
      // Adds nothing yet: set_recent_files later puts the entries into the menus noted here.
      case ui::MenuEntry::Kind::kRecentFiles: recent_menus_.push_back(menu); break;
      case ui::MenuEntry::Kind::kEnd: return;
      case ui::MenuEntry::Kind::kPopup: {
        QMenu* sub = menu->addMenu(text(e[i].text_id));
        connect(sub, &QMenu::aboutToShow, this, &ActionSet::update_all);
        // Finds the matching end by depth. For popup, command, popup, command, end, end at 0 to 5,
        // j stops at 6, the slice is entries 1 to 5, and i resumes from 5, so the inner popup is
        // left to the recursion.
        size_t depth = 1, j = i + 1;
        for (; j < e.size() && depth > 0; ++j) {
          if (e[j].kind == ui::MenuEntry::Kind::kPopup) ++depth;
          if (e[j].kind == ui::MenuEntry::Kind::kEnd) --depth;
        }
        fill(sub, MenuLevel{e.subspan(i + 1, j - i - 1)});
        i = j - 1;
        break;
      }
    }
  }
}

void ActionSet::build_menu_bar(QMainWindow* window, int menu_id) {
  const ui::MenuResource* m = ui::menu(menu_id);
  if (m == nullptr) return;
  QMenuBar* bar = window->menuBar();
  const auto& e = m->entries;
  for (size_t i = 0; i < e.size(); ++i) {
    if (e[i].kind != ui::MenuEntry::Kind::kPopup) continue;
    QMenu* top = bar->addMenu(text(e[i].text_id));
    connect(top, &QMenu::aboutToShow, this, &ActionSet::update_all);
    size_t depth = 1, j = i + 1;
    for (; j < e.size() && depth > 0; ++j) {
      if (e[j].kind == ui::MenuEntry::Kind::kPopup) ++depth;
      if (e[j].kind == ui::MenuEntry::Kind::kEnd) --depth;
    }
    fill(top, MenuLevel{e.subspan(i + 1, j - i - 1)});
    i = j - 1;
  }
}

QMenu* ActionSet::build_popup(int menu_id, QWidget* parent, int popup_index) {
  const ui::MenuResource* m = ui::menu(menu_id);
  auto* menu = new QMenu(parent);
  connect(menu, &QMenu::aboutToShow, this, &ActionSet::update_all);
  if (m == nullptr) return menu;
  const auto& e = m->entries;
  int seen = -1;
  for (size_t i = 0; i < e.size(); ++i) {
    if (e[i].kind != ui::MenuEntry::Kind::kPopup) continue;
    size_t depth = 1, j = i + 1;
    for (; j < e.size() && depth > 0; ++j) {
      if (e[j].kind == ui::MenuEntry::Kind::kPopup) ++depth;
      if (e[j].kind == ui::MenuEntry::Kind::kEnd) --depth;
    }
    // Counts top-level popups from 0, since nested ones are jumped over below. An index with no
    // popup leaves the menu empty, never null.
    if (++seen == popup_index) {
      fill(menu, MenuLevel{e.subspan(i + 1, j - i - 1)});
      break;
    }
    i = j - 1;
  }
  return menu;
}

QToolBar* ActionSet::build_toolbar(int toolbar_id, QWidget* parent) {
  auto* bar = new QToolBar(parent);
  // QMainWindow saves and restores a toolbar's place by its object name, so the name must stay
  // stable and unique.
  bar->setObjectName(QStringLiteral("toolbar%1").arg(toolbar_id));
  bar->setIconSize(QSize(16, 15));
  // The window's own pop-up menu lists a bar by its title: one the program
  // gives none stays out of it (a View menu's command shows and hides it).
  QAction* toggle = bar->toggleViewAction();
  toggle->setVisible(false);
  connect(bar, &QWidget::windowTitleChanged, toggle, [toggle](const QString& t) { toggle->setVisible(!t.isEmpty()); });
  if (const ui::ToolBarResource* t = ui::toolbar(toolbar_id)) {
    for (const ui::ToolBarEntry& e : t->entries) {
      if (e.command == 0)
        bar->addSeparator();
      else
        bar->addAction(action(e.command));
    }
  }
  return bar;
}

void ActionSet::set_recent_files(int first_id, const std::vector<QString>& paths) {
  recent_first_ = first_id;
  recent_ = paths;
  // Emptied before the old actions go, so that run and update_all do not reach deleted ones.
  recent_actions_.clear();
  for (QMenu* menu : recent_menus_) {
    // The recent entries stand before the menu's last separator and item.
    for (QAction* a : menu->actions())
      if (a->property("recent").toBool()) {
        menu->removeAction(a);
        // Deferred because a recent action's own trigger may have led here, and its signal must
        // finish first.
        a->deleteLater();
      }
    QAction* before = menu->actions().isEmpty() ? nullptr : menu->actions().back();
    QList<QAction*> all = menu->actions();
    // The old recent separators are already gone, so this finds the menu's own last one. Without
    // any, the entries go before the last item; in an empty menu they are appended.
    for (qsizetype k = all.size() - 1; k >= 0; --k)
      if (all[k]->isSeparator()) {
        before = all[k];
        break;
      }
    for (size_t i = 0; i < paths.size(); ++i) {
      auto* a = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(paths[i]), menu);
      a->setProperty("recent", true);
      // The place in the list gives the command: with first_id 100 the third path runs 102.
      const int id = first_id + static_cast<int>(i);
      a->setProperty("recent_id", id);
      connect(a, &QAction::triggered, this, [this, id] { run(id); });
      menu->insertAction(before, a);
      recent_actions_.push_back(a);
    }
    if (!paths.empty() && before != nullptr) {
      auto* sep = new QAction(menu);
      sep->setSeparator(true);
      // Marked like the entries, so the next call removes it with them.
      sep->setProperty("recent", true);
      menu->insertAction(before, sep);
    }
  }
}

void ActionSet::run(int id) {
  // A timed update may still be pending, so the states are refreshed before the enabled checks
  // below rely on them.
  update_all();
  auto it = actions_.find(id);
  // A disabled command is not run, whatever asked for it (a key, a script).
  if (it != actions_.end() && !it->second->isEnabled()) return;
  for (const QAction* a : recent_actions_)
    if (a->property("recent_id").toInt() == id && !a->isEnabled()) return;
  chain_().route(id);
  emit ran(id);
  update_all();
}

void ActionSet::update_all() {
  const ui::CommandChain chain = chain_();
  for (auto& [id, a] : actions_) {
    const ui::CommandState s = chain.state(id);
    a->setEnabled(s.enabled);
    // setChecked emits toggled but not triggered, so showing a state does not run the command.
    if (a->isCheckable()) a->setChecked(s.checked);
    if (s.text) a->setText(text(*s.text));
  }
  for (QAction* a : recent_actions_) a->setEnabled(chain.state(a->property("recent_id").toInt()).enabled);
}

void ActionSet::schedule_update() { idle_.start(); }

bool ActionSet::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyRelease:
    case QEvent::MouseButtonRelease:
    case QEvent::Drop:
      // The filter sees the event before its target does, so the states are read later, once the
      // target has acted on it.
      schedule_update();
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace ui::qt

/*
 * Walks a widget and its children depth first and passes the strings they show, as UTF-8, to
 * TextAudit::decoded, each with a slash-separated path that tells where a fault stands.
 * audit_widget picks the texts by widget class and leaves menus to audit_menu and headers to
 * look_header; all of them end in look, which drops blank texts. The texts allowed through
 * allow_in_audits belong to the process, not to one audit. audit_window_to_file gives them to a
 * fresh audit before its walk, so they must be registered before that call.
 */
#include "common/ui/testing/widget_audit.h"

#include "common/ui/model/text_code.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QToolBar>
#include <QWidget>

#include <fstream>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace ui::testing {

namespace {

// An unnamed widget is told by its class, so two unnamed labels under one parent share one path in
// the report.
std::string name_of(const QObject* o) {
  const QString n = o->objectName();
  return n.isEmpty() ? std::string(o->metaObject()->className()) : n.toStdString();
}

void look(TextAudit& audit, const std::string& where, const QString& text, bool owed) {
  if (text.trimmed().isEmpty()) return;
  // The bytes need a name of their own: the view passed on points into them and must not outlive
  // them.
  const QByteArray utf8 = text.toUtf8();
  audit.decoded(where, std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())), owed);
}

void look_header(TextAudit& audit, const std::string& where, const QHeaderView* h, bool owed) {
  if (h == nullptr || h->model() == nullptr || h->isHidden()) return;
  const Qt::Orientation o = h->orientation();
  const int n = o == Qt::Horizontal ? h->model()->columnCount() : h->model()->rowCount();
  for (int i = 0; i < n; ++i)
    look(audit, where + " header " + std::to_string(i), h->model()->headerData(i, o).toString(), owed);
}

}  // namespace

void audit_menu(TextAudit& audit, QMenu* menu, std::string_view where, bool owed) {
  const std::string at(where);
  // The signal goes out before anything is read, since its handlers may change the title, the
  // texts and the list of actions itself.
  emit menu->aboutToShow();
  look(audit, at, menu->title(), owed);
  for (const QAction* a : menu->actions()) {
    if (a->isSeparator()) continue;
    if (a->menu() != nullptr) {
      // A submenu is not looked at as an item; the recursion reads its title, and its action's
      // text only lengthens the path.
      audit_menu(audit, a->menu(), at + "/" + a->text().toStdString(), owed);
    } else {
      look(audit, at + " item", a->text(), owed);
      look(audit, at + " prompt", a->statusTip(), owed);
    }
  }
}

void audit_widget(TextAudit& audit, const QWidget* w, std::string_view where, bool owed) {
  const std::string at = std::string(where) + "/" + name_of(w);
  if (w->isWindow()) look(audit, at + " title", w->windowTitle(), owed);
  if (const auto* l = qobject_cast<const QLabel*>(w)) look(audit, at, l->text(), owed);
  if (const auto* b = qobject_cast<const QAbstractButton*>(w)) look(audit, at, b->text(), owed);
  if (const auto* g = qobject_cast<const QGroupBox*>(w)) look(audit, at, g->title(), owed);
  if (const auto* t = qobject_cast<const QTabBar*>(w))
    for (int i = 0; i < t->count(); ++i) look(audit, at + " tab " + std::to_string(i), t->tabText(i), owed);
  if (const auto* c = qobject_cast<const QComboBox*>(w); c && !c->isEditable())
    for (int i = 0; i < c->count(); ++i) look(audit, at + " entry " + std::to_string(i), c->itemText(i), owed);
  if (const auto* v = qobject_cast<const QHeaderView*>(w)) look_header(audit, at, v, owed);
  if (const auto* bar = qobject_cast<const QMenuBar*>(w))
    for (const QAction* a : bar->actions())
      if (a->menu() != nullptr) audit_menu(audit, a->menu(), at, owed);
  if (const auto* tools = qobject_cast<const QToolBar*>(w))
    for (const QAction* a : tools->actions()) {
      if (a->isSeparator()) continue;
      look(audit, at + " button", a->text(), owed);
      look(audit, at + " tip", a->toolTip(), owed);
    }
  // Menus that are windows are passed over here, as this walk would read them without their update
  // pass; those of a menu bar were taken above. Child dialogs are still entered, and hidden
  // children too, for visibility is not asked.
  for (const QObject* o : w->children())
    if (const auto* child = qobject_cast<const QWidget*>(o))
      if (!child->isWindow() || qobject_cast<const QMenu*>(child) == nullptr) audit_widget(audit, child, at, owed);
}

namespace {

struct Allowed {
  std::vector<std::string> japanese, english;
};

// Entries are only added, so a text allowed once stays allowed in later audits of the same
// process.
Allowed& allowed() {
  static Allowed a;
  return a;
}

}  // namespace

void allow_in_audits(bool japanese, std::string utf8) {
  // The audit takes texts in the sources' code.
  (japanese ? allowed().japanese : allowed().english).push_back(encode_typed(utf8, Language::kJapanese));
}

void allow_script_texts(TextAudit& audit) {
  for (const std::string& t : allowed().japanese) audit.allow_japanese(t);
  for (const std::string& t : allowed().english) audit.allow_english(t);
}

bool audit_window_to_file(QWidget* w, std::string_view where, const std::string& file) {
  TextAudit audit(ui::language());
  allow_script_texts(audit);
  // A null window is no error: nothing is walked, but the heading line is still written.
  if (w != nullptr) audit_widget(audit, w, where);
  std::ofstream out(file, std::ios::app);
  out << "# " << where << ": " << audit.texts_seen() << " texts\n" << audit.report();
  return static_cast<bool>(out);
}

}  // namespace ui::testing

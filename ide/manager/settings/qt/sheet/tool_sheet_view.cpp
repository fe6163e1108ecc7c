/*
 * Keeps a row of Qt tabs in step with the sheet model and passes user actions back to it. The
 * model's callbacks and the user's tab clicks both end in sync(), which compares the tabs with the
 * model's page list and then selects the active page. Page widgets come from makers registered by
 * page code and are cached by page address, so a maker has to be registered before its page is
 * first asked for. Inside a page, user actions run through step(), which reads the controls,
 * changes the model and writes the controls again.
 */
#include "ide/manager/settings/qt/sheet/tool_sheet_view.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QSignalBlocker>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QTabBar>
#include <QVBoxLayout>

#include "common/ui/model/help.h"
#include "common/ui/model/resources.h"
#include "common/ui/qt/text.h"

namespace manager::qt {

namespace {

// A static inside the function is built on first use, so makers can be registered even while other
// files' globals are still being initialised.
std::map<int, ManToolPageViewMaker>& view_makers() {
  static std::map<int, ManToolPageViewMaker> m;
  return m;
}

QString tab_text(const CManGuiToolPage& page) {
  // Titles are in the host's language already; a template caption is
  // English and shown translated.
  if (!page.title.empty()) return ui::qt::from_sjis(page.title);
  return ui::qt::from_sjis(ui::translated(page.spec().caption_text ? page.spec().caption_text : ""));
}

}  // namespace

// Template buttons go through step(), so an on_button override runs after pull() and needs no
// push() of its own.
ManToolPageView::ManToolPageView(CManGuiToolPage& page, QWidget* parent)
    : QWidget(parent), page_(page), form_(*this, page.spec(), [this](int id) { step([this, id] { on_button(id); }); }) {
  setMinimumSize(form_.size());
}

void ManToolPageView::step(const std::function<void()>& f) {
  pull();
  f();
  // The push below happens in any case; clearing the request here keeps the next sync() from
  // pushing a second time.
  page_.TakePush();
  push();
  // Focus comes after push(), so selectAll() covers the reloaded text. An id of 0 means no
  // request.
  if (const int id = page_.TakeFocus()) {
    if (QWidget* w = control(id)) {
      w->setFocus();
      if (auto* e = qobject_cast<QLineEdit*>(w)) e->selectAll();
    }
  }
}

ManToolCategoryPageView::ManToolCategoryPageView(CManGuiToolCategoryPage& page, int combo_id, const SubMaker& make_sub,
                                                 QWidget* parent)
    : ManToolPageView(page, parent), cat_(page), combo_id_(combo_id) {
  for (int i = 0; i < cat_.CategoryCount(); ++i) {
    QWidget* w = make_sub ? make_sub(i, this) : nullptr;
    // A blank widget fills the place of a missing one, so an index into subs_ is always the
    // category number.
    if (w == nullptr) w = new QWidget(this);
    w->move(0, 40);
    w->hide();
    subs_.push_back(w);
  }
  // Qt emits activated only for a user's choice, so setting the index in push() does not come back
  // here as a selection.
  if (auto* combo = get<QComboBox>(combo_id_))
    connect(combo, &QComboBox::activated, this, [this](int i) { step([this, i] { cat_.OnCategorySelected(i); }); });
  // During construction this virtual call reaches this class's push(), not an override in a
  // derived class.
  push();
}

QWidget* ManToolCategoryPageView::sub_widget(int index) const {
  return index >= 0 && index < static_cast<int>(subs_.size()) ? subs_[static_cast<size_t>(index)] : nullptr;
}

void ManToolCategoryPageView::push() {
  if (auto* combo = get<QComboBox>(combo_id_)) {
    const QSignalBlocker block(combo);
    if (combo->count() != cat_.CategoryCount()) {
      combo->clear();
      for (int i = 0; i < cat_.CategoryCount(); ++i) combo->addItem(ui::qt::from_sjis(cat_.CategoryCaption(i)));
    }
    // The list follows list_selection() while the sub-dialog below follows current_category(); the
    // model keeps the two apart.
    combo->setCurrentIndex(cat_.list_selection());
  }
  // The shown one first, then the others hidden: the page never flashes empty.
  if (QWidget* shown = sub_widget(cat_.current_category())) {
    shown->move(0, 40);
    shown->show();
  }
  for (int i = 0; i < static_cast<int>(subs_.size()); ++i)
    if (i != cat_.current_category()) subs_[static_cast<size_t>(i)]->hide();
}

// Registering a code again replaces its maker, but widgets already made stay as they are.
void ManRegisterToolPageView(int page_code, ManToolPageViewMaker maker) { view_makers()[page_code] = std::move(maker); }

ManToolSheetView::ManToolSheetView(CManGuiTolOpt& sheet, QWidget* parent) : QTabWidget(parent), sheet_(sheet) {
  setObjectName(QStringLiteral("c%1").arg(ui::kSheetTabId));
  // One row that scrolls: the captions of eight pages rarely fit.
  tabBar()->setUsesScrollButtons(true);
  tabBar()->setExpanding(false);
  tabBar()->setElideMode(Qt::ElideNone);
  setUsesScrollButtons(true);
  sheet_.view.pages_changed = [this] { sync(); };
  sheet_.view.show_page = [this](int) { sync(); };
  // This makes the widget only; its tab is inserted by sync().
  sheet_.view.create_page = [this](CManGuiToolPage& page) { widget_for(page); };
  connect(this, &QTabWidget::currentChanged, this, [this](int index) {
    // Inserting and removing tabs in sync() also emits this signal, and an index of -1 means that
    // no tab is left.
    if (syncing_ || index < 0) return;
    sheet_.SetActivePage(index);
    // Puts the row back on whatever page the model now holds active, even if that is not the one
    // clicked.
    sync();
  });
  sync();
}

// The callbacks capture this view, so they are emptied before it goes; the sheet must therefore
// outlive the view.
ManToolSheetView::~ManToolSheetView() { sheet_.view = {}; }

QWidget* ManToolSheetView::widget_for(CManGuiToolPage& page) {
  auto it = widgets_.find(&page);
  if (it != widgets_.end()) return it->second;
  QWidget* w = nullptr;
  auto maker = view_makers().find(page.page_code());
  if (!page.IsPlaceholder() && maker != view_makers().end() && maker->second) w = maker->second(page, this);
  if (w == nullptr) {
    // A slot without its page: an empty page of the template's size.
    w = new QWidget(this);
    w->setMinimumSize(ui::DialogUnits{}.x(page.spec().cx), ui::DialogUnits{}.y(page.spec().cy));
  }
  // Blank widgets are cached too, so a maker registered later does not replace one.
  widgets_[&page] = w;
  return w;
}

ManToolPageView* ManToolSheetView::page_view(const CManGuiToolPage* page) const {
  auto it = widgets_.find(page);
  return it == widgets_.end() ? nullptr : qobject_cast<ManToolPageView*>(it->second);
}

void ManToolSheetView::sync() {
  if (syncing_) return;
  syncing_ = true;
  // The row as the model has it; widgets of removed pages stay made.
  for (int i = count() - 1; i >= 0; --i) {
    QWidget* w = widget(i);
    bool shown = false;
    // A tab stays only if it already sits at its page's index. When pages A, B, C become A, C,
    // tabs 2 and 1 are removed and C is inserted again at 1.
    if (i < sheet_.GetPageCount()) shown = widgets_.count(&sheet_.GetPage(i)) && widgets_[&sheet_.GetPage(i)] == w;
    if (!shown) removeTab(i);
  }
  for (int i = 0; i < sheet_.GetPageCount(); ++i) {
    CManGuiToolPage& page = sheet_.GetPage(i);
    QWidget* w = widget_for(page);
    if (indexOf(w) != i) insertTab(i, w, tab_text(page));
  }
  for (int i = 0; i < sheet_.GetPageCount(); ++i) {
    CManGuiToolPage& page = sheet_.GetPage(i);
    // The request is taken only when a view exists to answer it; otherwise it stays set on the
    // page.
    if (ManToolPageView* v = page_view(&page); v != nullptr && page.TakePush()) v->push();
  }
  // This runs while syncing_ is still set, so the change of tab is not reported to the model as a
  // click.
  if (sheet_.GetActiveIndex() >= 0 && sheet_.GetActiveIndex() < count()) setCurrentIndex(sheet_.GetActiveIndex());
  syncing_ = false;
}

bool ManToolSheetView::event(QEvent* e) {
  if (e->type() == QEvent::ShortcutOverride) {
    // F1 is the sheet's own; it must not become a shortcut elsewhere.
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_F1 && k->modifiers() == Qt::NoModifier) {
      // Accepting the override makes Qt deliver F1 as an ordinary key press, which keyPressEvent()
      // then handles.
      e->accept();
      return true;
    }
  }
  return QTabWidget::event(e);
}

void ManToolSheetView::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_F1 && e->modifiers() == Qt::NoModifier) {
    last_help_ = sheet_.OnHelp(CManGuiTolOpt::kHelpContextWindow);
    if (last_help_ != 0) {
      ui::HelpRequest r;
      r.kind = ui::HelpRequest::Kind::kContext;
      r.file = ui::help_file();
      r.context = static_cast<unsigned>(last_help_);
      ui::request_help(r);
    }
    e->accept();
    return;
  }
  // A key no page control took: the main window's shortcuts still work.
  const QKeySequence pressed(e->keyCombination());
  for (QWidget* top : QApplication::topLevelWidgets()) {
    auto* main = qobject_cast<QMainWindow*>(top);
    if (main == nullptr) continue;
    // The search covers nested children as well, and the first enabled action with this shortcut
    // ends it.
    for (QAction* a : main->findChildren<QAction*>())
      if (a->isEnabled() && a->shortcuts().contains(pressed)) {
        a->trigger();
        e->accept();
        return;
      }
  }
  QTabWidget::keyPressEvent(e);
}

}  // namespace manager::qt

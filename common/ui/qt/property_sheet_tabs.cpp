/*
 * Keeps a tab widget in step with a property sheet's model. Each page has a holder widget, which
 * is the tab, and inside it a PageView made only when the page gets its window. The model calls in
 * through the hooks of sheet.view, and sync() then rebuilds the row of tabs; a tab the user picks
 * goes the other way, as a request to the model. syncing_ keeps the two directions from setting
 * each other off.
 */
#include "common/ui/qt/property_sheet_tabs.h"

#include <QLineEdit>
#include <QTabBar>

#include "common/ui/model/resources.h"
#include "common/ui/model/template_texts.h"
#include "common/ui/qt/property_sheet_view.h"
#include "common/ui/qt/text.h"

namespace ui::qt {

namespace {

// In pixels: the template's size is in dialog units, which depend on its font.
QSize page_size(const ui::DialogSpec& spec) {
  const ui::DialogUnits u = dialog_units(template_font(spec));
  return {u.x(spec.cx), u.y(spec.cy)};
}

// The page's own title wins, then the template's caption resource, then its caption text,
// translated; a null text counts as empty.
QString page_title(const ui::PropertyPage& page) {
  if (!page.title.empty()) return text(std::string_view(page.title));
  const ui::DialogSpec& s = page.spec();
  if (s.caption_id != 0) return text(s.caption_id);
  return text(ui::translated(s, s.caption_text ? s.caption_text : ""));
}

}  // namespace

PageView::PageView(ui::PropertyPage& page, QWidget* parent)
    : QWidget(parent), page_(page), form_(*this, page.spec(), [this](int id) {
        // sheet_ is looked up at each press, since set_sheet can only come after construction.
        if (sheet_) sheet_->press(id);
        else step([this, id] { on_button(id); });
      }) {
  setObjectName(QStringLiteral("page%1").arg(page.template_id()));
  setFixedSize(form_.size());
}

void PageView::step(const std::function<void()>& f) {
  if (sheet_) {
    sheet_->step(f);
    return;
  }
  pull();
  f();
  // Takes a pending request to push, as the push follows anyway.
  page_.TakePush();
  push();
  take_focus();
}

void PageView::take_focus() {
  const int id = page_.TakeFocus();
  if (id == 0) return;
  if (QWidget* w = control(id)) {
    w->setFocus();
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->selectAll();
  }
}

PropertySheetTabs::PropertySheetTabs(ui::PropertySheet& sheet, PageMaker make_page, QWidget* parent)
    : QTabWidget(parent), sheet_(sheet), make_page_(std::move(make_page)) {
  setObjectName(QStringLiteral("c%1").arg(ui::kSheetTabId));
  // One row that scrolls: the captions of many pages rarely fit.
  tabBar()->setUsesScrollButtons(true);
  tabBar()->setExpanding(false);
  tabBar()->setElideMode(Qt::ElideNone);
  setUsesScrollButtons(true);
  // These hooks capture this, which is why the destructor clears them; the sheet must still exist
  // then.
  sheet_.view.create_page = [this](int index) { create_page(sheet_.GetPage(index)); };
  sheet_.view.show_page = [this](int) { sync(); };
  sheet_.view.pages_changed = [this] { sync(); };
  connect(this, &QTabWidget::currentChanged, this, [this](int index) {
    // Changes made by sync() itself are no user's choice, and the active page needs no move.
    if (syncing_ || index < 0 || index == sheet_.GetActiveIndex()) return;
    const auto move = [this, index] { sheet_.SetActivePage(index); };
    if (run_step) run_step(move);
    else move();
    // A refusing page takes its tab back.
    sync();
  });
  sync();
}

PropertySheetTabs::~PropertySheetTabs() {
  sheet_.view.create_page = nullptr;
  sheet_.view.show_page = nullptr;
  sheet_.view.pages_changed = nullptr;
}

PageView* PropertySheetTabs::page_view(const ui::PropertyPage* page) const {
  auto it = views_.find(page);
  return it == views_.end() ? nullptr : it->second;
}

PageView* PropertySheetTabs::page_view(int index) const {
  return index >= 0 && index < sheet_.GetPageCount() ? page_view(&sheet_.GetPage(index)) : nullptr;
}

QWidget* PropertySheetTabs::holder_for(ui::PropertyPage& page) {
  auto it = holders_.find(&page);
  if (it != holders_.end()) return it->second;
  // Every page gets the room of the largest: the sheet keeps its size
  // whichever page is shown.
  const QSize grown = largest_.expandedTo(page_size(page.spec()));
  // Holders made earlier grow too: after pages of 200x100 and 150x180, both have a minimum of
  // 200x180.
  if (grown != largest_) {
    largest_ = grown;
    for (auto& [p, holder] : holders_) holder->setMinimumSize(largest_);
  }
  auto* holder = new QWidget(this);
  holder->setMinimumSize(largest_);
  holder->hide();
  holders_[&page] = holder;
  return holder;
}

void PropertySheetTabs::create_page(ui::PropertyPage& page) {
  // Both the model's hook and sync() may ask for the same page, so a second call does nothing.
  if (page_view(&page) != nullptr) return;
  QWidget* holder = holder_for(page);
  const int index = sheet_.GetPageIndex(&page);
  PageView* p = make_page_ ? make_page_(index, holder) : nullptr;
  if (p == nullptr) p = new PageView(page, holder);
  p->move(0, 0);
  p->show();
  views_[&page] = p;
  // Called after the view is entered in views_, so the handler can already find it by page_view.
  if (page_made) page_made(*p);
}

void PropertySheetTabs::sync() {
  if (syncing_) return;
  syncing_ = true;
  const int n = sheet_.GetPageCount();
  // The row as the model has it; the widgets of removed pages stay made.
  for (int i = count() - 1; i >= 0; --i) {
    // Runs backwards so that a removal does not shift the tabs still to be checked. If B leaves A,
    // B, C, the tab of C goes as it is past the end, then that of B as it does not match; the next
    // loop inserts C at 1. removeTab does not delete the holder.
    auto it = i < n ? holders_.find(&sheet_.GetPage(i)) : holders_.end();
    if (it == holders_.end() || it->second != widget(i)) removeTab(i);
  }
  for (int i = 0; i < n; ++i) {
    ui::PropertyPage& page = sheet_.GetPage(i);
    QWidget* holder = holder_for(page);
    if (indexOf(holder) != i) insertTab(i, holder, page_title(page));
  }
  // A page the model made before its view was there.
  for (int i = 0; i < n; ++i)
    if (sheet_.GetPage(i).has_window()) create_page(sheet_.GetPage(i));
  for (int i = 0; i < n; ++i) {
    ui::PropertyPage& page = sheet_.GetPage(i);
    // The view is tested first, so a page without one keeps its request.
    if (PageView* v = page_view(&page); v != nullptr && page.TakePush()) v->push();
  }
  // Comes last, when the tabs exist, and while syncing_ still mutes currentChanged.
  if (sheet_.GetActiveIndex() >= 0 && sheet_.GetActiveIndex() < count()) setCurrentIndex(sheet_.GetActiveIndex());
  syncing_ = false;
}

}  // namespace ui::qt

#include "common/ui/qt/property_sheet_view.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"
#include "common/ui/qt/text.h"

namespace ui::qt {

namespace {

QSize page_size(const ui::DialogSpec& spec) {
  const ui::DialogUnits u = dialog_units(template_font(spec));
  return {u.x(spec.cx), u.y(spec.cy)};
}

QString page_title(const ui::PropertyPage& page) {
  if (!page.title.empty()) return text(std::string_view(page.title));
  const ui::DialogSpec& s = page.spec();
  if (s.caption_id != 0) return text(s.caption_id);
  return text(ui::translated(s.caption_text ? s.caption_text : ""));
}

}  // namespace

PageView::PageView(ui::PropertyPage& page, QWidget* parent)
    : QWidget(parent), page_(page), form_(*this, page.spec(), [this](int id) {
        if (sheet_) sheet_->press(id);
        else on_button(id);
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
  push();
}

PropertySheetView::PropertySheetView(ui::PropertySheet& sheet, PageMaker make_page, QWidget* parent)
    : QDialog(parent), sheet_(sheet), make_page_(std::move(make_page)) {
  setObjectName(QStringLiteral("dialog%1").arg(sheet.id()));
  setWindowTitle(sheet.caption_id() != 0 ? text(sheet.caption_id()) : text(ui::translated(sheet.caption())));
  const int n = sheet.GetPageCount();
  if (n > 0) setFont(template_font(sheet.GetPage(0).spec()));
  tabs_ = new QTabWidget(this);
  tabs_->setObjectName(QStringLiteral("c%1").arg(ui::kSheetTabId));
  QSize largest(0, 0);
  for (int i = 0; i < n; ++i) largest = largest.expandedTo(page_size(sheet.GetPage(i).spec()));
  for (int i = 0; i < n; ++i) {
    auto* holder = new QWidget;
    holder->setMinimumSize(largest);
    holders_.push_back(holder);
    tabs_->addTab(holder, page_title(sheet.GetPage(i)));
  }
  pages_.assign(static_cast<size_t>(n), nullptr);
  for (const ui::SheetButton& b : sheet.buttons()) {
    auto* button = new QPushButton(text(ui::translated(b.caption)), this);
    button->setObjectName(QStringLiteral("c%1").arg(b.id));
    button->setAutoDefault(false);
    const int id = b.id;
    connect(button, &QPushButton::clicked, this, [this, id] { press(id); });
    buttons_.emplace_back(b.id, button);
  }
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) {
    if (index != sheet_.GetActiveIndex()) step([this, index] { sheet_.SetActivePage(index); });
  });
  // A wizard walks its pages by Back and Next only.
  if (sheet.is_wizard()) tabs_->tabBar()->hide();
  sheet.view.create_page = [this](int index) { create_page(index); };
  sheet.view.show_page = [this](int index) { show_page(index); };
  sheet.view.buttons_changed = [this] { update_buttons(); };
  layout();
}

PropertySheetView::~PropertySheetView() { sheet_.view = {}; }

PageView* PropertySheetView::page_view(int index) const {
  return index >= 0 && index < static_cast<int>(pages_.size()) ? pages_[static_cast<size_t>(index)] : nullptr;
}

void PropertySheetView::layout() {
  auto* rows = new QVBoxLayout(this);
  rows->addWidget(tabs_);
  auto* row = new QWidget(this);
  row->setObjectName(QStringLiteral("buttons"));
  auto* line = new QHBoxLayout;
  line->addStretch(1);
  line->addWidget(row);
  rows->addLayout(line);
  // The buttons keep the places the model gave them, right-aligned.
  const ui::DialogUnits u = dialog_units(font());
  int right = 0, bottom = 0;
  for (const ui::SheetButton& b : sheet_.buttons()) {
    right = std::max(right, b.rect.right);
    bottom = std::max(bottom, b.rect.bottom);
  }
  row->setFixedSize(u.x(right), u.y(bottom));
  for (auto& [id, button] : buttons_) button->setParent(row);
  update_buttons();
  rows->setSizeConstraint(QLayout::SetFixedSize);
}

void PropertySheetView::update_buttons() {
  const ui::DialogUnits u = dialog_units(font());
  for (auto& [id, button] : buttons_) {
    const ui::SheetButton* b = sheet_.button(id);
    if (b == nullptr) continue;
    button->setGeometry(u.x(b->rect.left), u.y(b->rect.top), u.x(b->rect.width()), u.y(b->rect.height()));
    button->setText(text(ui::translated(b->caption)));
    button->setVisible(b->shown);
    button->setEnabled(b->enabled);
    button->setDefault(id == sheet_.default_button());
  }
  for (PageView* p : pages_)
    if (p) p->form().set_default_button(sheet_.default_button());
}

void PropertySheetView::create_page(int index) {
  PageView* p = make_page_ ? make_page_(index, holders_[static_cast<size_t>(index)]) : nullptr;
  if (p == nullptr) p = new PageView(sheet_.GetPage(index), holders_[static_cast<size_t>(index)]);
  p->set_sheet(this);
  p->move(0, 0);
  p->show();
  pages_[static_cast<size_t>(index)] = p;
}

void PropertySheetView::show_page(int index) {
  const QSignalBlocker block(tabs_);
  tabs_->setCurrentIndex(index);
}

void PropertySheetView::pull_all() {
  for (PageView* p : pages_)
    if (p) p->pull();
}

void PropertySheetView::push_all() {
  for (PageView* p : pages_)
    if (p) p->push();
  update_buttons();
  const int active = sheet_.GetActiveIndex();
  for (int i = 0; i < static_cast<int>(pages_.size()); ++i) {
    PageView* p = pages_[static_cast<size_t>(i)];
    if (!p) continue;
    const int id = sheet_.GetPage(i).TakeFocus();
    if (id == 0 || i != active) continue;
    if (QWidget* w = p->control(id)) {
      w->setFocus();
      if (auto* e = qobject_cast<QLineEdit*>(w)) e->selectAll();
    }
  }
}

bool PropertySheetView::step(const std::function<void()>& f) {
  pull_all();
  f();
  push_all();
  return finish(sheet_.TakeEnd());
}

bool PropertySheetView::finish(ui::PropertySheet::Result result) {
  switch (result) {
    case ui::PropertySheet::Result::kOk: done(QDialog::Accepted); return true;
    case ui::PropertySheet::Result::kCancel: done(QDialog::Rejected); return true;
    case ui::PropertySheet::Result::kStay: return false;
  }
  return false;
}

bool PropertySheetView::press(int id) {
  ui::PropertySheet::Result result = ui::PropertySheet::Result::kStay;
  bool ended = false;
  switch (id) {
    case ui::kSheetOkId: ended = step([&] { result = sheet_.PressOk(); }); break;
    case ui::kSheetCancelId: ended = step([&] { result = sheet_.PressCancel(); }); break;
    case ui::kSheetApplyId: ended = step([&] { sheet_.PressApply(); }); break;
    default: {
      if (sheet_.is_wizard() && (id == ui::kWizardBackId || id == ui::kWizardNextId || id == ui::kWizardFinishId)) {
        ended = step([&] {
          result = id == ui::kWizardBackId   ? sheet_.PressBack()
                   : id == ui::kWizardNextId ? sheet_.PressNext()
                                             : sheet_.PressFinish();
        });
        break;
      }
      PageView* p = page_view(sheet_.GetActiveIndex());
      if (p != nullptr && p->control(id) != nullptr) ended = step([&] { p->on_button(id); });
      else ended = step([&] { result = sheet_.PressOther(id); });
      break;
    }
  }
  return ended || finish(result);
}

int PropertySheetView::run() {
  bool opened = false;
  step([&] { opened = sheet_.Open(); });
  if (!opened) return ui::kCancel;
  ui::ModalRequest r;
  r.template_id = sheet_.id();
  r.widget = this;
  const int ok = sheet_.is_wizard() ? ui::kWizardFinishId : ui::kOk;
  r.show = [this, ok] { return exec() == QDialog::Accepted ? ok : ui::kCancel; };
  r.press = [this](int b) { return press(b); };
  return ui::runner().modal(r);
}

bool PropertySheetView::open_modeless() {
  bool opened = false;
  step([&] { opened = sheet_.Open(); });
  if (!opened) return false;
  setModal(false);
  show();
  return true;
}

void PropertySheetView::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    press(ui::kSheetCancelId);
    return;
  }
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    press(sheet_.default_button());
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace ui::qt

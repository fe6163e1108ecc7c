/*
 * Shows a property sheet as a dialog: the tabs above a row of buttons, both driven by the sheet's
 * model. Nearly everything the user does runs through step(), which moves the controls of all made
 * pages into the model, lets the model act, shows its values again and closes the dialog if the
 * model has ended. press() turns a button id into the matching call of the model or the page.
 * run() shows the dialog modally through the runner, open_modeless() as a plain window.
 */
#include "common/ui/qt/property_sheet_view.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"
#include "common/ui/qt/text.h"

namespace ui::qt {

PropertySheetView::PropertySheetView(ui::PropertySheet& sheet, PageMaker make_page, QWidget* parent)
    : QDialog(parent), sheet_(sheet) {
  setObjectName(QStringLiteral("dialog%1").arg(sheet.id()));
  setWindowTitle(sheet.caption_id() != 0 ? text(sheet.caption_id()) : text(ui::translated(sheet.caption())));
  // Set before layout(), which converts dialog units by this font.
  if (sheet.GetPageCount() > 0) setFont(template_font(sheet.GetPage(0).spec()));
  tabs_ = new PropertySheetTabs(sheet, std::move(make_page), this);
  tabs_->run_step = [this](const std::function<void()>& move) { step(move); };
  tabs_->page_made = [this](PageView& page) { page.set_sheet(this); };
  for (const ui::SheetButton& b : sheet.buttons()) {
    auto* button = new QPushButton(text(ui::translated(b.caption)), this);
    button->setObjectName(QStringLiteral("c%1").arg(b.id));
    // Otherwise Qt would make a focused button the default; here the sheet's model decides which
    // one it is.
    button->setAutoDefault(false);
    const int id = b.id;
    connect(button, &QPushButton::clicked, this, [this, id] { press(id); });
    buttons_.emplace_back(b.id, button);
  }
  // A wizard walks its pages by Back and Next only.
  if (sheet.is_wizard()) tabs_->tabBar()->hide();
  sheet.view.buttons_changed = [this] { update_buttons(); };
  layout();
}

// The tabs are a child and are destroyed after this body, when they write to sheet_.view once
// more, so the sheet must outlive the dialog.
PropertySheetView::~PropertySheetView() { sheet_.view = {}; }

PageView* PropertySheetView::page_view(int index) const { return tabs_->page_view(index); }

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
  // The rightmost and lowest edges set the size: buttons ending at 100 and 154 units give a row
  // 154 units wide.
  row->setFixedSize(u.x(right), u.y(bottom));
  // setParent hides a widget, so update_buttons must come after it to show the buttons again.
  for (auto& [id, button] : buttons_) button->setParent(row);
  update_buttons();
  // The dialog follows its size hint and cannot be resized by the user.
  rows->setSizeConstraint(QLayout::SetFixedSize);
}

void PropertySheetView::update_buttons() {
  const ui::DialogUnits u = dialog_units(font());
  for (auto& [id, button] : buttons_) {
    const ui::SheetButton* b = sheet_.button(id);
    // A button the model no longer knows keeps its last state.
    if (b == nullptr) continue;
    button->setGeometry(u.x(b->rect.left), u.y(b->rect.top), u.x(b->rect.width()), u.y(b->rect.height()));
    button->setText(text(ui::translated(b->caption)));
    button->setVisible(b->shown);
    button->setEnabled(b->enabled);
    button->setDefault(id == sheet_.default_button());
  }
  // The forms of the pages are told as well, so that they agree with the sheet on the default
  // button.
  for (int i = 0; i < sheet_.GetPageCount(); ++i)
    if (PageView* p = page_view(i)) p->form().set_default_button(sheet_.default_button());
}

void PropertySheetView::pull_all() {
  for (int i = 0; i < sheet_.GetPageCount(); ++i)
    if (PageView* p = page_view(i)) p->pull();
}

void PropertySheetView::push_all() {
  for (int i = 0; i < sheet_.GetPageCount(); ++i)
    if (PageView* p = page_view(i)) {
      // The page is pushed right here, so its request is taken to spare it another push in the
      // tabs' sync().
      sheet_.GetPage(i).TakePush();
      p->push();
    }
  update_buttons();
  const int active = sheet_.GetActiveIndex();
  for (int i = 0; i < sheet_.GetPageCount(); ++i) {
    PageView* p = page_view(i);
    if (!p) continue;
    // Requests of the other pages are taken and dropped, or an old one could move the focus when
    // such a page is shown later.
    if (i == active) p->take_focus();
    else sheet_.GetPage(i).TakeFocus();
  }
}

// True when the model ended the sheet during f and the dialog was closed for it. f must not rely
// on controls it changes itself, as the push that follows may overwrite them.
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

// True when the press closed the dialog. Some calls give their result directly, and a step can
// also end the sheet through TakeEnd; if that has closed the dialog, finish(result) is skipped and
// done() does not run twice.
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
      // A button on the active page belongs to that page; any other id goes to the sheet, whose
      // answer may close the dialog.
      if (p != nullptr && p->control(id) != nullptr) ended = step([&] { p->on_button(id); });
      else ended = step([&] { result = sheet_.PressOther(id); });
      break;
    }
  }
  return ended || finish(result);
}

int PropertySheetView::run() {
  bool opened = false;
  // Opened within a step so that the first page's values and focus are in place before the dialog
  // appears. If the sheet does not open, nothing is shown and the caller gets a cancel.
  step([&] { opened = sheet_.Open(); });
  if (!opened) return ui::kCancel;
  ui::ModalRequest r;
  r.template_id = sheet_.id();
  r.widget = this;
  // A wizard that is accepted returns the id of its Finish button, not kOk.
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
  // QDialog would reject at once on Escape; this way the model's PressCancel runs first.
  if (event->key() == Qt::Key_Escape) {
    press(ui::kSheetCancelId);
    return;
  }
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // Enter follows the model's default button, wherever the focus is when the key reaches the
    // dialog.
    press(sheet_.default_button());
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace ui::qt

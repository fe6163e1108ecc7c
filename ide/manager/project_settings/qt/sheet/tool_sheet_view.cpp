/*
 * Connects the tool-option sheet's model to the property sheet tabs. Page views are looked up by
 * page code in a registry that other code fills, so a maker has to be registered before its page
 * is first shown. A category page keeps one child widget per category and shows the one the model
 * names. The sheet also handles keys its pages leave over, F1 for help and the main window's
 * shortcuts. The same page lookup serves both the sheet inside the settings dialog and the sheet
 * run alone.
 */
#include "ide/manager/project_settings/qt/sheet/tool_sheet_view.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QSignalBlocker>
#include <QKeyEvent>
#include <QMainWindow>
#include <map>

#include "common/ui/model/help.h"
#include "common/ui/model/resources.h"
#include "common/ui/qt/property_sheet_view.h"
#include "common/ui/qt/text.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/qt/desktop_guard.h"

namespace manager::qt {

namespace {

// The map is created on first use, so makers can register during static initialisation whatever
// order the files are initialised in.
std::map<int, ManToolPageViewMaker>& view_makers() {
  static std::map<int, ManToolPageViewMaker> m;
  return m;
}

}  // namespace

ManToolCategoryPageView::ManToolCategoryPageView(CManGuiToolCategoryPage& page, int combo_id, const SubMaker& make_sub,
                                                 QWidget* parent)
    : ManToolPageView(page, parent), cat_(page), combo_id_(combo_id) {
  for (int i = 0; i < cat_.CategoryCount(); ++i) {
    QWidget* w = make_sub ? make_sub(i, this) : nullptr;
    // A category without a widget gets an empty one, which keeps the positions in subs_ equal to
    // the category numbers.
    if (w == nullptr) w = new QWidget(this);
    w->move(0, 40);
    w->hide();
    subs_.push_back(w);
  }
  if (auto* combo = get<QComboBox>(combo_id_))
    connect(combo, &QComboBox::activated, this, [this](int i) { step([this, i] { cat_.OnCategorySelected(i); }); });
  // Called from the constructor, this runs the class's own push() even when a derived class
  // overrides it.
  push();
}

QWidget* ManToolCategoryPageView::sub_widget(int index) const {
  // Null for an index out of range, so push() can pass on the model's current category even when
  // there is none.
  return index >= 0 && index < static_cast<int>(subs_.size()) ? subs_[static_cast<size_t>(index)] : nullptr;
}

void ManToolCategoryPageView::push() {
  if (auto* combo = get<QComboBox>(combo_id_)) {
    const QSignalBlocker block(combo);
    // The captions are filled in on the first push(); later ones find the same count and only set
    // the selection.
    if (combo->count() != cat_.CategoryCount()) {
      combo->clear();
      for (int i = 0; i < cat_.CategoryCount(); ++i) combo->addItem(ui::qt::from_sjis(cat_.CategoryCaption(i)));
    }
    // Also puts the list back after a refused switch: the user has moved it already, while the
    // model still holds the old category.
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

// A second maker for the same page code replaces the first.
void ManRegisterToolPageView(int page_code, ManToolPageViewMaker maker) { view_makers()[page_code] = std::move(maker); }

namespace {

// The view of a tool page by the maker its page code registered.
ui::qt::PropertySheetTabs::PageMaker page_maker(CManGuiTolOpt& sheet) {
  // Holds the sheet by reference, so the sheet has to outlive the tabs that use this maker. A null
  // result stands for a page without a view of its own.
  return [&sheet](int index, QWidget* holder) -> ui::qt::PageView* {
    CManGuiToolPage& page = sheet.GetPage(index);
    auto maker = view_makers().find(page.page_code());
    if (page.IsPlaceholder() || maker == view_makers().end() || !maker->second) return nullptr;
    return maker->second(page, holder);
  };
}

}  // namespace

ManToolSheetView::ManToolSheetView(CManGuiTolOpt& sheet, QWidget* parent)
    : PropertySheetTabs(sheet, page_maker(sheet), parent), sheet_(sheet) {}

ManToolPageView* ManToolSheetView::page_view(const CManGuiToolPage* page) const {
  // Null as well when the page's view is not a ManToolPageView.
  return qobject_cast<ManToolPageView*>(PropertySheetTabs::page_view(page));
}

bool ManToolSheetView::event(QEvent* e) {
  if (e->type() == QEvent::ShortcutOverride) {
    // F1 is the sheet's own; it must not become a shortcut elsewhere.
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_F1 && k->modifiers() == Qt::NoModifier) {
      // Accepting the override makes Qt deliver F1 as an ordinary key press, which keyPressEvent()
      // then answers. With a modifier, as in Shift+F1, the key takes the normal way.
      e->accept();
      return true;
    }
  }
  return PropertySheetTabs::event(e);
}

void ManToolSheetView::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_F1 && e->modifiers() == Qt::NoModifier) {
    last_help_ = sheet_.OnHelp(CManGuiTolOpt::kHelpContextWindow);
    // A topic of 0 means that there is no help to open. The key is used up either way and is not
    // offered to the main window.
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
  // By default a shortcut fires only while its own window is active, so with a dialog in front the
  // actions are searched by hand. The first enabled action with the pressed key runs and ends the
  // search; a disabled one is passed over.
  for (QWidget* top : QApplication::topLevelWidgets()) {
    auto* main = qobject_cast<QMainWindow*>(top);
    if (main == nullptr) continue;
    for (QAction* a : main->findChildren<QAction*>())
      if (a->isEnabled() && a->shortcuts().contains(pressed)) {
        a->trigger();
        e->accept();
        return;
      }
  }
  PropertySheetTabs::keyPressEvent(e);
}

int RunToolOptionSheet(CManGuiTolOpt& sheet, QWidget* parent) {
  ui::qt::PropertySheetView view(sheet, page_maker(sheet), parent);
  return view.run();
}

namespace {

// The series object's modal sheet is shown on the desktop once the
// module's views are loaded; a program without a QApplication (hqrun)
// has the host answer it by its id.
const bool kSheetShown = [] {
  ManSetToolSheetShow([](CManGuiTolOpt& sheet) {
    // The host answers in its own codes; they are mapped to the sheet's ids here, and anything but
    // OK counts as Cancel.
    if (!on_desktop()) return host_answer(sheet.id(), &sheet) == kManAnswerOk ? ui::kSheetOkId : ui::kSheetCancelId;
    return RunToolOptionSheet(sheet, QApplication::activeWindow());
  });
  return true;
}();

}  // namespace

}  // namespace manager::qt

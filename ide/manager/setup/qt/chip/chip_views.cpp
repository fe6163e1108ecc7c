/*
 * Shows chip set-up pages as Qt widgets and keeps page model and widgets in step. A user action
 * runs through step(), which goes to the page's handler; pull copies the widgets into the model
 * and push copies the model back out. Signals are blocked or filtered during a push so that it
 * does not start another step. Views are chosen in MakeChipPageView, and a static initialiser
 * hooks the sheets and the bus-type dialog into the model side.
 */
#include "ide/manager/setup/qt/chip/chip_views.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <map>

#include "common/ui/model/dialog_registry.h"
#include "common/ui/qt/text.h"
#include "ide/manager/util/qt/desktop_guard.h"
#include "ide/manager/util/list_state.h"
#include "ide/manager/setup/chip/exec_pages.h"
#include "ide/manager/setup/qt/chip/info/info_views.h"
#include "ide/manager/setup/qt/wizard_views.h"

namespace chip_qt {

namespace {

// The map is built on first use, so a maker can be registered from another file's static
// initialiser, whatever order the files are initialised in.
std::map<int, ChipPageViewMaker>& makers() {
  static std::map<int, ChipPageViewMaker> m;
  return m;
}

// A list box's items and, for the access-area page, its selection.
void show_list(QListWidget* w, const ManListState& s, const std::vector<int>* selected) {
  // Clearing and selecting items emits itemSelectionChanged, which would run a model step in the
  // middle of a push.
  const QSignalBlocker block(w);
  QStringList texts;
  for (const std::string& item : s.items) texts << ui::qt::text(item);
  QStringList now;
  for (int i = 0; i < w->count(); ++i) now << w->item(i)->text();
  // The items are rebuilt only when a text differs, so a step that leaves the list alone does not
  // throw away its rows.
  if (now != texts) {
    w->clear();
    w->addItems(texts);
  }
  w->clearSelection();
  if (selected != nullptr) {
    // QListWidget::item gives null for a row out of range, so a stale index is passed over, as is
    // a sel of -1 below.
    for (int i : *selected)
      if (QListWidgetItem* item = w->item(i)) item->setSelected(true);
  } else if (QListWidgetItem* item = w->item(s.sel)) {
    item->setSelected(true);
  }
  if (s.sel >= 0 && s.sel < w->count()) w->scrollToItem(w->item(s.sel));
}

// Only the access-area page keeps a set of chosen rows. For other pages the result is null and the
// list works with the single index in sel.
std::vector<int>* selection_of(CSetupChipPage& page) {
  auto* out_bus = dynamic_cast<CSetupChipOutBusPage*>(&page);
  return out_bus != nullptr ? &out_bus->selected : nullptr;
}

// The first radio button of each group in the template, by button.
std::map<int, int> radio_groups(const ui::DialogSpec& spec) {
  // With radios 10, 11 and 12 in a row and the group flag on 10, all three map to 10. Any other
  // control between radios ends the group, so the next radio starts a new one even without the
  // flag.
  std::map<int, int> groups;
  int first = 0;
  for (const ui::ControlSpec& c : spec.controls) {
    if (c.kind != ui::ControlKind::kRadio) {
      first = 0;
      continue;
    }
    if ((c.flags & ui::kGroupStart) || first == 0) first = c.id;
    groups[c.id] = first;
  }
  return groups;
}

}  // namespace

ChipPageView::ChipPageView(CSetupChipPage& page, QWidget* parent) : ui::qt::PageView(page, parent), page_(page) {
  for (const ui::ControlSpec& c : page.spec().controls) {
    const int id = c.id;
    if (c.kind == ui::ControlKind::kCustom) {
      // The pages' list boxes: several items may be chosen at once.
      auto* list = new QListWidget(this);
      list->setSelectionMode(QAbstractItemView::ExtendedSelection);
      place(id, list);
      // This signal also fires on changes made by code, unlike textEdited and activated below,
      // which is why show_list has to block it.
      connect(list, &QListWidget::itemSelectionChanged, this, [this, id] { step([&] { page_.OnSelectionChanged(id); }); });
    } else if (auto* e = get<QLineEdit>(id)) {
      connect(e, &QLineEdit::textEdited, this, [this, id] { step([&] { page_.OnEditChanged(id); }); });
    } else if (auto* combo = get<QComboBox>(id)) {
      connect(combo, &QComboBox::activated, this, [this, id] { step([&] { page_.OnSelectionChanged(id); }); });
    }
  }
}

// Only ids the model already holds are read, so a field the page has no entry for is not added
// here.
void ChipPageView::pull() {
  for (auto& [id, text] : page_.controls.text)
    if (auto* e = get<QLineEdit>(id)) text = ui::qt::to_bytes(e->text());
  for (auto& [id, list] : page_.lists) {
    if (auto* combo = get<QComboBox>(id)) list.sel = combo->currentIndex();
    if (auto* box = get<QListWidget>(id)) {
      // Reading a box before push has filled it would replace the model's selection with an empty
      // one.
      if (box->count() != static_cast<int>(list.items.size())) continue;  // not shown yet
      std::vector<int> chosen;
      for (int i = 0; i < box->count(); ++i)
        if (box->item(i)->isSelected()) chosen.push_back(i);
      if (std::vector<int>* selected = selection_of(page_)) *selected = chosen;
      // With several rows chosen, sel takes the topmost: rows 2 and 5 give 2.
      list.sel = chosen.empty() ? -1 : chosen.front();
    }
  }
  // The choice is stored under the group's first button. A group with nothing checked keeps the
  // entry it had.
  for (const auto& [button, first] : radio_groups(page_.spec()))
    if (auto* r = get<QRadioButton>(button); r != nullptr && r->isChecked()) page_.radios[first] = button;
}

void ChipPageView::push() {
  for (const auto& [id, text] : page_.controls.text) {
    auto* e = get<QLineEdit>(id);
    // Equal text is not set again: setText moves the cursor to the end and drops the selection,
    // which would disturb typing in the middle of a field.
    if (e == nullptr || ui::qt::to_bytes(e->text()) == text) continue;
    const QSignalBlocker block(e);
    e->setText(ui::qt::text(text));
  }
  for (const auto& [id, list] : page_.lists) {
    if (auto* combo = get<QComboBox>(id)) manager::qt::show_combo(combo, list);
    if (auto* box = get<QListWidget>(id)) show_list(box, list, selection_of(page_));
  }
  for (const auto& [first, chosen] : page_.radios)
    if (auto* r = get<QRadioButton>(chosen)) {
      const QSignalBlocker block(r);
      r->setChecked(true);
    }
  for (const auto& [id, s] : page_.states)
    if (QWidget* w = control(id)) {
      w->setEnabled(s.enabled);
      w->setVisible(s.shown);
    }
  // The default button belongs to the sheet but can change with a page's step, so it is set again
  // on each push.
  if (CSetupChipSheet* sheet = page_.chip_sheet()) form().set_default_button(sheet->default_button());
}

void ChipPageView::on_button(int id) { page_.OnCommand(id); }

// A second maker for the same template id replaces the first. Views already made are not affected.
void RegisterChipPageView(int template_id, ChipPageViewMaker maker) { makers()[template_id] = std::move(maker); }

// The order decides: a registered maker first, then the view of the vector page, then the plain
// template view. An empty maker counts as none.
ui::qt::PageView* MakeChipPageView(CSetupChipPage& page, QWidget* parent) {
  const auto it = makers().find(page.template_id());
  if (it != makers().end() && it->second) return it->second(page, parent);
  if (ui::qt::PageView* info = chip_info::qt::MakeInfoPageView(page, parent)) return info;
  return new ChipPageView(page, parent);
}

int RunChipSheet(CSetupChipSheet& sheet, QWidget* parent) {
  ui::qt::PropertySheetView view(
      sheet,
      [&sheet](int index, QWidget* holder) -> ui::qt::PageView* {
        // A page that is no chip page gives a null view here.
        auto* page = dynamic_cast<CSetupChipPage*>(&sheet.GetPage(index));
        return page != nullptr ? MakeChipPageView(*page, holder) : nullptr;
      },
      parent);
  return view.run();
}

namespace {

// The sheets and the bus-type dialog are shown on the desktop once the
// module's views are loaded.
// A program without a QApplication (hqrun) has them answered by the host.
const bool kInstalled = [] {
  // This runs during static initialisation, before main can make a QApplication, so on_desktop is
  // asked at each show and not once here.
  ManSetChipSheetShow([](CSetupChipSheet& sheet) {
    if (!manager::qt::on_desktop())
      return manager::qt::host_answer(sheet.caption_id(), &sheet) == kManAnswerOk ? ui::kSheetOkId : ui::kSheetCancelId;
    return RunChipSheet(sheet, QApplication::activeWindow());
  });
  ui::register_dialog<setup_wizard::CSetupBusTypeDialog, ManDialogRequest>(
      "CSetupBusTypeDialog", [](setup_wizard::CSetupBusTypeDialog* d, ManDialogRequest&) {
        // The host's answer is returned unchanged here, while the sheet's above is first turned
        // into an OK or Cancel id.
        if (!manager::qt::on_desktop()) return manager::qt::host_answer(chip_ids::kBusTypeDialog, d);
        return setup_wizard::qt::RunBusTypeDialog(*d, QApplication::activeWindow()) ? ui::kSheetOkId
                                                                                   : ui::kSheetCancelId;
      });
  return true;
}();

}  // namespace

}  // namespace chip_qt

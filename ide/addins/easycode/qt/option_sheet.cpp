#include "ide/addins/easycode/qt/option_sheet.h"

#include <QLineEdit>
#include <QMainWindow>
#include <QSocketNotifier>

#include "common/ui/model/dialog_registry.h"
#include "common/ui/qt/text.h"
#include "ide/shared/qt/frame_widgets.h"

namespace easycode::qt {

OptSetupView::OptSetupView(COptSetup& page, QWidget* parent) : ui::qt::PageView(page, parent), page_(page) {
  for (int id : {kPathEdit, kOptionsEdit})
    if (auto* e = get<QLineEdit>(id)) e->setMaxLength(static_cast<int>(kOptionLimit));
}

void OptSetupView::pull() {
  if (auto* e = get<QLineEdit>(kPathEdit)) page_.path = ui::qt::to_bytes(e->text());
  if (auto* e = get<QLineEdit>(kOptionsEdit)) page_.options = ui::qt::to_bytes(e->text());
}

void OptSetupView::push() {
  if (auto* e = get<QLineEdit>(kPathEdit)) e->setText(ui::qt::text(std::string_view(page_.path)));
  if (auto* e = get<QLineEdit>(kOptionsEdit)) e->setText(ui::qt::text(std::string_view(page_.options)));
}

void OptSetupView::on_button(int id) {
  if (id == kBrowseButton) page_.OnBrowse();
}

void install() {
  ui::register_dialog<COptionSheet, COptionSheet>(kSheetName, [](COptionSheet* sheet, COptionSheet&) {
    ui::qt::PropertySheetView view(
        *sheet, [sheet](int, QWidget* holder) { return new OptSetupView(sheet->page, holder); },
        ide::qt::frame_widgets().main);
    return view.run();
  });
}

void watch(CDllManage& module) {
  ide::ipc::Endpoint* endpoint = module.endpoint();
  // A console host has no main window and no event loop to serve it.
  if (!endpoint || !ide::qt::frame_widgets().main) return;
  // The notifier goes with the main window; the module's endpoint lives
  // until ExitDLL, after the window has closed.
  auto* notifier = new QSocketNotifier(endpoint->listen_fd(), QSocketNotifier::Read, ide::qt::frame_widgets().main);
  QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
    // A sender writes its frame right after it connects: the connections
    // just taken are served until they close, a short while at most.
    for (int round = 0; round < 40; ++round) {
      CDllManage* m = module_object();
      if (!m || !m->endpoint()) return;
      m->endpoint()->poll(round == 0 ? 0 : 25);
      if (m->endpoint()->open_connections() == 0) return;
    }
  });
}

}  // namespace easycode::qt

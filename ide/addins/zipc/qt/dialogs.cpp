/*
 * Shows the module's requests as Qt dialogs and connects the module's services to the main window.
 * install() registers a creator per dialog name, and the runner calls it when the model asks for
 * that dialog; the view then copies values between its controls and the request or page. attach()
 * fills in the module's timer, status, send and repaint callbacks once the main window exists.
 * These callbacks hold the window by a guarded pointer or by its handle number.
 */
#include "ide/addins/zipc/qt/dialogs.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QStatusBar>
#include <QTimer>
#include <QTreeWidget>

#include <unistd.h>

#include "common/ui/model/dialog_registry.h"
#include "ide/shared/ipc/peer.h"
#include "ide/shared/ipc/qt/channel.h"
#include "common/ui/qt/text.h"
#include "ide/shared/qt/frame_widgets.h"

namespace zipc::qt {

// Lists the titles in the order of the request, because exchange_ok reports the choice as an index
// into it. The first row starts selected, and a double click counts as OK.
ConnectDialog::ConnectDialog(ConnectRequest& request, QWidget* parent)
    : ui::qt::Dialog(connect_template(), parent), request_(request) {
  setWindowTitle(QStringLiteral("Connect"));
  auto* list = get<QTreeWidget>(kConnectList);
  list->setHeaderHidden(true);
  list->setRootIsDecorated(false);
  for (const std::string& t : request.titles)
    list->addTopLevelItem(new QTreeWidgetItem(QStringList{ui::qt::text(std::string_view(t))}));
  if (list->topLevelItemCount() > 0) list->setCurrentItem(list->topLevelItem(0));
  QObject::connect(list, &QTreeWidget::itemDoubleClicked, this, [this] { press(ui::kOk); });
}

ui::Exchange ConnectDialog::exchange_ok() {
  auto* list = get<QTreeWidget>(kConnectList);
  // The choice is -1 when no row is current, as with an empty list.
  request_.selected = list->currentItem() ? list->indexOfTopLevelItem(list->currentItem()) : -1;
  return std::nullopt;
}

AboutDialog::AboutDialog(const AboutRequest& request, QWidget* parent) : ui::qt::Dialog(about_template(), parent) {
  setWindowTitle(QStringLiteral("About"));
  for (auto [id, text] : {std::pair{kAboutStatic, &request.about}, std::pair{kAboutState, &request.state}}) {
    auto* l = get<QLabel>(id);
    if (!l) continue;
    QString t = ui::qt::text(std::string_view(*text));
    // The model's texts end lines with CR LF, while the label needs only the LF.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    l->setText(t);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  }
}

OptSetupView::OptSetupView(COptSetup& page, QWidget* parent) : ui::qt::PageView(page, parent), page_(page) {
  // Caps typing and setText alike, so neither box holds more than kOptionLimit characters.
  for (int id : {kPathEdit, kParamsEdit})
    if (auto* e = get<QLineEdit>(id)) e->setMaxLength(static_cast<int>(kOptionLimit));
}

void OptSetupView::pull() {
  if (auto* e = get<QLineEdit>(kPathEdit)) page_.path = ui::qt::to_bytes(e->text());
  if (auto* e = get<QLineEdit>(kParamsEdit)) page_.params = ui::qt::to_bytes(e->text());
}

// Overwrites both boxes from the page, so text typed since the last pull() is lost unless pulled
// first.
void OptSetupView::push() {
  if (auto* e = get<QLineEdit>(kPathEdit)) e->setText(ui::qt::text(std::string_view(page_.path)));
  if (auto* e = get<QLineEdit>(kParamsEdit)) e->setText(ui::qt::text(std::string_view(page_.params)));
}

void OptSetupView::on_button(int id) {
  if (id != kBrowseButton) return;
  // What was typed into the parameters box survives the browse.
  pull();
  if (page_.OnBrowse()) push();
}

// The creators look up the main window when a dialog opens, not here, so this may run before that
// window exists.
void install() {
  ui::register_dialog<ui::NoModel, ConnectRequest>(kConnectDialog, [](ui::NoModel*, ConnectRequest& r) {
    ConnectDialog d(r, ide::qt::frame_widgets().main);
    return d.run();
  });
  ui::register_dialog<ui::NoModel, AboutRequest>(kAboutDialog, [](ui::NoModel*, AboutRequest& r) {
    AboutDialog d(r, ide::qt::frame_widgets().main);
    return d.run();
  });
  ui::register_dialog<COptionSheet, COptionSheet>(kSheetName, [](COptionSheet* sheet, COptionSheet&) {
    ui::qt::PropertySheetView view(
        *sheet, [sheet](int, QWidget* holder) { return new OptSetupView(sheet->page, holder); },
        ide::qt::frame_widgets().main);
    return view.run();
  });
}

void attach(CDllManage& module) {
  QMainWindow* main = ide::qt::frame_widgets().main;
  // Without a main window the module's services stay as they were.
  if (!main) return;
  QPointer<QMainWindow> guard(main);
  module.services().later = [guard](int ms, std::function<void()> call) {
    // The window is also the timer's context: if it is destroyed before the time is up, Qt drops
    // the call.
    if (guard) QTimer::singleShot(ms, guard, std::move(call));
  };
  module.services().status = [guard](const std::string& text) {
    if (guard) guard->statusBar()->showMessage(ui::qt::text(text));
  };
  // The texts go out from the IDE's main window, so the emulator answers
  // it; the trace window gets them from no window. The send waits without
  // serving anything, as the main window's handler cannot be re-entered.
  char ide_class[260] = {};
  uint32_t main_handle = 0;
  if (module.api().GetIdeClassName(ide_class, static_cast<int>(sizeof ide_class)) != 0) {
    ide_class[sizeof ide_class - 1] = '\0';
    // Several running IDEs can share the class name. A handle carries its process id above
    // kInstanceBits, so the comparison picks this process's own window.
    for (uint32_t h : ide::ipc::find_windows(ide_class))
      if ((h >> ide::ipc::kInstanceBits) == static_cast<uint32_t>(::getpid())) main_handle = h;
  }
  // With no handle found, the send service is left unchanged.
  if (main_handle != 0) {
    CDllManage* m = &module;
    module.services().send = [m, main_handle](Window to, uint32_t number, const std::string& text) {
      // The trace window is looked up at each send, so the sender is right even if that window
      // changes after attach().
      const uint32_t from = to == m->trace_window() ? 0 : main_handle;
      return ide::ipc::send_copy_data(to, from, number, text.data(), static_cast<uint32_t>(text.size()));
    };
  }
  // Only the main window's own pending repaints: no command or timer can
  // come back into the module meanwhile.
  module.services().paint = [guard] {
    if (guard) QCoreApplication::sendPostedEvents(guard, QEvent::UpdateRequest);
  };
}

}  // namespace zipc::qt

// The choice of the set-up the debugger starts from, on the desktop: the
// project's set-ups in a list, OK only with one chosen, a double click
// choosing and closing at once.
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include "common/ui/model/dialog_registry.h"
#include "common/ui/qt/dialog.h"
#include "common/ui/qt/text.h"
#include "ide/manager/util/qt/desktop_guard.h"
#include "ide/manager/setup/setup_select.h"
#include "ide/manager/setup/wizard/wizard_strings.h"
#include "ide/manager/setup/wizard/wizard_templates.h"

namespace setup_wizard::qt {

namespace {

class SetupSelectView : public ui::qt::Dialog {
 public:
  // Row numbers follow the order of m_.entries(), so the row the list reports is the index Select
  // takes. The model's own selection is set before the row signal is connected, so showing it does
  // not come back as a choice.
  SetupSelectView(CSetupSelectDialog& m, QWidget* parent) : ui::qt::Dialog(SetupSelectTemplate(), parent), m_(m) {
    list_ = new QListWidget;
    list_->setObjectName(QStringLiteral("c%1").arg(kManSetupSelectList));
    place(kManSetupSelectList, list_);
    {
      const QSignalBlocker block(list_);
      for (const CSetupSelectDialog::Entry& e : m_.entries()) list_->addItem(ui::qt::text(std::string_view(e.name)));
      list_->setCurrentRow(m_.selected());
    }
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
      m_.Select(row);
      update_ok();
    });
    // The clicked row is selected again here rather than taken from the current row, so the choice
    // holds even when no row was current. OK is then pressed only if the model accepts it.
    connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
      m_.Select(list_->row(item));
      update_ok();
      if (m_.CanOk()) press(ui::kOk);
    });
    update_ok();
  }

 protected:
  // An empty optional lets OK close the dialog; the refusal names the list as the control at
  // issue.
  ui::Exchange exchange_ok() override {
    if (m_.CanOk()) return std::nullopt;
    return ui::ExchangeRefusal{{}, kManSetupSelectList};
  }

 private:
  void update_ok() {
    if (QWidget* ok = control(ui::kOk)) ok->setEnabled(m_.CanOk());
  }
  CSetupSelectDialog& m_;
  QListWidget* list_;
};

std::optional<int> show_select(CSetupSelectDialog& d) {
  ManSetupSelectRequest request;
  return ui::show_dialog("CSetupSelectDialog", &d, request);
}

// Runs while the program's statics are initialised, so linking this file is enough to register the
// view. A null model answers Cancel, and the desktop test comes before any widget is made.
const bool kRegistered = [] {
  ui::register_dialog<CSetupSelectDialog, ManSetupSelectRequest>(
      "CSetupSelectDialog", [](CSetupSelectDialog* d, ManSetupSelectRequest&) {
        if (!d) return static_cast<int>(ui::kCancel);
        if (!manager::qt::on_desktop()) return manager::qt::host_answer(kManSetupSelectDialogId, d);
        RegisterWizardTexts();
        SetupSelectView view(*d, QApplication::activeWindow());
        return view.run();
      });
  ManSetSetupSelectShow(&show_select);
  return true;
}();

}  // namespace

}  // namespace setup_wizard::qt

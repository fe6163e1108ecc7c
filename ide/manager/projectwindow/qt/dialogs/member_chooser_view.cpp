// The add-member chooser on the desktop: the UI layer's chooser with the
// member kind and insertion place combos below its file list.
#include <QAbstractButton>
#include <QComboBox>
#include <QSignalBlocker>

#include "common/ui/model/dialog_registry.h"
#include "common/ui/qt/file_chooser.h"
#include "common/ui/qt/text.h"
#include "ide/manager/util/qt/desktop_guard.h"
#include "ide/manager/projectwindow/dialogs/member_chooser.h"
#include "ide/manager/projectwindow/dialogs/dialog_texts.h"

namespace manager::qt {

namespace {

namespace ids = man_member_ids;

// Both combos report the user's choice to the model by index. Each lookup is checked for null, so
// a form without one of them still works.
class MemberChooserView : public ui::qt::FileChooser {
 public:
  MemberChooserView(CManGuiPrjMbr& model, QWidget* parent) : ui::qt::FileChooser(model, parent), m_(model) {
    if (auto* c = get<QComboBox>(ids::kKindCombo))
      connect(c, &QComboBox::activated, this, [this](int i) { m_.OnKindChosen(i); });
    if (auto* c = get<QComboBox>(ids::kPlaceCombo))
      connect(c, &QComboBox::activated, this, [this](int i) { m_.OnPlaceChosen(i); });
  }

 protected:
  void push() override {
    fill(get<QComboBox>(ids::kKindCombo), m_.kinds);
    fill(get<QComboBox>(ids::kPlaceCombo), m_.places);
  }

 private:
  // Redraws a combo from its list state. The index is set after the items, since adding the first
  // item to an empty combo selects it. An index of -1 shows no selection.
  static void fill(QComboBox* c, const ManListState& s) {
    if (!c) return;
    const QSignalBlocker block(c);
    c->clear();
    for (const std::string& item : s.items) c->addItem(ui::qt::text(item));
    c->setCurrentIndex(s.sel);
    c->setEnabled(s.enabled);
  }
  CManGuiPrjMbr& m_;
};

class AddProjectView : public ui::qt::FileChooser {
 public:
  AddProjectView(CManGuiAddExistPrj& model, QWidget* parent) : ui::qt::FileChooser(model, parent), m_(model) {
    namespace pid = man_add_project_ids;
    if (auto* c = get<QComboBox>(pid::kProjectCombo))
      connect(c, &QComboBox::activated, this, [this](int i) { m_.OnProjectChosen(i); });
    // clicked hands over the state after the click. The model may enable or disable the project
    // combo in response, so the form is redrawn at once.
    if (auto* b = get<QAbstractButton>(pid::kDependency))
      connect(b, &QAbstractButton::clicked, this, [this](bool on) {
        m_.OnDependencyClicked(on);
        push();
      });
  }

 protected:
  // For the check box only the enabled state is written. Its mark stays as the user left it, as
  // the model was told of it on the click.
  void push() override {
    namespace pid = man_add_project_ids;
    if (auto* c = get<QComboBox>(pid::kProjectCombo)) {
      const QSignalBlocker block(c);
      c->clear();
      for (const std::string& item : m_.projects.items) c->addItem(ui::qt::text(item));
      c->setCurrentIndex(m_.projects.sel);
      c->setEnabled(m_.projects.enabled);
    }
    if (auto* b = get<QAbstractButton>(pid::kDependency)) b->setEnabled(m_.dependency_check.enabled);
  }

 private:
  CManGuiAddExistPrj& m_;
};

// Runs once at load. The folder picker is registered by hand, as it uses the plain FileChooser and
// has no view class here; the two choosers go through register_view.
const bool kRegistered = [] {
  ManRegisterDialogTexts();
  // The manager's folder picker is the chooser in folder mode.
  ui::register_dialog<ui::FileChooserModel, ui::NoModel>("ManBrowseForFolder",
                                                         [](ui::FileChooserModel* m, ui::NoModel&) {
                                                           // The cast keeps the lambda's return type the same
                                                           // on every path, which deduction requires.
                                                           if (!m) return static_cast<int>(ui::kCancel);
                                                           // Unlike the new sheet, which turns to the host when
                                                           // there is no desktop, the folder picker answers 0
                                                           // itself.
                                                           if (!on_desktop()) return 0;
                                                           ui::qt::FileChooser view(*m, nullptr);
                                                           return view.run();
                                                         });
  register_view<CManGuiAddExistPrj, ManDialogRequest, AddProjectView>("CManGuiAddExistPrj", man_add_project_ids::kTemplate);
  register_view<CManGuiPrjMbr, ManDialogRequest, MemberChooserView>("CManGuiPrjMbr", man_member_ids::kTemplate);
  return true;
}();

}  // namespace

}  // namespace manager::qt

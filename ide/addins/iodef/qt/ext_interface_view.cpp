#include "ide/addins/iodef/qt/ext_interface_view.h"

#include <QAbstractButton>
#include <QMainWindow>
#include <QLineEdit>
#include <QRadioButton>

#include "common/ui/model/dialog_registry.h"
#include "common/ui/qt/text.h"
#include "common/ui/model/template_registry.h"
#include "ide/shared/qt/frame_widgets.h"

namespace iodef::qt {
namespace {

using ui::ControlKind;
using ui::ControlSpec;

inline constexpr ControlSpec kControls[] = {
    {ControlKind::kGroupBox, -1, "&Resource", 7, 4, 218, 28},
    {ControlKind::kRadio, kEnable, "Enable", 16, 15, 60, 12, ui::kGroupStart},
    {ControlKind::kRadio, kDisable, "Disable", 90, 15, 60, 12},
    {ControlKind::kLabel, -1, "&File Name:", 7, 39, 80, 9},
    {ControlKind::kEdit, kNewPath, nullptr, 7, 50, 196, 13},
    {ControlKind::kButton, kBrowse, "&...", 207, 50, 18, 13},
    {ControlKind::kLabel, -1, "&Setup File Name:", 7, 70, 80, 9},
    {ControlKind::kEdit, kRegisteredPath, nullptr, 7, 81, 218, 13, ui::kDisabled},
    {ControlKind::kDefaultButton, 1, "OK", 120, 102, 50, 14},
    {ControlKind::kButton, 2, "CANCEL", 175, 102, 50, 14},
};
inline constexpr ui::DialogSpec kTemplate{kDialogTemplate, 0, "Setup External I/F DLL", nullptr, 9, 232, 122, kControls};
const ui::TemplateRegistration kTemplateRegistered{kTemplate};

}  // namespace

const ui::DialogSpec& dialog_template() { return kTemplate; }

ExtInterfaceView::ExtInterfaceView(CExtInterfaceDlg& model, QWidget* parent)
    : ui::qt::Dialog(kTemplate, parent), model_(model) {
  if (const IoDefModule* m = module_object()) setWindowTitle(ui::qt::text(m->texts().text(kStrCaption)));
  model_.OnInitDialog();
  for (int id : {kEnable, kDisable}) {
    auto* radio = get<QRadioButton>(id);
    if (!radio) continue;
    connect(radio, &QRadioButton::clicked, this, [this, id] {
      pull();
      if (id == kEnable)
        model_.OnEnable();
      else
        model_.OnDisable();
      push();
    });
  }
  push();
}

void ExtInterfaceView::push() {
  if (auto* e = get<QLineEdit>(kRegisteredPath)) e->setText(ui::qt::text(std::string_view(model_.registered_path)));
  if (auto* e = get<QLineEdit>(kNewPath)) {
    e->setText(ui::qt::text(std::string_view(model_.new_path)));
    e->setEnabled(model_.path_controls_enabled);
    e->setMaxLength(259);
  }
  if (QWidget* b = control(kBrowse)) b->setEnabled(model_.path_controls_enabled);
  if (auto* r = get<QRadioButton>(kEnable)) r->setChecked(model_.state == kStateEnabled);
  if (auto* r = get<QRadioButton>(kDisable)) r->setChecked(model_.state == kStateDisabled);
}

void ExtInterfaceView::pull() {
  if (auto* e = get<QLineEdit>(kNewPath)) model_.new_path = ui::qt::to_bytes(e->text());
  if (auto* r = get<QRadioButton>(kEnable); r && r->isChecked()) model_.state = kStateEnabled;
  if (auto* r = get<QRadioButton>(kDisable); r && r->isChecked()) model_.state = kStateDisabled;
}

ui::Exchange ExtInterfaceView::exchange_ok() {
  pull();
  return std::nullopt;
}

bool ExtInterfaceView::press_other(int id) {
  if (id != kBrowse) return false;
  pull();
  if (model_.OnBrowse()) push();
  return false;
}

void install() {
  ui::register_dialog<CExtInterfaceDlg, CExtInterfaceDlg>(kDialogName, [](CExtInterfaceDlg* m, CExtInterfaceDlg&) {
    ExtInterfaceView view(*m, ide::qt::frame_widgets().main);
    return view.run();
  });
}

namespace {
const bool kInstalled = (install(), true);
}  // namespace

}  // namespace iodef::qt

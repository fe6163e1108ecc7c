/*
 * Shows a batch entry's file and lets the user change its parameter. The template is described as
 * data and registered at load, while install_parameter_dialog() registers the function that builds
 * and runs a view for a request. The view fills its controls from the request when constructed and
 * writes the parameter back in exchange_ok().
 */
#include "ide/addins/tbar/qt/parameter_view.h"

#include <QLineEdit>
#include <QMainWindow>

#include "common/ui/model/dialog_registry.h"
#include "common/ui/qt/text.h"
#include "common/ui/model/template_registry.h"
#include "ide/addins/tbar/model/texts.h"
#include "ide/shared/qt/frame_widgets.h"

namespace tbar::qt {
namespace {

using ui::ControlKind;

// Each row ends with left, top, width and height in template units. The edits and Cancel share a
// right edge at 230 (62 + 168, 60 + 170, 180 + 50) inside the template's width of 238.
inline constexpr ui::ControlSpec kControls[] = {
    {ControlKind::kLabel, 12534, "&Batch file:", 7, 9, 53, 9},
    {ControlKind::kEdit, kParameterFile, nullptr, 62, 7, 168, 13, ui::kReadOnly},
    {ControlKind::kLabel, 12530, "&Parameter:", 7, 28, 50, 9},
    {ControlKind::kEdit, kParameterText, nullptr, 60, 26, 170, 13},
    {ControlKind::kDefaultButton, 1, "OK", 125, 48, 50, 14},
    {ControlKind::kButton, 2, "Cancel", 180, 48, 50, 14},
};
inline constexpr ui::DialogSpec kTemplate{kParameterTemplate, 0, "Set the parameter", nullptr, 9, 238, 68, kControls};
const ui::TemplateRegistration kTemplateRegistered{kTemplate, register_template_texts};

}  // namespace

ParameterView::ParameterView(ParameterRequest& request, QWidget* parent)
    : ui::qt::Dialog(kTemplate, parent), request_(request) {
  // The module's own caption replaces the template's title when the module object exists; without
  // it the template's title stands.
  if (const CustomBar* bar = module_object()) setWindowTitle(ui::qt::text(bar->texts().text(kStrParameterCaption)));
  if (auto* e = get<QLineEdit>(kParameterFile)) e->setText(ui::qt::text(std::string_view(request_.file)));
  if (auto* e = get<QLineEdit>(kParameterText)) e->setText(ui::qt::text(std::string_view(request_.parameter)));
}

// Only the parameter is written back, because the file control is read-only. Until this runs the
// caller's request is unchanged.
ui::Exchange ParameterView::exchange_ok() {
  if (auto* e = get<QLineEdit>(kParameterText)) request_.parameter = ui::qt::to_bytes(e->text());
  return std::nullopt;
}

void install_parameter_dialog() {
  register_template_texts();
  // The view keeps a reference to the caller's request, so it lives only for this call. The result
  // of run() becomes the dialog's answer.
  ui::register_dialog<CustomBar, ParameterRequest>(kParameterDialog, [](CustomBar*, ParameterRequest& r) {
    ParameterView view(r, ide::qt::frame_widgets().main);
    return view.run();
  });
}

}  // namespace tbar::qt

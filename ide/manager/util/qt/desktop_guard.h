// The views are part of the module wherever it is loaded; a program
// without a QApplication (hqrun) gets each request answered by the host,
// as without the views.
#pragma once

#include <QApplication>
#include <QComboBox>
#include <QSignalBlocker>

#include <string>

#include "common/ui/model/dialog_registry.h"
#include "common/ui/qt/text.h"
#include "ide/manager/util/list_state.h"

#include "ide/manager/util/host.h"

namespace manager::qt {

inline bool on_desktop() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

inline int host_answer(int template_id, void* model) {
  ManModalRequest request;
  request.template_id = template_id;
  request.data = model;
  return ManGetHost().modal(request);
}

// A drop-down list shown as the model keeps it, without reporting the
// changes back.
inline void show_combo(QComboBox* w, const ManListState& s) {
  const QSignalBlocker block(w);
  w->clear();
  for (const std::string& item : s.items) w->addItem(ui::qt::text(item));
  w->setCurrentIndex(s.sel);
  w->setEnabled(s.enabled);
}

// Registers View as the dialog of class Model: shown on the desktop, the
// host's answer elsewhere, Cancel without a model.
template <class Model, class Request, class View>
void register_view(const std::string& class_name, int template_id) {
  ui::register_dialog<Model, Request>(class_name, [template_id](Model* m, Request&) {
    if (!m) return static_cast<int>(ui::kCancel);
    if (!on_desktop()) return host_answer(template_id, m);
    View view(*m, nullptr);
    return view.run();
  });
}

}  // namespace manager::qt

// The views are part of the module wherever it is loaded; a program
// without a QApplication (hqrun) gets each request answered by the host,
// as without the views.
#pragma once

#include <QApplication>

#include "ide/manager/util/host.h"

namespace manager::qt {

inline bool on_desktop() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

inline int host_answer(int template_id, void* model) {
  ManModalRequest request;
  request.template_id = template_id;
  request.data = model;
  return ManGetHost().modal(request);
}

}  // namespace manager::qt

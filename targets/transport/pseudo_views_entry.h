// The boundary between the transport and the optional Qt views of the
// pseudo-device's dialogs: a shared object of this name in the directory
// of the module that holds the transport, exporting one C function. Asked
// with the interface version both were built for, it answers the views'
// provider, or null when the versions differ or the process runs no
// QApplication. The provider lives as long as the object stays loaded.
#pragma once

#include "targets/transport/pseudo_dialogs.h"

namespace trans {

inline constexpr char kPseudoViewsFile[] = "m513_pseudo_views.so";
inline constexpr char kPseudoViewsEntry[] = "m513_pseudo_views";
// Raised whenever the dialog models or PseudoAnswers change.
inline constexpr int kPseudoViewsInterface = 2;

extern "C" {
using PseudoViewsEntry = PseudoAnswers* (*)(int interface_version);
}

}  // namespace trans

// Registers a dialog that its callers ask for by request: the runner
// makes the model, presets it from the request, runs its view and writes
// the results back on any answer but Cancel.
#pragma once

// Before Qt's headers: the core's records have members Qt's keywords
// would take for its own.
#include "debugger/core/dialogs/dialog_registry.h"

#include <functional>
#include <memory>

#include "common/ui/model/prompts.h"
#include "debugger/windows/dialogs/qt/dialog_view.h"

template <class D>
void DebRegisterRequestDialog(const char* name, std::function<std::unique_ptr<D>(const ide::DialogRequest&)> make) {
  DebRegisterDialog(name, [make = std::move(make)](ide::DialogRequest& r) {
    std::unique_ptr<D> d = make(r);
    DebTakeRequest(*d, r);
    DebDialogView view(*d, DebDialogParent());
    const int answer = view.run();
    if (answer == ui::kCancel) return ide::kAnswerCancel;
    DebGiveRequest(*d, r);
    return ide::kAnswerOk;
  });
}

template <class D>
void DebRegisterRequestDialog(const char* name) {
  DebRegisterRequestDialog<D>(name, [](const ide::DialogRequest&) { return std::make_unique<D>(); });
}

#include "ide/common/editor/uxoed.h"

#include "ide/common/shell/texts.h"

namespace cmn {

namespace {

// The English interface tells what the host and the loader said; the
// Japanese one says it in its own words, the loader's being the system's
// English.
std::string fault_text(const ide::CreatedControl& made) {
  if (!japanese()) return made.error;
  switch (made.fault) {
    case ide::ControlFault::kNotRegistered: return text_with(kStrControlNotRegistered, kEditorProgId);
    case ide::ControlFault::kNotLoaded: return text_with(kStrControlNotLoaded, made.module);
    default: return text_with(kStrControlNotMade, made.module);
  }
}

}  // namespace

bool CUxoEd::Create(QWidget* parent, uxo::DUxoEd2Events* sink, std::string& error) {
  Destroy();
  ide::CreatedControl made = ide::create_control(kEditorProgId, parent, sink);
  if (!made.control) {
    error = fault_text(made);
    return false;
  }
  owned_ = std::move(made.control);
  control_ = &owned_->control();
  return true;
}

void CUxoEd::Destroy() {
  control_ = nullptr;
  owned_.reset();
}

}  // namespace cmn

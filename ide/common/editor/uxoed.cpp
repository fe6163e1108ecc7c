#include "ide/common/editor/uxoed.h"

namespace cmn {

bool CUxoEd::Create(QWidget* parent, uxo::DUxoEd2Events* sink, std::string& error) {
  Destroy();
  ide::CreatedControl made = ide::create_control(kEditorProgId, parent, sink);
  if (!made.control) {
    error = made.error;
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

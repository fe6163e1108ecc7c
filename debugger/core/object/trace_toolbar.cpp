#include "debugger/core/object/trace_toolbar.h"

const TraceStatusBox* CControlToolBar::Box(uint32_t id) const {
  if (id == kAcquisitionBox) return &acquisition_;
  if (id == kBufferBox) return &buffer_;
  return nullptr;
}

int CControlToolBar::SetBoxText(uint32_t id, const std::string& text) {
  TraceStatusBox* box = const_cast<TraceStatusBox*>(Box(id));
  if (!box) return -1;
  box->text = text.substr(0, kBoxTextLength);
  return 0;
}

void CControlToolBar::ClearTexts() {
  acquisition_.text.clear();
  buffer_.text.clear();
}

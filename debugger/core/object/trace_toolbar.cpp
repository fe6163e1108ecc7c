/*
 * Keeps the texts of two status boxes and passes their changes on to the host's bar. The stored
 * text is what a new one is compared with, so an update pass that repeats a text makes no host
 * call.
 */
#include "debugger/core/object/trace_toolbar.h"

#include "ide/shared/host_link.h"

namespace {
// The boxes the host made show what the model holds.
void show(const TraceStatusBox& box) {
  if (ide::HostServicesLink* host = ide::host()) host->set_bar_text(box.id, box.text);
}
}  // namespace

const TraceStatusBox* CControlToolBar::Box(uint32_t id) const {
  if (id == kAcquisitionBox) return &acquisition_;
  if (id == kBufferBox) return &buffer_;
  return nullptr;
}

TraceStatusBox* CControlToolBar::box(uint32_t id) {
  return id == kAcquisitionBox ? &acquisition_ : id == kBufferBox ? &buffer_ : nullptr;
}

int CControlToolBar::SetBoxText(uint32_t id, const std::string& text) {
  TraceStatusBox* box = this->box(id);
  if (!box) return -1;
  std::string cut = text.substr(0, kBoxTextLength);
  // Compared after the cut: a long text whose first 2048 bytes are unchanged counts as no change.
  if (cut == box->text) return 0;
  box->text = std::move(cut);
  show(*box);
  return 0;
}

void CControlToolBar::ClearTexts() {
  for (TraceStatusBox* box : {&acquisition_, &buffer_}) {
    if (box->text.empty()) continue;
    box->text.clear();
    show(*box);
  }
}

#include "debugger/core/interp/message_boxes.h"

#include "debugger/core/bindings/ide_binders.h"
#include "debugger/core/object/messages.h"
#include "ide/shared/host_link.h"

namespace {

inline constexpr uint32_t kTextNotSupported = 8313;

int least_answer(int style) {
  switch (style) {
    case ide::kBoxOk: return ide::kAnswerOk;
    case ide::kBoxYesNo: return ide::kAnswerNo;
    default: return ide::kAnswerCancel;
  }
}

int box(const std::string& text, int style, uint32_t help, bool second_default = false) {
  ide::HostServicesLink* h = ide::host();
  if (!h) return least_answer(style);
  // The host's monitoring would redraw under the box.
  CallUviFrmEnableMonitoring(0);
  const int answer = h->message_box({text, style, help, second_default});
  CallUviFrmEnableMonitoring(1);
  return answer;
}

}  // namespace

int DebMessageBox(const std::string& text, uint32_t help) { return box(text, ide::kBoxOk, help); }
int DebMessageBoxOkCancel(uint32_t id, uint32_t help) { return box(DebMessageText(id, ""), ide::kBoxOkCancel, help); }
int DebMessageBoxOkCancelArg(uint32_t id, const std::string& argument, uint32_t help) {
  return box(DebMessageText(id, argument), ide::kBoxOkCancel, help);
}
int DebMessageBoxOkCancelText(const std::string& text, uint32_t help) { return box(text, ide::kBoxOkCancel, help); }
int DebMessageBoxYesNo(uint32_t id, uint32_t help, int default_no) {
  return box(DebMessageText(id, ""), ide::kBoxYesNo, help, default_no != 0);
}
int DebMessageBoxYesNoText(const std::string& text, uint32_t help, int default_no) {
  return box(text, ide::kBoxYesNo, help, default_no != 0);
}
int DebMessageBoxYesNoArg(uint32_t id, const std::string& argument, uint32_t help) {
  return box(DebMessageText(id, argument), ide::kBoxYesNo, help);
}
int DebMessageBoxYesNoCancel(uint32_t id, uint32_t help) {
  return box(DebMessageText(id, ""), ide::kBoxYesNoCancel, help);
}
int DebMessageBoxYesNoCancelArg(uint32_t id, const std::string& argument, uint32_t help) {
  return box(DebMessageText(id, argument), ide::kBoxYesNoCancel, help);
}
int DebMessageBoxNotSupported(uint32_t help) { return box(DebMessageText(kTextNotSupported, ""), ide::kBoxOk, help); }

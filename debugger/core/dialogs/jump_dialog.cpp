#include "debugger/core/dialogs/jump_dialog.h"

#include <cstdio>

#include "common/ui/model/resources.h"
#include "debugger/core/dialogs/host_dialog.h"
#include "debugger/core/object/command_map.h"
#include "debugger/core/object/core.h"
#include "debugger/core/object/messages.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/registers/register_derived.h"
#include "debugger/engine/source/line_lookup.h"
#include "ide/shared/host_link.h"

namespace {

inline constexpr int kCommandTrace = 35440, kCommandMultiTrace = 35462, kCommandCoverage = 35466,
                     kCommandRealtimeMemory = 35492;
inline constexpr uint32_t kRegisterPc = 16390;
inline constexpr uint32_t kAddressMask = 0xFFFFFF;
inline constexpr int32_t kDocLine = 3, kDocAddress = 4, kDocFrame = 5, kDocBlock = 28;
inline constexpr int32_t kRequestAddress = 3, kRequestLine = 4, kRequestFrame = 5, kRequestBlock = 27;
inline constexpr uint32_t kErrNoLine = 19, kErrBadAddress = 13, kErrBadFrame = 25;

CDebWindowList* window_list() {
  CDebCore* core = DebGetCore();
  return core ? &core->window_list() : nullptr;
}

// The window code of the combo entry a window kind starts on.
int window_code_of(int kind) {
  switch (kind) {
    case kKindAssembly: return CJumpDlg::kDisassembly;
    case kKindMemory: return CJumpDlg::kMemory;
    case kKindCoverage: return CJumpDlg::kCoverage;
    case kKindRealtimeMemory: return CJumpDlg::kRealtimeMemory;
    default: return CJumpDlg::kSource;
  }
}

int kind_of_window_code(int code) {
  switch (code) {
    case CJumpDlg::kSource: return kKindSource;
    case CJumpDlg::kDisassembly: return kKindAssembly;
    case CJumpDlg::kMemory: return kKindMemory;
    case CJumpDlg::kCoverage: return kKindCoverage;
    case CJumpDlg::kRealtimeMemory: return kKindRealtimeMemory;
    default: return -1;
  }
}

int format_for_kind(int kind, bool have_line) {
  if (is_source_kind(kind)) return CJumpDlg::kLine;
  if (kind == kKindAssembly || kind == kKindMemory) return CJumpDlg::kAddress;
  if (kind == kKindTrace || kind == kKindMultiTrace) return CJumpDlg::kFrame;
  return have_line ? CJumpDlg::kLine : CJumpDlg::kAddress;
}

}  // namespace

CJumpDlg::CJumpDlg(int format, int kind) : requested_format(format), window_kind(kind) {
  command_enabled = [](int id) { return DebIsCommandEnabled(id) != 0; };
  entry = DebValue::InitInt(0, 0);
}

int CJumpDlg::format() const {
  if (format_index < 0 || format_index >= static_cast<int>(formats.size())) return kLine;
  return formats[static_cast<size_t>(format_index)].code;
}

void CJumpDlg::OnInitDialog() {
  using ui::in_language;
  formats = {{8068, in_language("Line number", "行番号"), kLine}, {8070, in_language("Address", "ｱﾄﾞﾚｽ"), kAddress}};
  if (command_enabled(kCommandTrace)) formats.push_back({8072, in_language("Frame", "ﾌﾚｰﾑ"), kFrame});
  if (command_enabled(kCommandMultiTrace)) formats.push_back({8074, in_language("Block", "ﾌﾞﾛｯｸ"), kBlock});
  windows = {{8128, in_language("Source", "ｿｰｽ"), kSource},
             {8106, in_language("Disassembly", "逆ｱｾﾝﾌﾞﾙ"), kDisassembly},
             {8110, in_language("Memory", "ﾒﾓﾘ"), kMemory}};
  if (command_enabled(kCommandCoverage)) windows.push_back({8124, in_language("Coverage", "ｶﾊﾞﾚｯｼﾞ"), kCoverage});
  if (command_enabled(kCommandRealtimeMemory))
    windows.push_back({8162, in_language("Real-time Memory", "ﾘｱﾙﾀｲﾑﾒﾓﾘ"), kRealtimeMemory});

  CDebWindowList* list = window_list();
  const int active = list ? list->GetActiveKind() : -1;
  if (window_kind == -1) window_kind = active;
  has_target = active != -1 && active == window_kind;
  bool have_line = false, have_address = false;
  if (has_target) {
    auto ask = [&](int32_t code, int32_t& out) {
      DebWindowQuery q;
      q.code = code;
      q.document = 1;
      q.name = list->GetActiveSourceName();
      CDebWindowKind* k = list->Kind(window_kind);
      if (!k || k->Query(q) != 1) return false;
      out = q.value;
      if (code == kDocAddress) out = static_cast<int32_t>(q.address);
      if (code == kDocLine && !q.text.empty()) file = q.text;
      return true;
    };
    int32_t v = 0;
    if (ask(kDocLine, v)) line = static_cast<uint32_t>(v), have_line = true;
    if (ask(kDocAddress, v)) address.address = static_cast<uint32_t>(v) & kAddressMask, have_address = true;
    if (ask(kDocFrame, v)) frame = v;
    if (ask(kDocBlock, v)) block = v;
  }
  if (!have_line || !have_address) {
    deb_addr pc{};
    if (reg_get_addr(kRegisterPc, &pc) != 0) {
      err_clear();
      if (!have_address) address = {};
    } else {
      if (!have_address) address = pc;
      SourcePosition at{};
      if (!have_line && addr_line_info(&at, pc.address, 1) == 1) {
        line = at.line;
        file = at.file ? at.file : "";
        have_line = true;
      }
    }
  }
  int fmt = requested_format >= kLine && requested_format <= kBlock ? requested_format
                                                                     : format_for_kind(window_kind, have_line);
  format_index = 0;
  for (size_t i = 0; i < formats.size(); ++i)
    if (formats[i].code == fmt) format_index = static_cast<int>(i);
  const int code = window_code_of(window_kind);
  window_index = 0;
  for (size_t i = 0; i < windows.size(); ++i)
    if (windows[i].code == code) window_index = static_cast<int>(i);
  show(format());
}

void CJumpDlg::show(int fmt) {
  char text[32];
  entry.SetSigned(fmt == kFrame || fmt == kBlock);
  entry.radix = fmt == kAddress ? 16 : 10;
  switch (fmt) {
    case kAddress: std::snprintf(text, sizeof text, "%06lX", static_cast<unsigned long>(address.address)); break;
    case kFrame: std::snprintf(text, sizeof text, "%d", frame); break;
    case kBlock: std::snprintf(text, sizeof text, "%d", block); break;
    default: std::snprintf(text, sizeof text, "%u", line); break;
  }
  controls.text[kEntry] = text;
  focus = kEntry;
  if (fmt == kAddress) controls.disabled.erase(kWindowCombo), controls.disabled.erase(kWindowLabel);
  else controls.disabled.insert({kWindowCombo, kWindowLabel});
}

void CJumpDlg::store(int fmt) {
  const uint32_t low = entry.GetAsI64().low;
  switch (fmt) {
    case kAddress: address.address = low & kAddressMask; break;
    case kFrame: frame = static_cast<int32_t>(low); break;
    case kBlock: block = static_cast<int32_t>(low); break;
    default: line = low; break;
  }
}

void CJumpDlg::OnFormatChange(int index) {
  // What was typed stays with the format it was typed in, when it reads.
  CDataExchange dx(controls, true);
  if (DDX_DebValue(dx, kEntry, entry)) store(format());
  format_index = index;
  show(format());
}

int CJumpDlg::send(int fmt) {
  CDebWindowList* list = window_list();
  if (!list) return 0;
  request = {};
  if (fmt == kAddress) {
    request.kind = kRequestAddress;
    request.value = static_cast<int32_t>(address.address);
    const int code = windows.empty() ? kSource : windows[static_cast<size_t>(window_index)].code;
    const int kind = kind_of_window_code(code);
    if (kind == -1) return has_target ? list->RequestKind(window_kind, request) : 0;
    if (kind == kKindSource) return list->RequestKind(kind, request);
    // The window chosen comes to the front at the address, opened there
    // when none of its kind is.
    return list->ShowKindAt(kind, address.address);
  }
  request.kind = fmt == kFrame ? kRequestFrame : fmt == kBlock ? kRequestBlock : kRequestLine;
  request.value = fmt == kFrame ? frame : fmt == kBlock ? block : static_cast<int32_t>(line);
  if (fmt == kLine) request.text = file;
  if (window_kind == kKindAssembly || window_kind == kKindMemory || window_kind == kKindTrace || has_target)
    return list->RequestKind(window_kind, request);
  return 0;
}

int CJumpDlg::OnOK() {
  CDataExchange dx(controls, true);
  if (!DDX_DebValue(dx, kEntry, entry)) {
    focus = dx.focus();
    return 0;
  }
  const int fmt = format();
  store(fmt);
  if (send(fmt)) return 1;
  // The fallback: lines and addresses in a source window, frames and
  // blocks in the trace window.
  CDebWindowList* list = window_list();
  const int fallback = fmt == kLine || fmt == kAddress ? kKindSource : kKindTrace;
  if (list && list->RequestKind(fallback, request)) return 1;
  err_push(fmt == kLine ? kErrNoLine : fmt == kAddress ? kErrBadAddress : kErrBadFrame);
  DebShowPendingMessages();
  focus = kEntry;
  return 0;
}

int CJumpDlg::DoModal() {
  return DebRunHostDialog(
      *this, kName, [this] { OnInitDialog(); },
      [this](ide::DialogRequest& d) {
        d.texts = {controls.text[kEntry]};
        d.values = {format_index, window_index};
      },
      [this](const ide::DialogRequest& d, int answer) {
        if (answer != ide::kAnswerOk) return true;
        // The host hands back the format and window left selected and the
        // text typed in that format.
        if (d.values.size() >= 2) {
          if (d.values[0] >= 0 && d.values[0] < static_cast<int>(formats.size()) && d.values[0] != format_index)
            OnFormatChange(d.values[0]);
          if (d.values[1] >= 0 && d.values[1] < static_cast<int>(windows.size())) window_index = d.values[1];
        }
        if (!d.texts.empty()) controls.text[kEntry] = d.texts[0];
        return OnOK() != 0;
      });
}

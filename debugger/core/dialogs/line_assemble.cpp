#include "debugger/core/dialogs/line_assemble.h"

#include <cstdio>
#include <cstring>

#include "common/ui/model/resources.h"
#include "debugger/core/object/core.h"
#include "debugger/core/object/messages.h"
#include "debugger/engine/command/expand.h"
#include "debugger/engine/decoder/decoder.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/memory/memory_access.h"
#include "debugger/engine/registers/register_derived.h"
#include "debugger/engine/runhooks/run_hooks.h"

namespace {

// The template's text of the code label.
const char* code_prefix_text() { return ui::in_language("Code data:", "ｺｰﾄﾞﾃﾞｰﾀ:"); }
inline constexpr uint32_t kRegisterPc = 16390;
inline constexpr int kUnitByte = 1;
inline constexpr size_t kLineRoom = 2049;

bool same_address(const deb_addr& a, const deb_addr& b) {
  return a.address == b.address && a.is_bit_address == b.is_bit_address && a.bit_offset == b.bit_offset;
}

void refresh_windows() {
  if (CDebCore* core = DebGetCore()) core->window_list().RefreshAll(0);
}

}  // namespace

CLineAsmDlg::CLineAsmDlg() {
  mnemonic.required = 1;
  mnemonic.max_length = static_cast<int>(CDataExchange::kFieldLength);
}

bool CLineAsmDlg::exchange(bool save) {
  CDataExchange dx(controls, save);
  DDX_DebAddress(dx, kAddressEdit, address) && DDX_DebRequiredText(dx, kMnemonicEdit, mnemonic);
  if (dx.failed()) focus = dx.focus();
  return !dx.failed();
}

void CLineAsmDlg::set_code_label(bool with_bytes) {
  std::string label = code_prefix;
  if (with_bytes)
    for (uint16_t i = 0; i < code_length && i < kCodeRoom; ++i) {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%02X", code[i]);
      label += hex;
    }
  controls.text[kCodeLabel] = label;
}

void CLineAsmDlg::OnInitDialog() {
  open = 1;
  code_prefix = code_prefix_text();
  deb_addr start{};
  DebWindowQuery selection;
  CDebCore* core = DebGetCore();
  if (use_given_address == 1) {
    start = given_address;
  } else if (core && core->window_list().GetActiveSelection(selection) == kSelectionAddress) {
    start.address = selection.address;
  } else if (reg_get_addr(kRegisterPc, &start) != 0) {
    DebShowPendingMessages();
    start = {};
  }
  ShowCode(start, true);
}

int CLineAsmDlg::ShowCode(const deb_addr& at, bool read) {
  bool error = false, decoded = false;
  if (read) {
    uint8_t bytes[kCodeRoom] = {};
    uint16_t n = mem_read(&at, kUnitByte, kCodeRoom, bytes);
    // The target refuses a read that crosses the end of an area as a
    // whole; byte by byte it gives what lies before the end.
    for (deb_addr next = at; n < kCodeRoom; ++n) {
      next.address = at.address + n;
      if (mem_read(&next, kUnitByte, 1, bytes + n) != 1) break;
    }
    // A short read is an error only until an instruction decodes from what
    // was read: the end of a memory area may hold one.
    error = n < kCodeRoom;
    char text[kLineRoom] = {};
    int32_t length = 0;
    if (n > 0 && dasm_decode(&at, bytes, n, text, static_cast<int>(sizeof text), &length) == 0) {
      decoded = true;
      mnemonic.text = text;
      std::memcpy(code, bytes, sizeof code);
      code_length = static_cast<uint16_t>(length);
      if (error) err_clear();
      error = false;
    } else {
      error = true;
    }
  }
  if (error) {
    DebShowPendingMessages();
    mnemonic.text.clear();
    code_length = 0;
  }
  shown_ = at;
  address.address() = at;
  address.SetEmpty(0);
  exchange(false);
  set_code_label(decoded);
  if (!read) set_code_label(code_length > 0);
  focus = kMnemonicEdit;
  return error ? 0 : 1;
}

void CLineAsmDlg::OnUpdate() {
  const deb_addr shown = shown_;
  if (!exchange(true)) return;
  const deb_addr entered = address.address();
  int failing = 0;
  deb_addr next = entered;
  if (same_address(entered, shown)) {
    char line[kLineRoom] = {};
    std::strncpy(line, mnemonic.text.c_str(), kLineRoom - 1);
    uint8_t bytes[kCodeRoom] = {};
    int length = 0;
    if (cmd_expand_first_word(line) < 0 || asm_line_checked(line, &entered, bytes, &length) != 0) {
      failing = kMnemonicEdit;
    } else {
      const bool same = length == code_length && std::memcmp(bytes, code, static_cast<size_t>(length)) == 0;
      const uint16_t want = static_cast<uint16_t>(length);
      if (same || mem_write(&entered, kUnitByte, want, bytes) == want)
        next.address = entered.address + static_cast<uint32_t>(length);
      else
        failing = kAddressEdit;
    }
  }
  if (failing) {
    DebShowPendingMessages();
    focus = failing;
  } else {
    ShowCode(next, true);
  }
  refresh_windows();
}

void CLineAsmDlg::OnMnemonicFocus() {
  CDataExchange dx(controls, true);
  if (!DDX_DebAddress(dx, kAddressEdit, address)) return;
  if (!same_address(address.address(), shown_)) ShowCode(address.address(), true);
}

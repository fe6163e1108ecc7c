// The line assembler's dialog: it shows the instruction at an address as
// a mnemonic line and its code bytes, assembles the line the user types
// there, writes the code when it differs and moves on to the next
// instruction, so that repeated updates patch one instruction after the
// other. Modeless: the view shows the fields and hands its clicks and the
// mnemonic field's focus to the model.
#pragma once

#include <cstdint>
#include <string>

#include "debugger/core/dialogs/data_exchange.h"
#include "debugger/core/state/values.h"
#include "targets/iface/records.h"

class CLineAsmDlg {
 public:
  static constexpr char kName[] = "CLineAsmDlg";
  static constexpr int kTemplate = 2120;
  static constexpr int kAddressEdit = 2651, kMnemonicEdit = 2653, kCodeLabel = 2654, kUpdate = 2655;
  static constexpr int kCodeRoom = 7;

  CLineAsmDlg();

  void OnInitDialog();
  // Button 2655.
  void OnUpdate();
  // The focus entering the mnemonic field.
  void OnMnemonicFocus();
  void OnClose() { open = 0; }

  // Reads memory at the address (with read) and shows its instruction;
  // 1 without an error.
  int ShowCode(const deb_addr& address, bool read);

  int open = 0;
  int use_given_address = 0;
  deb_addr given_address{};
  DialogControls controls;  // the edits' texts as the view shows them
  int focus = 0;            // the field with the focus, its text selected
  CDebValueBuffer mnemonic;
  DebValue address;
  std::string code_prefix;
  uint8_t code[kCodeRoom] = {};
  uint16_t code_length = 0;

 private:
  bool exchange(bool save);
  void set_code_label(bool with_bytes);
  deb_addr shown_{};
};

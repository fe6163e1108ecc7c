// The jump dialog: moves a debug window to a source line, an address, a
// trace frame or a multi-trace block the user types. It starts from what
// the active window shows, keeps what was typed in each format while the
// user switches between them, and hands the position to the window of its
// kind, or of the window chosen for an address, with a fallback window
// before it gives up with the format's message.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "debugger/core/dialogs/data_exchange.h"
#include "debugger/core/state/values.h"
#include "debugger/core/windows/window_kind.h"
#include "targets/iface/records.h"

class CJumpDlg {
 public:
  static constexpr char kName[] = "CJumpDlg";
  static constexpr int kTemplate = 2021;
  static constexpr int kWindowLabel = 2564, kWindowCombo = 2565, kFormatCombo = 2567, kEntry = 2569;
  enum Format { kChoose = -1, kLine = 0, kAddress = 1, kFrame = 2, kBlock = 3 };
  enum WindowCode { kSource = 0, kDisassembly = 1, kMemory = 2, kCoverage = 3, kRealtimeMemory = 4 };

  struct Entry {
    uint32_t string_id;
    std::string text;
    int code;  // the format or the window code the entry stands for
  };

  CJumpDlg(int format = kChoose, int window_kind = -1);

  void OnInitDialog();
  // The format combo's selection moved to index.
  void OnFormatChange(int index);
  // 1 when a window took the position (the dialog closes); 0 with the
  // message shown (it stays open).
  int OnOK();
  int DoModal();

  // The format the selected entry stands for.
  int format() const;
  bool window_combo_enabled() const { return format() == kAddress; }

  std::vector<Entry> formats, windows;
  int format_index = -1, window_index = 0;
  int requested_format, window_kind;
  bool has_target = false;  // the active window is of the dialog's kind
  uint32_t line = 1;
  int32_t frame = 0, block = 1;
  deb_addr address{};
  std::string file;
  DebValue entry;
  DialogControls controls;
  int focus = 0;
  DebWindowRequest request;
  // Whether a menu command is enabled; the command map's by default.
  std::function<bool(int)> command_enabled;

 private:
  void show(int fmt);
  void store(int fmt);
  int send(int fmt);
};

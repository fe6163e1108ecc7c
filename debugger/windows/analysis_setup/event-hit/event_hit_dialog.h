// The event hit window: every user of the emulator's event slots that can
// be hit (data-watch trace triggers, sequencer events, trace triggers),
// each row marked with a coloured image when the emulator reports its slot
// hit. A row hit again and again cycles through the colours. While the
// target runs the marks are worked out on the execution thread and reach
// the window on the GUI thread.
#pragma once

#include <mutex>
#include <vector>

#include "debugger/core/dialogs/dialog_set.h"
#include "debugger/engine/stop/stop_status.h"
#include "debugger/windows/dialogs/base/dialog_model.h"

inline constexpr int kTemplateEventHit = 2325;

struct EvtHitItem {
  int row = 0;
  int group = 0;  // 0 data-watch, 1 sequence, 2 trigger
  int kind = 0;   // 1 code, 2 data
  deb_addr address{};
  int detail = 0;  // a sequence row's level (-1 none), a trigger's kind
};

// The images of the rows: eight balls, the empty image, a square.
enum EvtHitImage { kImageGrey, kImageRed, kImageYellow, kImageDarkGreen, kImageCyan, kImageBlue, kImagePurple,
                   kImageMagenta, kImageEmpty, kImageSquare, kImageCount };

// The status words the marks are read from: the slots hit (bit s-1 for
// slot s, in either word) and the sequencer levels reached (bit 0 level 1).
inline constexpr int kStopHitWordA = 16, kStopHitWordB = 17;

class CEvtHitInfoDlg : public ModelessDialog, public DebModalDialog {
 public:
  static constexpr char kName[] = "CEvtHitInfoDlg";
  static constexpr int kList = 5089, kClose = 2;
  enum Column { kImageColumn, kFunction, kAddress, kSymbol };
  CEvtHitInfoDlg();
  const ui::DialogSpec& Template() const override;
  void OnInitDialog() override;
  void OnCancel() override { Close(); }
  void OnDestroy() override { Close(); }
  // A person may make the window larger: the list grows with it, Close
  // stays in its lower right corner.
  std::vector<ControlAnchor> Anchors() const override {
    return {DebGrowsWithDialog(kList), DebMovesWithCorner(kClose)};
  }

  void Close();
  // The rows again from the engine, then their marks.
  void Rebuild();
  void FillList();
  // Each row's image after the status given: the row's image, advanced
  // for a row hit. Touches only the hit state; the caller puts the
  // images into the list (ApplyImages) on the GUI thread.
  std::vector<int> HitImages(const stop_status& cause);
  void ApplyImages(const std::vector<int>& images);
  void UpdateHitMarks();
  // The colour a view draws an image with (COLORREF).
  static uint32_t ImageColour(int image);

  CReportListCtrl list;
  std::vector<EvtHitItem> items;
  std::vector<int> images;  // of each row

 private:
  std::mutex state_lock_;
};

// The window's hooks in the core, and the model of the session's set.
void DebRegisterEventHitWindow();

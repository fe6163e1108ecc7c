// The trace delays after a trigger hit: one count of frames for the single
// trace; for the multi trace the block size, the frames after the
// trace-end trigger and the blocks after the multi-trace-end trigger, whose
// ranges follow the block size.
#pragma once

#include <cstdint>

#include "debugger/core/state/values.h"
#include "debugger/windows/dialogs/base/debug_sheet.h"

inline constexpr int kTemplateTrcKIVEDlyPage = 2328, kTemplateTrcKIVEMltDlyPage = 2330;

struct TrcBlockSize {
  int code, string_id, frames, blocks;
  const char* frame_range;
  const char* block_range;
};
inline constexpr TrcBlockSize kTrcBlockSizes[] = {
    {0, 9368, 128, 512, "<   1 -  127>", "<   0 -  511>"},
    {1, 9369, 256, 256, "<   1 -  255>", "<   0 -  255>"},
    {2, 9370, 512, 128, "<   1 -  511>", "<   0 -  127>"},
    {3, 9371, 1024, 64, "<   1 - 1023>", "<   0 -    63>"},
};
// The row of a code; any other code is the first.
const TrcBlockSize& TrcBlockSizeOf(int code);

// The block-size code last shown or chosen on the multi-trace delay page,
// kept for the module: the sheet's OK sends it when a change is pending.
void trc_page_get_block_code(int32_t* code);
void trc_page_set_block_code(int32_t code);

class CAnlTrcKIVEDlyPage : public DebPropertyPage {
 public:
  static constexpr int kDelay = 4412, kRange = 4416;
  CAnlTrcKIVEDlyPage();
  bool OnInitDialog() override;
  bool OnApply() override;
  bool Exchange(bool save);
  DebValue delay;
};

class CAnlTrcKIVEMltDlyPage : public DebPropertyPage {
 public:
  static constexpr int kBlockDelay = 4412, kFrameDelay = 4255, kFrameRange = 4257, kBlockRange = 4416,
                       kBlockSize = 4263, kBlocks = 4266;
  CAnlTrcKIVEMltDlyPage();
  bool OnInitDialog() override;
  bool OnApply() override;
  bool OnKillActive() override;
  void OnSelChange(int id) override;
  bool Exchange(bool save);
  // The delays inside the ranges of the module's block size; error 6
  // printed when not.
  bool InRange();

  DebValue block_delay, frame_delay;
  int block_code = 0;
  CHistoryComboBox sizes;

 private:
  void ShowRanges();
};

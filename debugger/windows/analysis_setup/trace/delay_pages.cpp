/*
 * Shows and sets how long tracing goes on after a trigger, on one page for the single trace and
 * another for the multi trace. The multi-trace page checks its two delays against the row of
 * kTrcBlockSizes that belongs to the block size. That code is kept twice, in the page's block_code
 * and in a module variable, and the range checks use the module variable. A new block size is
 * marked as pending and must reach the engine before the delays do.
 */
#include "debugger/windows/analysis_setup/trace/delay_pages.h"

#include <algorithm>
#include <cstdio>

#include "debugger/engine/analysis/trace_settings.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/exec/exec_control.h"
#include "debugger/engine/trace/trace_access.h"
#include "debugger/windows/analysis_setup/trace/trace_common.h"
#include "debugger/windows/analysis_setup/trace/trace_text.h"
#include "debugger/windows/dialogs/base/dialog_text.h"

using namespace trcset;

namespace {

// Limits of the entry fields themselves. Those of the multi trace are wide enough for all block
// sizes; the limits of the chosen size are tested separately in InRange and OnApply.
inline constexpr int32_t kSingleMax = 65534, kFramesMax = 1023, kBlocksMax = 512;
inline constexpr char kSingleRange[] = "<     0 - 65534>";

// Outlives the page. It changes when the page reads the engine's size successfully and when the
// user picks another one.
int32_t g_block_code = 0;

// A decimal value that is range-checked from low to high, both inclusive.
DebValue ranged(uint32_t initial, uint32_t low, uint32_t high) {
  DebValue v = DebValue::InitInt(initial, 0);
  v.radix = 10;
  v.range_check = 1;
  v.range_min = low;
  v.range_max = high;
  return v;
}

// The cast is signed, so a value from 0x80000000 up turns negative; the callers therefore test the
// lower bound too.
int32_t low_word(const DebValue& v) { return static_cast<int32_t>(v.GetInt()); }

}  // namespace

const TrcBlockSize& TrcBlockSizeOf(int code) {
  for (const TrcBlockSize& b : kTrcBlockSizes)
    if (b.code == code) return b;
  return kTrcBlockSizes[0];
}

void trc_page_get_block_code(int32_t* code) { *code = g_block_code; }
void trc_page_set_block_code(int32_t code) { g_block_code = code; }

CAnlTrcKIVEDlyPage::CAnlTrcKIVEDlyPage() : DebPropertyPage(kTemplateTrcKIVEDlyPage), delay(ranged(0, 0, kSingleMax)) {
  DebRegisterTraceTexts();
}

bool CAnlTrcKIVEDlyPage::Exchange(bool save) {
  CDataExchange dx(Controls(), save);
  DDX_DebValue(dx, kDelay, delay);
  if (!save) dx.Write(kRange, kSingleRange);
  if (dx.failed()) FocusOn(dx.focus());
  return !dx.failed();
}

bool CAnlTrcKIVEDlyPage::OnInitDialog() {
  int n = 0;
  // A failed read is printed, but the page still opens.
  if (trc_get_delay(0, &n) != 0) output();
  delay.SetInt(static_cast<uint32_t>(n));
  Exchange(false);
  return true;
}

bool CAnlTrcKIVEDlyPage::OnApply() {
  if (!Exchange(true)) return false;
  const int32_t v = low_word(delay);
  // 65534 is the largest delay accepted, matching the range text; 65535 is refused here before
  // anything is sent.
  if (v < 0 || v >= 0xFFFF) {
    err_push(kErrParameter);
    output();
    return false;
  }
  // An engine error is printed and does not stop the rest of the Apply.
  if (trc_set_delay(0, v) != 0) output();
  return DebPropertyPage::OnApply();
}

// ---- The multi trace ----

CAnlTrcKIVEMltDlyPage::CAnlTrcKIVEMltDlyPage()
    : DebPropertyPage(kTemplateTrcKIVEMltDlyPage), block_delay(ranged(0, 0, kBlocksMax)),
      frame_delay(ranged(1, 1, kFramesMax)) {
  DebRegisterTraceTexts();
  BindCombo(kBlockSize, sizes);
}

bool CAnlTrcKIVEMltDlyPage::Exchange(bool save) {
  CDataExchange dx(Controls(), save);
  DDX_DebValue(dx, kFrameDelay, frame_delay);
  DDX_DebValue(dx, kBlockDelay, block_delay);
  if (save) block_code = sizes.GetCurSel();
  else sizes.SetCurSel(block_code);
  if (dx.failed()) FocusOn(dx.focus());
  return !dx.failed();
}

// Follows block_code, so that has to be set first. Code 2, for example, shows 128 blocks, frames 1
// to 511 and blocks 0 to 127.
void CAnlTrcKIVEMltDlyPage::ShowRanges() {
  const TrcBlockSize& b = TrcBlockSizeOf(block_code);
  DialogControls& c = Controls();
  char text[64];
  std::snprintf(text, sizeof text, "%d    %s", b.blocks, DebDialogText(9372).c_str());
  c.text[kBlocks] = text;
  c.text[kFrameRange] = b.frame_range;
  c.text[kBlockRange] = b.block_range;
}

bool CAnlTrcKIVEMltDlyPage::OnInitDialog() {
  int n = 0;
  if (trc_get_delay(1, &n) != 0) output();
  block_delay.SetInt(static_cast<uint32_t>(n));
  frame_delay.SetInt(static_cast<uint32_t>(trc_get_delay2()));
  uint32_t code = 0;
  if (trc_get_multi_size(&code) == 0) {
    // Page and module variable are set together, so that ranges shown and ranges checked agree. If
    // the size cannot be read, both keep their former values.
    block_code = static_cast<int>(code);
    trc_page_set_block_code(block_code);
  } else {
    output();
  }
  sizes.ResetContent();
  for (const TrcBlockSize& b : kTrcBlockSizes) sizes.AddString(DebDialogText(b.string_id));
  ShowRanges();
  // The block size is not changed during a run.
  if (exec_is_running()) Controls().enable(kBlockSize, false);
  Exchange(false);
  return true;
}

void CAnlTrcKIVEMltDlyPage::OnSelChange(int id) {
  if (id != kBlockSize) return;
  // The delays go back to their smallest values because the old ones may not fit: 600 frames are
  // valid with 1024 frames per block, but not with 128.
  if (Exchange(true)) {
    ShowRanges();
    frame_delay.SetInt(1);
    block_delay.SetInt(0);
  }
  trc_page_set_block_code(block_code);
  // The engine is not told yet; the mark makes OnApply send the size.
  trc_size_pending_set(1);
  Exchange(false);
}

bool CAnlTrcKIVEMltDlyPage::InRange() {
  int32_t code = 0;
  trc_page_get_block_code(&code);
  const TrcBlockSize& b = TrcBlockSizeOf(code);
  // Both upper limits are one below the table's figures: code 1 has 256 frames and 256 blocks, so
  // frames run from 1 to 255 and blocks from 0 to 255.
  const int32_t v = low_word(frame_delay), w = low_word(block_delay);
  if (v >= 1 && v <= b.frames - 1 && w >= 0 && w <= b.blocks - 1) return true;
  err_push(kErrParameter);
  output();
  return false;
}

// The page cannot be left with a delay outside the chosen size. The range is tested after the
// exchange has succeeded, as it reads the members.
bool CAnlTrcKIVEMltDlyPage::OnKillActive() { return Exchange(true) && InRange(); }

bool CAnlTrcKIVEMltDlyPage::OnApply() {
  if (!Exchange(true)) return false;
  // The size goes first, since the delays below are meant for it. The mark is cleared after
  // success alone, so a refused size is tried again on the next Apply. No selection counts as code
  // 0.
  if (trc_size_pending_get()) {
    if (trc_set_multi_size(static_cast<uint32_t>(std::max(block_code, 0))) != 0) {
      output();
      return false;
    }
    trc_size_pending_set(0);
  }
  int32_t code = 0;
  trc_page_get_block_code(&code);
  const TrcBlockSize& b = TrcBlockSizeOf(code);
  const int32_t v = low_word(frame_delay), w = low_word(block_delay);
  // Prints the parameter error and gives the false that OnApply returns.
  const auto refuse = [] {
    err_push(kErrParameter);
    output();
    return false;
  };
  // The frame delay first: a refused one sends nothing more, a refused
  // block delay leaves the frame delay sent.
  if (v < 1 || v > b.frames - 1) return refuse();
  if (trc_set_delay2(v) != 0) output();
  if (w < 0 || w > b.blocks - 1) return refuse();
  if (trc_set_delay(1, w) != 0) output();
  return DebPropertyPage::OnApply();
}

// The colours of the debug windows: one row per colour, a swatch and its
// name; Change picks the selected row's colour, OK stores every row where
// it is kept and redraws the windows of the kinds that changed. The rows
// of the real-time memory window are offered on model 328 only.
#pragma once

#include <array>
#include <cstdint>

#include "debugger/windows/dialogs/base/dialog_model.h"

inline constexpr char kColourDialogName[] = "CSetupColorDlg";
inline constexpr int kTemplateColourDialog = 2252;

// Where a row's colour is kept.
enum class ColourHome : uint8_t { kSetupWord, kKindSlot, kEnvironment };

struct ColourRowSpec {
  int string_id;
  int32_t kind;
  int slot;  // 0 text, 1 background; a kept word's index for the others
  ColourHome home;
};

inline constexpr size_t kColourRows = 51, kColourRowsWithoutRealtime = 47;

class CSetupColorDlg : public DebModalDialog {
 public:
  static constexpr int kList = 3539, kChange = 3540;
  CSetupColorDlg();
  const ui::DialogSpec& Template() const override;
  void OnInitDialog() override;
  bool OnOK() override;
  void OnCommand(int id) override;
  void OnDoubleClick(int id, int row) override;
  // The rows offered now (47, or 51 on model 328).
  size_t used() const { return used_; }
  const DebColorRow& row(size_t n) const { return rows_[n]; }
  // The kinds OK redrew, in the order it redrew them.
  const std::vector<int32_t>& redrawn() const { return redrawn_; }
  CDebColorListBox list;

 private:
  uint32_t read(size_t n) const;
  // Stores row n where it is kept; the kind whose windows want a redraw
  // afterwards, or -1 when it redrew them itself.
  int32_t store(size_t n);
  std::array<DebColorRow, kColourRows> rows_{};
  size_t used_ = 0;
  std::vector<int32_t> redrawn_;
};

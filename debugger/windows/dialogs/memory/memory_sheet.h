// The memory-operation sheet: fill a range with a pattern, copy a range,
// and, on the emulators that have emulation memory, copy user memory into
// it and verify it against user memory. Each page is added while its
// command is allowed; OK runs the operation of the page on view (the
// others answer yes without acting), a page that refuses keeps the sheet
// open. The engine does the block-wise work and shows the progress box.
#pragma once

#include <memory>

#include "debugger/core/state/values.h"
#include "debugger/windows/dialogs/base/debug_sheet.h"
#include "ide/shared/host_link.h"

inline constexpr int kTemplateFillPage = 2179, kTemplateCopyPage = 2180, kTemplateEmlCopyPage = 2181,
                     kTemplateEmlVerifyPage = 2182;
inline constexpr int kCaptionMemorySheet = 8134;
// The commands the pages go by.
inline constexpr int kCommandFillPage = 35431, kCommandCopyPage = 35432, kCommandEmlCopyPage = 35433,
                     kCommandEmlVerifyPage = 35434;

class CViewMemFillPage : public DebPropertyPage {
 public:
  static constexpr int kStart = 3101, kEnd = 3103, kKindCombo = 3105, kValues = 3107, kText = 3108;
  CViewMemFillPage();
  bool OnInitDialog() override;
  bool OnApply() override;
  bool OnKillActive() override { return true; }
  void OnSelChange(int id) override;
  void OnEditChange(int id) override;
  CHistoryComboBox kinds;
  DebValue end, start;
  CDebValueBuffer text;
  CDebValueList values;

 private:
  void show_kind();
  bool exchange(bool save);
};

class CViewMemCopyPage : public DebPropertyPage {
 public:
  static constexpr int kSourceStart = 3110, kSourceEnd = 3112, kDestination = 3114;
  CViewMemCopyPage();
  bool OnInitDialog() override;
  bool OnApply() override;
  bool OnKillActive() override { return true; }
  void OnEditChange(int id) override;
  DebValue source_start, source_end, destination;

 private:
  bool exchange(bool save);
};

// The two emulation-memory pages share their range fields.
class CViewMemEmlPage : public DebPropertyPage {
 public:
  CViewMemEmlPage(int template_id, int title_id, int start_edit, int end_edit);
  bool OnInitDialog() override;
  bool OnKillActive() override { return true; }
  void OnEditChange(int id) override;
  DebValue start, end;

 protected:
  bool exchange(bool save);
  // The range as the engine takes it; false (13 shown, the focus on the
  // end) when the end lies below the start.
  bool range(uint32_t& first, uint32_t& last);
  int start_edit_, end_edit_;
};

class CViewMemEmlCopyPage : public CViewMemEmlPage {
 public:
  static constexpr int kStart = 3143, kEnd = 3145;
  CViewMemEmlCopyPage();
  bool OnApply() override;
};

class CViewMemEmlVerifyPage : public CViewMemEmlPage {
 public:
  static constexpr int kStart = 3147, kEnd = 3149;
  CViewMemEmlVerifyPage();
  bool OnApply() override;
};

class CViewMemSheet : public DebPropertySheet {
 public:
  CViewMemSheet();
  // The page a command opens the sheet on (0 the first, 1 fill, 2 copy);
  // false when that page is not offered now.
  bool OpenOn(int which);
  CViewMemFillPage fill;
  CViewMemCopyPage copy;
  CViewMemEmlCopyPage eml_copy;
  CViewMemEmlVerifyPage eml_verify;
};

std::unique_ptr<CViewMemSheet> DebMemorySheetOf(const ide::DialogRequest& request);

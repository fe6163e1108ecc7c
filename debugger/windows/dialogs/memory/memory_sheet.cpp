#include "debugger/windows/dialogs/memory/memory_sheet.h"

#include <cstdio>

#include "debugger/core/interp/message_boxes.h"
#include "debugger/core/object/command_map.h"
#include "debugger/core/object/core.h"
#include "debugger/core/object/messages.h"
#include "debugger/engine/addresses.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/memory/memory_access.h"
#include "debugger/engine/ports/port_services.h"
#include "debugger/windows/dialogs/base/dialog_text.h"
#include "debugger/windows/dialogs/memory/memory_dialogs.h"
#include "debugger/windows/main/memory/memory_doc.h"

namespace {

inline constexpr uint32_t kErrBadRange = 13;

inline constexpr int kTextFill = 8201, kTextCopy = 8202, kTextEmlCopy = 8203, kTextEmlVerify = 8204,
                     kTextMatched = 8320;
inline constexpr char kFillComplete[] = "Fill complete!!";
inline constexpr char kDifference[] = "Deffrent address:%s\nEmulation data  :%02X\nUser data       :%02X\n";
inline constexpr int kUnitWord = 2, kUnitLong = 3;

bool is_active(const DebPropertyPage& page) { return page.sheet() && page.sheet()->GetActivePage() == &page; }

bool refuse_range(DebPropertyPage& page, int field) {
  err_push(kErrBadRange);
  DebShowPendingMessages();
  page.FocusControl(field);
  return false;
}

}  // namespace

// ---- Fill ----

CViewMemFillPage::CViewMemFillPage() : DebPropertyPage(kTemplateFillPage) {
  title = DebDialogText(kTextFill);
  BindCombo(kKindCombo, kinds);
  text.required = 0;
  values.set_element_size(4);
}

bool CViewMemFillPage::exchange(bool save) {
  CDataExchange dx(Controls(), save);
  DDX_DebAddress(dx, kEnd, end);
  DDX_DebAddress(dx, kStart, start);
  DDX_DebRequiredText(dx, kText, text);
  DDX_DebValueList(dx, kValues, values);
  if (dx.failed()) FocusControl(dx.focus());
  return !dx.failed();
}

void CViewMemFillPage::show_kind() {
  // The values are no part of an ASCII fill: their edit is disabled with
  // it hidden, so an empty one is not refused then.
  const bool ascii = kinds.GetCurSel() == kDataAscii;
  DebShowPatternField(Controls(), kValues, kText, ascii);
  if (!ascii) values.set_element_size(DebDataKindWidth(kinds.GetCurSel()));
}

bool CViewMemFillPage::OnInitDialog() {
  DebFillDataKinds(kinds);
  int kind = kDataByte;
  if (CMemView* view = DebMemoryView()) {
    start.SetInt(view->top());
    end.SetInt(view->line_cursor());
    kind = view->unit_kind() == kUnitWord ? kDataWord : view->unit_kind() == kUnitLong ? kDataLong : kDataByte;
    typed_value v{};
    v.size = static_cast<uint32_t>(DebDataKindWidth(kind));
    const deb_addr at{view->top(), 0, 0};
    if (mem_read_value(&at, &v) == 0) values.SetWords(&v.value.low, 1);
    else err_clear();
  } else {
    values.SetEmpty(1);
  }
  kinds.SetCurSel(kind);
  show_kind();
  exchange(false);
  FocusControl(kValues);
  return true;
}

void CViewMemFillPage::OnSelChange(int id) {
  if (id == kKindCombo) show_kind();
}

void CViewMemFillPage::OnEditChange(int id) {
  if (id == kValues || id == kEnd || id == kStart) SetModified(true);
}

bool CViewMemFillPage::OnApply() {
  if (!is_active(*this)) return DebPropertyPage::OnApply();
  if (!exchange(true)) return false;
  deb_addr_range range{start.address(), end.address()};
  range.start.address &= kAddressMask;
  range.end.address &= kAddressMask;
  if (range.end.address < range.start.address) return refuse_range(*this, kEnd);
  const int kind = kinds.GetCurSel();
  std::vector<uint8_t> pattern;
  if (!DebBuildPattern(kind, values, text.text, pattern)) {
    DebShowPendingMessages();
    FocusControl(kind == kDataAscii ? kText : kValues);
    return false;
  }
  const int unit = kind == kDataAscii ? 1 : DebDataKindWidth(kind);
  const uint32_t count = static_cast<uint32_t>(pattern.size()) / static_cast<uint32_t>(unit);
  const int r = mem_fill(&range, unit, count, pattern.data());
  DebEndProgress();
  if (r != 0) DebShowPendingMessages();
  else DebShowStatusString(kFillComplete);
  DebRefreshAllWindows();
  return DebPropertyPage::OnApply();
}

// ---- Copy ----

CViewMemCopyPage::CViewMemCopyPage() : DebPropertyPage(kTemplateCopyPage) { title = DebDialogText(kTextCopy); }

bool CViewMemCopyPage::exchange(bool save) {
  CDataExchange dx(Controls(), save);
  DDX_DebAddress(dx, kSourceStart, source_start);
  DDX_DebAddress(dx, kSourceEnd, source_end);
  DDX_DebAddress(dx, kDestination, destination);
  if (dx.failed()) FocusControl(dx.focus());
  return !dx.failed();
}

bool CViewMemCopyPage::OnInitDialog() {
  if (CMemView* view = DebMemoryView()) {
    source_start.SetInt(view->top());
    source_end.SetInt(view->line_cursor());
  }
  destination.SetEmpty(1);
  exchange(false);
  FocusControl(kDestination);
  return true;
}

void CViewMemCopyPage::OnEditChange(int id) {
  if (id == kSourceStart || id == kSourceEnd || id == kDestination) SetModified(true);
}

bool CViewMemCopyPage::OnApply() {
  if (!is_active(*this)) return DebPropertyPage::OnApply();
  if (!exchange(true)) return false;
  deb_addr_range range{source_start.address(), source_end.address()};
  range.start.address &= kAddressMask;
  range.end.address &= kAddressMask;
  if (range.end.address < range.start.address) return refuse_range(*this, kSourceEnd);
  deb_addr to = destination.address();
  to.address &= kAddressMask;
  const int r = mem_copy(&range, &to);
  DebEndProgress();
  DebRefreshAllWindows();
  if (r != 0) {
    // A failed copy is told and the sheet closes.
    DebShowPendingMessages();
    return true;
  }
  return DebPropertyPage::OnApply();
}

// ---- Emulation memory ----

CViewMemEmlPage::CViewMemEmlPage(int template_id, int title_id, int start_edit, int end_edit)
    : DebPropertyPage(template_id), start_edit_(start_edit), end_edit_(end_edit) {
  title = DebDialogText(title_id);
}

bool CViewMemEmlPage::exchange(bool save) {
  CDataExchange dx(Controls(), save);
  DDX_DebAddress(dx, start_edit_, start);
  DDX_DebAddress(dx, end_edit_, end);
  if (dx.failed()) FocusControl(dx.focus());
  return !dx.failed();
}

bool CViewMemEmlPage::OnInitDialog() {
  if (CMemView* view = DebMemoryView()) {
    const MemRange r = view->GetSelectedRange();
    start.SetInt(r.start);
    end.SetInt(r.end);
  }
  exchange(false);
  return true;
}

void CViewMemEmlPage::OnEditChange(int id) {
  if (id == start_edit_ || id == end_edit_) SetModified(true);
}

bool CViewMemEmlPage::range(uint32_t& first, uint32_t& last) {
  first = start.address().address & kAddressMask;
  last = end.address().address & kAddressMask;
  if (last < first) return refuse_range(*this, end_edit_);
  return true;
}

CViewMemEmlCopyPage::CViewMemEmlCopyPage() : CViewMemEmlPage(kTemplateEmlCopyPage, kTextEmlCopy, kStart, kEnd) {}

bool CViewMemEmlCopyPage::OnApply() {
  if (!is_active(*this)) return DebPropertyPage::OnApply();
  uint32_t first = 0, last = 0;
  if (!exchange(true) || !range(first, last)) return false;
  const umem_range r{{first, 0, 0}, last};
  const int result = umem_copy(&r);
  DebEndProgress();
  if (result != 0) {
    DebShowPendingMessages();
    return true;
  }
  DebRefreshAllWindows();
  return DebPropertyPage::OnApply();
}

CViewMemEmlVerifyPage::CViewMemEmlVerifyPage()
    : CViewMemEmlPage(kTemplateEmlVerifyPage, kTextEmlVerify, kStart, kEnd) {}

bool CViewMemEmlVerifyPage::OnApply() {
  if (!is_active(*this)) return DebPropertyPage::OnApply();
  uint32_t first = 0, last = 0;
  if (!exchange(true) || !range(first, last)) return false;
  umem_compare_record r{};
  r.source = {first, 0, 0};
  r.source_end = last;
  r.destination = {first, 0, 0};
  const int result = umem_compare(&r);
  DebEndProgress();
  if (result == 1) {
    char at[8], text[128];
    std::snprintf(at, sizeof at, "%06lX", static_cast<unsigned long>(r.source.address & kAddressMask));
    std::snprintf(text, sizeof text, kDifference, at, r.destination_byte, r.source_byte);
    DebMessageBox(text, 0);
    // The next OK goes on after the difference; one at the range's last
    // address ends the verify.
    const uint32_t found = r.source.address & kAddressMask;
    if (found < last) {
      start.SetInt(found + 1);
      exchange(false);
      return false;
    }
    err_clear();
    DebRefreshAllWindows();
    return DebPropertyPage::OnApply();
  }
  if (result == 0) {
    DebShowStatusText(kTextMatched);
    DebRefreshAllWindows();
    return DebPropertyPage::OnApply();
  }
  DebShowPendingMessages();
  return false;
}

// ---- The sheet ----

CViewMemSheet::CViewMemSheet() : DebPropertySheet(kCaptionMemorySheet, Layout::kApplyButton) {
  struct Row {
    DebPropertyPage* page;
    int command;
  };
  const Row rows[] = {{&fill, kCommandFillPage},
                      {&copy, kCommandCopyPage},
                      {&eml_copy, kCommandEmlCopyPage},
                      {&eml_verify, kCommandEmlVerifyPage}};
  for (const Row& r : rows)
    if (DebIsCommandEnabled(r.command)) AddPage(*r.page);
}

bool CViewMemSheet::OpenOn(int which) {
  if (GetPageCount() == 0) return false;
  if (which == 0) return SetActivePage(0);
  const int at = GetPageIndex(which == 1 ? static_cast<const ui::PropertyPage*>(&fill) : &copy);
  return at >= 0 && SetActivePage(at);
}

std::unique_ptr<CViewMemSheet> DebMemorySheetOf(const ide::DialogRequest& r) {
  auto sheet = std::make_unique<CViewMemSheet>();
  if (!sheet->OpenOn(r.page)) return nullptr;
  return sheet;
}

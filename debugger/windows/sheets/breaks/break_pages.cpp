#include "debugger/windows/sheets/breaks/break_pages.h"

#include "debugger/core/dialogs/dialog_registry.h"
#include "debugger/core/interp/message_boxes.h"
#include "debugger/core/menu/run_menu.h"
#include "debugger/core/object/core.h"
#include "debugger/core/object/messages.h"
#include "debugger/engine/breaks/breaks_by_number.h"
#include "debugger/engine/errors.h"
#include "debugger/windows/bases/kinds/holder.h"
#include "debugger/windows/dialogs/base/dialog_text.h"
#include "debugger/windows/sheets/breaks/break_sheet.h"
#include "debugger/windows/sheets/breaks/break_text.h"

namespace {

inline constexpr int kDebugSimulator = 1;
inline constexpr int kRequestShowAddress = 3;
inline constexpr uint32_t kPassMax = 65535;

struct ColumnSpec {
  int BrkColumns::*column;
  int header, width;
};
inline constexpr ColumnSpec kStatusColumn{&BrkColumns::status, 9054, 64},
    kAddressColumn{&BrkColumns::address, 9056, 80}, kAttributeColumn{&BrkColumns::attributes, 9058, 80},
    kKindColumn{&BrkColumns::kind, 9060, 60}, kPassColumn{&BrkColumns::pass, 9062, 100},
    kSymbolColumn{&BrkColumns::symbol, 9064, 150};

void add_column(BrkList& list, const ColumnSpec& c) { BrkAddColumn(list.ctrl, list.columns, c.column, c.header, c.width); }

const BrkPageSpec kCodeSpec{kTemplateCodeBreakPage, 8208, 3171, 3170, 3173, 3172, 3174, 3175, 3177, 3178, 3179, 3180,
                            3181, kCodeBreakDetail, kCodeBreakDetailPlain, brk_code_count, brk_get, brk_set,
                            brk_cancel, brk_enable, brk_disable, brk_find_at, DebCmdDeleteAllBreaks};
const BrkPageSpec kDataSpec{kTemplateDataBreakPage, 8209, 3183, 3182, 3188, 3187, 3189, 3190, 3192, 3193, 3194, 3195,
                            3196, kDataBreakDetail, kDataBreakDetailPlain, brk_data_count, brk_get_data,
                            brk_set_data, brk_cancel_data, brk_enable_data, brk_disable_data, brk_find_data_at,
                            DebCmdRefreshBreaks};

void refresh_windows() {
  if (CDebCore* core = DebGetCore()) core->window_list().RefreshAll(0);
}

}  // namespace

CRunBrkSheet* CRunBrkPage::brk_sheet() const { return dynamic_cast<CRunBrkSheet*>(sheet()); }

bool CRunBrkPage::AskApplyPending() {
  DebPendingEntry edit(*this, 0);
  edit.set(modified);
  if (!edit.Leave([this] { return ApplyPending(); })) return false;
  modified = false;
  return true;
}

bool BrkTargetRunning() {
  CDebCore* core = DebGetCore();
  return core && core->exec_control().IsRunning() != 0;
}

void BrkShowInSource(const deb_addr& at) {
  if (CDebCore* core = DebGetCore()) {
    DebWindowRequest r;
    r.kind = kRequestShowAddress;
    r.value = static_cast<int32_t>(at.address);
    core->window_list().RequestKind(kKindSource, r);
  }
}

// The memory window's own request of an address scrolls it there; only
// placing its caret would leave a break far off the lines it shows.
void BrkShowInMemory(const deb_addr& at) {
  CDebKindHolder* holder = DebKindHolder(kKindMemory);
  if (!holder) return;
  DebWindowRequest r;
  r.kind = kRequestShowAddress;
  r.value = static_cast<int32_t>(at.address);
  holder->Request(r);
  CCmnDoc* doc = holder->FindDocument(nullptr);
  if (!doc) return;
  if (WindowFrameHost* frames = DebGetWindowFrameHost()) frames->ActivateFrame(*doc);
}

// ---- The list pages ----

CRunBrkListPage::CRunBrkListPage(const BrkPageSpec& spec) : CRunBrkPage(spec.template_id), spec_(spec) {
  DebRegisterBreakTexts();
  title = DebDialogText(spec.title_id);
  BindReport(spec.list, list.ctrl);
  pass_count = DebValue::InitInt(1, 0);
  pass_count.radix = 10;
  pass_count.range_check = 1;
  pass_count.range_min = 1;
  pass_count.range_max = kPassMax;
  templ.record.enabled = 1;
  templ.record.count = 1;
}

bool CRunBrkListPage::Exchange(bool save) {
  CDataExchange dx(Controls(), save);
  DDX_DebAddress(dx, spec_.address, address);
  ExchangeExtra(dx);
  if (capabilities & 1) DDX_DebValue(dx, spec_.pass, pass_count);
  if (dx.failed()) FocusControl(dx.focus());
  return !dx.failed();
}

void CRunBrkListPage::OnInitColumns() {
  add_column(list, kStatusColumn);
  add_column(list, kAddressColumn);
  if (capabilities & 1) add_column(list, kPassColumn);
  if (capabilities & 2) add_column(list, kKindColumn);
  add_column(list, kSymbolColumn);
}

bool CRunBrkListPage::OnInitDialog() {
  DialogControls& c = Controls();
  if (CRunBrkSheet* s = brk_sheet(); s && !s->initial_address.empty())
    if (address.ParseAddress(s->initial_address) != 0) DebShowPendingMessages();
  capabilities = brk_kind_flags();
  templ.record.count = 1;
  if (!(capabilities & 1)) {
    for (int id : {spec_.pass_label, spec_.pass}) c.show(id, false), c.enable(id, false);
  }
  if (capabilities & 2) templ.record.hardware = brk_get_soft_mode();
  else c.enable(spec_.detail, false);
  CDebCore* core = DebGetCore();
  if (core && core->setup().debug_type() == kDebugSimulator) c.enable(spec_.detail, true);
  list.columns = {};
  OnInitColumns();
  Reload();
  Exchange(false);
  return true;
}

void CRunBrkListPage::Reload() {
  BrkListFill(spec_.count, spec_.get, list);
  UpdateButtons();
}

void CRunBrkListPage::UpdateButtons() {
  DialogControls& c = Controls();
  const int selected = list.ctrl.GetSelectedCount();
  if (CRunBrkSheet* s = brk_sheet()) s->EnableJump(selected == 1);
  if (capabilities == 0) c.enable(spec_.detail, false);
  const bool rows = list.ctrl.GetItemCount() > 0;
  c.enable(spec_.remove_all, rows);
  for (int id : {spec_.remove, spec_.enable, spec_.disable}) c.enable(id, rows && selected > 0);
}

bool CRunBrkListPage::OnSetActive() {
  UpdateButtons();
  return true;
}

bool CRunBrkListPage::OnKillActive() { return AskApplyPending(); }

bool CRunBrkListPage::OnApply() { return true; }

void CRunBrkListPage::MarkModified() {
  modified = true;
  SetDefaultButton(spec_.set);
}

int CRunBrkListPage::SetBreak() {
  if (!Exchange(true)) return -1;
  if (err_count() > 0) {
    DebShowPendingMessages();
    return -1;
  }
  BreakRecord r = templ.record;
  r.address = address.address();
  if (capabilities & 1) r.count = static_cast<int32_t>(pass_count.GetInt() & 0xFFFF);
  r.stop = action;
  templ.record.stop = action;
  templ.command = command;
  r.command = command.empty() ? nullptr : command.c_str();
  FillRecord(r);
  const int answer = spec_.set_break(&r);
  // The engine's answer is never -1 for a refusal it numbers.
  if (answer != 0) DebShowPendingMessages();
  else refresh_windows();
  return answer == 0 ? 0 : 1;
}

bool CRunBrkListPage::ApplyPending() {
  const int r = SetBreak();
  if (r < 0) return false;
  if (r == 0) modified = false;
  Reload();
  return r == 0;
}

void CRunBrkListPage::OnCommand(int id) {
  if (id == spec_.set) {
    if (SetBreak() < 0) return;
    modified = false;
    Reload();
  } else if (id == spec_.detail) {
    if (!Exchange(true)) return;
    CDebCore* core = DebGetCore();
    const bool commands = core && core->setup().options().command_list != 0;
    if (RunDetail(commands ? spec_.detail_template : spec_.plain_detail_template)) modified = true;
    Exchange(false);
  } else if (id == spec_.enable || id == spec_.disable || id == spec_.remove) {
    BrkListApplyToSelected(id == spec_.enable    ? spec_.enable_break
                           : id == spec_.disable ? spec_.disable_break
                                                 : spec_.cancel,
                           list);
    Reload();
  } else if (id == spec_.remove_all) {
    spec_.cancel_all(nullptr);
    Reload();
  }
}

void CRunBrkListPage::OnSelChange(int id) {
  if (id != spec_.list) return;
  BrkRow row;
  if (!BrkListReadSelected(list, row)) {
    UpdateButtons();
    return;
  }
  BreakRecord engine{};
  if (spec_.find_at(&row.record.address, &engine) == 1) {
    row.record = engine;
    row.command = engine.command ? engine.command : "";
    row.record.command = nullptr;
  }
  templ = row;
  address.address() = row.record.address;
  address.SetEmpty(0);
  pass_count.SetInt(static_cast<uint32_t>(row.record.count));
  action = row.record.stop;
  command = row.command;
  TakeRecord(row.record);
  modified = false;
  Exchange(false);
  UpdateButtons();
}

bool CRunBrkListPage::RunDetail(int template_id) {
  CRunBrkDetailDlg d(template_id);
  d.address = address;
  d.pass_count = pass_count;
  d.action = action;
  d.command = command;
  DetailIn(d);
  ide::DialogRequest r;
  r.name = CRunBrkDetailDlg::kName;
  r.page = template_id;
  if (DebShowDialog(r, d) != ide::kAnswerOk) return false;
  address = d.address;
  pass_count = d.pass_count;
  action = d.action;
  command = d.command;
  DetailOut(d);
  return true;
}

void CRunBrkListPage::OnEditChange(int id) {
  if (id == spec_.address || id == spec_.pass) MarkModified();
}

// ---- The code page ----

CRunBrkCodePage::CRunBrkCodePage() : CRunBrkListPage(kCodeSpec) {}

int CRunBrkCodePage::OnJump() {
  deb_addr at{};
  if (BrkListSelectedAddress(list, at) != 0) return -1;
  BrkShowInSource(at);
  return 0;
}

// ---- The data page ----

CRunBrkDataPage::CRunBrkDataPage() : CRunBrkListPage(kDataSpec) { templ.record.access = 3; }

void CRunBrkDataPage::OnInitColumns() {
  add_column(list, kStatusColumn);
  add_column(list, kAddressColumn);
  add_column(list, kAttributeColumn);
  if (capabilities & 1) add_column(list, kPassColumn);
  add_column(list, kSymbolColumn);
}

void CRunBrkDataPage::ExchangeExtra(CDataExchange& dx) {
  DDX_Check(dx, kRead, read);
  DDX_Check(dx, kWrite, write);
}

void CRunBrkDataPage::FillRecord(BreakRecord& r) {
  r.access = read | write << 1;
  r.enabled = 1;
  r.compare = 0;
  r.word13 = 0;
  r.compare_mode = -1;
}

void CRunBrkDataPage::TakeRecord(const BreakRecord& r) {
  read = r.access & 1;
  write = (r.access >> 1) & 1;
}

void CRunBrkDataPage::OnCommand(int id) {
  if (id != kRead && id != kWrite) return CRunBrkListPage::OnCommand(id);
  // At least one of the two stays checked; putting the box back is no
  // edit of the page's.
  const bool before = modified;
  MarkModified();
  CDataExchange dx(Controls(), true);
  ExchangeExtra(dx);
  if (read == 0 && write == 0) {
    (id == kRead ? read : write) = 1;
    Controls().text[id] = DebCheckText(true);
    if (!before) modified = false;
  }
}

int CRunBrkDataPage::OnJump() {
  deb_addr at{};
  if (BrkListSelectedAddress(list, at) != 0) return -1;
  BrkShowInMemory(at);
  return 0;
}

void CRunBrkDataPage::DetailIn(CRunBrkDetailDlg& d) {
  d.read = read;
  d.write = write;
}

void CRunBrkDataPage::DetailOut(const CRunBrkDetailDlg& d) {
  read = d.read;
  write = d.write;
}

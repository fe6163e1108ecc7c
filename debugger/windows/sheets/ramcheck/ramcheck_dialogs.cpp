/*
 * Holds the models of the three RAM-check dialogs (channel list, log file, viewer) and the
 * functions that run them. Each Run function creates a model, shows it under its registered name
 * through show(), and acts only when the answer is OK. The channel list is edited purely in the
 * report list, where a row's position is its channel number, and reaches the engine in OnOK. The
 * log dialog stores the file name that the viewer dialog later reads to find the files of the
 * series. The chosen file is then opened in a separate program, started in the project folder.
 */
#include "debugger/windows/sheets/ramcheck/ramcheck_dialogs.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <thread>

#include "debugger/core/dialogs/dialog_registry.h"
#include "debugger/core/dialogs/files/file_runners.h"
#include "debugger/core/interp/message_boxes.h"
#include "debugger/core/object/core.h"
#include "debugger/core/object/messages.h"
#include "debugger/core/object/state_guard.h"
#include "debugger/core/windows/window_list.h"
#include "debugger/engine/emulator/ram_checker.h"
#include "debugger/engine/errors.h"
#include "debugger/windows/analysis/ramcheck/ramcheck_records.h"
#include "debugger/windows/bases/services/window_paths.h"
#include "debugger/windows/dialogs/base/templates.h"
#include "platform/spawn_request.h"

namespace {

// The first two are error numbers given to push(); the third is the question OnOK asks about an
// entry typed but not added.
inline constexpr uint32_t kErrTooFew = 5, kErrRange = 6, kMsgSaveChanges = 8360;
// Bytes covered by each size index: 0 is one byte, 1 is two, 2 is four. The size box offers only
// the first two.
inline constexpr int kWidths[] = {1, 2, 4};
// Upper bounds of the two numberings in DebRamCheckLogSeries, which ends earlier at the first
// missing name.
inline constexpr int kMaxSeries = 99, kMaxFreeNames = 999;

// Shows the message whose number push() has set, so push() must come first. Without a core both do
// nothing.
void output() {
  if (CDebCore* core = DebGetCore()) core->messages().Output();
}
void push(uint32_t n) {
  if (CDebCore* core = DebGetCore()) core->messages().SetNumber(n);
}

// Places a relative name in the project folder: "run.csv" with the folder "/work/demo" gives
// "/work/demo/run.csv". Absolute and empty names come back unchanged, as does any name when there
// is no project folder.
std::string project_path(const std::string& name) {
  if (name.empty() || name[0] == '/') return name;
  CDebCore* core = DebGetCore();
  std::string dir = core ? core->setup().GetProjectDirCopy() : std::string();
  if (dir.empty()) return name;
  if (dir.back() != '/') dir += '/';
  return dir + name;
}

// Asks only whether the name exists, not whether it can be read. An empty name stays empty and
// counts as not existing.
bool file_exists(const std::string& name) { return ::access(project_path(name).c_str(), F_OK) == 0; }

}  // namespace

// The channel list.

CRChkSetDlg::CRChkSetDlg() {
  BindReport(kList, list);
  BindCombo(kSize, sizes);
  // The intervals are plain decimal numbers, not addresses. OnInitDialog disables both fields and
  // OnOK does not read them, so these starting values are what DebRunRamCheckSettings stores.
  sampling = DebValue::InitInt(1, 0);
  sampling.address_form = false;
  sampling.radix = 10;
  monitoring = DebValue::InitInt(100, 0);
  monitoring.address_form = false;
  monitoring.radix = 10;
}

const ui::DialogSpec& CRChkSetDlg::Template() const { return DebTemplate(kTemplateRamCheckSet); }

void CRChkSetDlg::OnInitDialog() {
  CDebStateGuard guard;
  channel_count = ramchk_max_channel();
  // With -1 the list stays empty and without columns. A count of 0 is then already not below the
  // limit, so nothing can be added, and the loops in OnOK touch no channel.
  if (channel_count == -1) return;
  // The family's words are 16 bits wide: byte and word.
  sizes.ResetContent();
  sizes.AddString("Byte");
  sizes.AddString("Word");
  sizes.SetCurSel(1);
  list.InsertColumn("Address", 60);
  list.InsertColumn("Size", 40);
  list.InsertColumn("Symbol", 90);
  for (int c = 0; c < channel_count; ++c) {
    deb_addr a{};
    int32_t width = 0;
    // The width from the engine is used as an index into the size box, not as a number of bytes. A
    // channel that cannot be read takes no row: if only 0 and 2 are read, they become rows 0 and
    // 1, and OK writes them to channels 0 and 1.
    if (ramchk_get_area(c, &a, &width) == 0) add_or_replace(a.address, width);
  }
  Controls().text[kSampling] = std::to_string(sampling.GetInt());
  Controls().text[kMonitoring] = std::to_string(monitoring.GetInt());
  Controls().enable(kSampling, false);
  Controls().enable(kMonitoring, false);
  UpdateButtons();
  modified = false;
}

// Compares parsed values, not texts, so an address is found however the user wrote it. Returns -1
// when it is not listed.
int CRChkSetDlg::find(uint32_t address) const {
  for (int i = 0; i < list.GetItemCount(); ++i) {
    DebValue v;
    if (v.ParseAddress(list.GetItemText(i, 0)) == 0 && v.GetInt() == address) return i;
    // Drops the error a failed parse may have left, since a row that does not match is no error
    // here.
    err_clear();
  }
  return -1;
}

// Puts an address in the list, or changes the size of one already there, so that no address
// appears twice.
void CRChkSetDlg::add_or_replace(uint32_t address, int size_index) {
  DebValue v;
  v.SetInt(address);
  const std::string text = v.Format();
  int row = find(address);
  if (row >= 0) {
    // The entry keeps its place and so its channel.
    std::vector<CReportListCtrl::Row> rows = list.rows();
    // The list is rebuilt from the copy taken just before. Only the address text of the found row
    // is replaced here; its size, symbol and data are set after the branch, as for a new row.
    list.DeleteAllItems();
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
      const int r = list.InsertItem(i == row ? text : rows[static_cast<size_t>(i)].texts[0]);
      for (size_t c = 1; c < rows[static_cast<size_t>(i)].texts.size(); ++c)
        list.SetItemText(r, static_cast<int>(c), rows[static_cast<size_t>(i)].texts[c]);
      list.SetItemData(r, rows[static_cast<size_t>(i)].data);
    }
  } else {
    // A new address needs a free channel. Replacing a listed one does not, so the limit is checked
    // only here.
    if (list.GetItemCount() >= channel_count) return;
    row = list.InsertItem(text);
  }
  // An index the box does not offer, such as 2, is shown as blank. The index itself is still kept
  // as the row's data below, so OnOK can hand it back unchanged.
  list.SetItemText(row, 1, size_index >= 0 && size_index < sizes.GetCount() ? sizes.GetText(size_index) : "");
  std::string symbol;
  if (CDebCore* core = DebGetCore(); core && core->var_table().AddressToSymbolText(address, symbol) == 0)
    list.SetItemText(row, 2, symbol);
  else
    list.SetItemText(row, 2, "");
  // This number, not the size text, is what OnOK sends to the engine.
  list.SetItemData(row, static_cast<uint32_t>(size_index));
}

// Has to be called after each change of the list, the selection or the typed address, because the
// buttons depend on all three.
void CRChkSetDlg::UpdateButtons() {
  DialogControls& c = Controls();
  const int selected = list.GetSelectedCount();
  c.enable(kDelete, selected > 0);
  bool add = true;
  if (list.GetItemCount() >= channel_count) {
    // Full: only a replacement of a listed address.
    DebValue v;
    const std::string text = c.text[kAddress];
    add = !text.empty() && v.ParseAddress(text) == 0 && find(v.GetInt()) >= 0;
    // This runs while the user types, and half an address often fails to parse. Its error must not
    // remain and show up later.
    if (!add) err_clear();
  }
  c.enable(kAdd, add);
  const std::vector<int> rows = list.GetSelectedItems();
  // Moving needs exactly one selected row with a neighbour on that side. Of three rows, row 0 can
  // only go down and row 2 only up.
  c.enable(kUp, rows.size() == 1 && rows[0] > 0);
  c.enable(kDown, rows.size() == 1 && rows[0] + 1 < list.GetItemCount());
}

// Takes the typed address and size into the list. The engine is not touched until OnOK. False
// means that the input was refused and the dialog should stay open.
bool CRChkSetDlg::Add() {
  DebValue address;
  address.empty_allowed = 0;
  CDataExchange dx(Controls(), true);
  if (!DDX_DebAddress(dx, kAddress, address)) return false;
  const int index = sizes.GetCurSel();
  const uint64_t first = address.GetInt();
  // The last byte covered must not pass FFFFFF. A byte at FFFFFF fits, while a word there would
  // end at 1000000 and is refused. The 64-bit sum cannot wrap round at such values.
  const uint64_t last = index >= 0 && index < 3 ? first + static_cast<uint64_t>(kWidths[index]) - 1 : first;
  if (index < 0 || index > 2 || last > 0xFFFFFF) {
    push(kErrRange);
    output();
    // Puts the user back on the address field to correct it.
    Focus() = kAddress;
    return false;
  }
  add_or_replace(static_cast<uint32_t>(first), index);
  UpdateButtons();
  // The typed entry is in the list now, so OnOK has nothing left to ask about.
  modified = false;
  return true;
}

// Keeps the unselected rows in order and rebuilds the list from them. The rows below a deleted one
// move up and change channel: without the first of three, the second goes to channel 0.
void CRChkSetDlg::Delete() {
  const std::vector<int> rows = list.GetSelectedItems();
  std::vector<CReportListCtrl::Row> keep;
  for (int i = 0; i < list.GetItemCount(); ++i)
    if (std::find(rows.begin(), rows.end(), i) == rows.end()) keep.push_back(list.rows()[static_cast<size_t>(i)]);
  list.DeleteAllItems();
  for (const CReportListCtrl::Row& r : keep) {
    const int row = list.InsertItem(r.texts[0]);
    for (size_t c = 1; c < r.texts.size(); ++c) list.SetItemText(row, static_cast<int>(c), r.texts[c]);
    list.SetItemData(row, r.data);
  }
  UpdateButtons();
}

// Swaps the first selected row with its neighbour, and with that the channels of the two. At
// either end of the list nothing happens.
void CRChkSetDlg::Move(bool up) {
  const std::vector<int> rows = list.GetSelectedItems();
  if (rows.empty()) return;
  const int i = rows[0];
  const int other = up ? i - 1 : i + 1;
  if (other < 0 || other >= list.GetItemCount()) return;
  std::vector<CReportListCtrl::Row> all = list.rows();
  // Whole rows are swapped, so the size index in the row data moves along with the texts.
  std::swap(all[static_cast<size_t>(i)], all[static_cast<size_t>(other)]);
  list.DeleteAllItems();
  for (const CReportListCtrl::Row& r : all) {
    const int row = list.InsertItem(r.texts[0]);
    for (size_t c = 1; c < r.texts.size(); ++c) list.SetItemText(row, static_cast<int>(c), r.texts[c]);
    list.SetItemData(row, r.data);
  }
  // The moved item stays selected.
  list.SetSelected(other, true);
  UpdateButtons();
}

void CRChkSetDlg::OnCommand(int id) {
  CDebStateGuard guard;
  switch (id) {
    case kAdd: Add(); break;
    case kDelete: Delete(); break;
    case kUp: Move(true); break;
    case kDown: Move(false); break;
    default: break;
  }
}

void CRChkSetDlg::OnSelChange(int id) {
  CDebStateGuard guard;
  if (id == kList) {
    const std::vector<int> rows = list.GetSelectedItems();
    if (!rows.empty()) {
      Controls().text[kAddress] = list.GetItemText(rows[0], 0);
      const std::string size = list.GetItemText(rows[0], 1);
      // The size is looked up by its text. A row with a blank size matches nothing and leaves the
      // box as it was.
      for (int i = 0; i < sizes.GetCount(); ++i)
        if (sizes.GetText(i) == size) sizes.SetCurSel(i);
      // The fields now repeat a row of the list, so they no longer count as an edit to be saved.
      modified = false;
    }
    UpdateButtons();
    return;
  }
  // Choosing another size is an edit like typing an address.
  if (id == kSize) OnEditChange(id);
}

void CRChkSetDlg::OnEditChange(int id) {
  if (id != kAddress && id != kSize) return;
  modified = true;
  // Enter now adds what was typed.
  default_button = kAdd;
  UpdateButtons();
}

// Sends the list to the engine, row n to channel n. False keeps the dialog open.
bool CRChkSetDlg::OnOK() {
  CDebStateGuard guard;
  if (modified) {
    const int answer = DebMessageBoxYesNoCancel(kMsgSaveChanges, 0);
    // 2 is Cancel and 6 is Yes. No falls through: the typed entry is dropped and the list is
    // written as it stands.
    if (answer == 2) return false;
    if (answer == 6 && !Add()) return false;
  }
  modified = false;
  // Declared outside the loop because the next one starts where this one stopped. If row 1 of
  // three is refused, channel 0 keeps its new area and the channels from 1 up are cancelled.
  int channel = 0;
  for (; channel < list.GetItemCount(); ++channel) {
    DebValue v;
    if (v.ParseAddress(list.GetItemText(channel, 0)) != 0) break;
    const deb_addr a{v.GetInt(), 0, 0};
    if (ramchk_set_area(channel, &a, static_cast<int32_t>(list.GetItemData(channel))) == -1) break;
  }
  for (int c = channel; c < channel_count; ++c)
    if (ramchk_cancel_area(c) == -1) break;
  return true;
}

// The log file.

const ui::DialogSpec& CRChkFileDlg::Template() const { return DebTemplate(kTemplateRamCheckFile); }

void CRChkFileDlg::OnInitDialog() {
  CDebStateGuard guard;
  // Format 1 picks the second button, kCsv; any other value falls back to 0, the first.
  format = ramchk_get_format() == 1 ? 1 : 0;
  file_name = ramchk_get_log_name();
  rename = ramchk_state().file_limit;
  CDataExchange dx(Controls(), false);
  DDX_Radio(dx, {kOwn, kCsv}, format);
  DDX_Text(dx, kFile, file_name);
  DDX_Check(dx, kRename, rename);
}

void CRChkFileDlg::OnCommand(int id) {
  CDebStateGuard guard;
  // The controls are read before anything else, so a name typed since the last command is not lost
  // when the fields are written again below.
  CDataExchange in(Controls(), true);
  DDX_Radio(in, {kOwn, kCsv}, format);
  DDX_Text(in, kFile, file_name);
  if (id == kOwn || id == kCsv) {
    format = id == kCsv ? 1 : 0;
    // The name keeps its stem and gets the extension of the new format. An empty name stays empty
    // instead of becoming a bare extension.
    if (!file_name.empty()) file_name = ram_check_split_ext(file_name).first + ram_check_extension(format);
  } else if (id == kBrowse) {
    std::string path = file_name;
    // The chooser works on a copy, so the name in the field changes only when it returns 0.
    if ((format == 1 ? DebChooseFileOfKind13(path) : DebChooseFileOfKind12(path)) == 0) file_name = path;
  } else {
    // Other commands change nothing, so the fields are not written again.
    return;
  }
  CDataExchange out(Controls(), false);
  DDX_Radio(out, {kOwn, kCsv}, format);
  DDX_Text(out, kFile, file_name);
}

bool CRChkFileDlg::OnOK() {
  CDebStateGuard guard;
  CDataExchange dx(Controls(), true);
  DDX_Radio(dx, {kOwn, kCsv}, format);
  DDX_Text(dx, kFile, file_name);
  DDX_Check(dx, kRename, rename);
  ramchk_set_format(format);
  // An empty name is refused with a message, and the focus goes to the field.
  if (file_name.empty()) {
    push(kErrTooFew);
    output();
    Focus() = kFile;
    return false;
  }
  // Only a name without an extension gets one; an extension the user typed is kept even if it
  // belongs to the other format.
  if (ram_check_split_ext(file_name).second.empty()) file_name += ram_check_extension(format);
  ramchk_set_log_name(file_name.c_str());
  ramchk_state().file_limit = rename;
  // The windows are refreshed last, when the new name and limit are already stored.
  if (CDebCore* core = DebGetCore()) core->window_list().RefreshAll(0);
  return true;
}

// The viewer's start.

std::vector<std::string> DebRamCheckLogSeries(const std::string& set_name,
                                               const std::function<bool(const std::string&)>& exists) {
  // Lists the existing files of a log in a fixed order: the set name, its split parts, then each
  // numbered name followed by its own parts. At most 1 + 99 + 999 x (1 + 99) = 100,000 names can
  // result.
  std::vector<std::string> out;
  if (set_name.empty()) return out;
  if (exists(set_name)) out.push_back(set_name);
  for (int nn = 1; nn <= kMaxSeries; ++nn) {
    const std::string name = ram_check_split_name(set_name, nn);
    // Numbers are taken to have no gaps: with parts 1, 2 and 4 present, only 1 and 2 are listed.
    // The parts are looked for even when the set name itself does not exist.
    if (!exists(name)) break;
    out.push_back(name);
  }
  for (int nnn = 1; nnn <= kMaxFreeNames; ++nnn) {
    const std::string free = ram_check_numbered_name(set_name, nnn);
    // A missing numbered name ends the whole search, so its parts are not looked for either.
    if (!exists(free)) break;
    out.push_back(free);
    for (int nn = 1; nn <= kMaxSeries; ++nn) {
      const std::string name = ram_check_split_name(free, nn);
      if (!exists(name)) break;
      out.push_back(name);
    }
  }
  return out;
}

CRChkViewerDlg::CRChkViewerDlg() { BindListBox(kFiles, files); }

const ui::DialogSpec& CRChkViewerDlg::Template() const { return DebTemplate(kTemplateRamCheckViewer); }

void CRChkViewerDlg::OnInitDialog() {
  CDebStateGuard guard;
  set_name = ramchk_get_log_name();
  Controls().text[kSetName] = set_name;
  files.ResetContent();
  // Existence is checked inside the project folder, but the names are listed as they are. That
  // works for the viewer because DebRamViewStart makes the same folder its working directory.
  for (const std::string& name : DebRamCheckLogSeries(set_name, file_exists)) files.AddString(name);
  // Button 1 stays off until a file is selected; OnSelChange switches it on.
  Controls().enable(1, false);
}

void CRChkViewerDlg::OnSelChange(int id) {
  if (id == kFiles) Controls().enable(1, !files.GetSelItems().empty());
}

void CRChkViewerDlg::OnDoubleClick(int id, int row) {
  if (id != kFiles || row < 0 || row >= files.GetCount()) return;
  // OnOK takes the first selected row. Clearing the others first makes that the row that was
  // double-clicked.
  files.ClearSelection();
  files.SetSel(row, true);
  if (OnOK()) end_with = 1;
}

bool CRChkViewerDlg::OnOK() {
  const std::vector<int> rows = files.GetSelItems();
  if (rows.empty()) return false;
  // Copies the name into the model, where DebRunRamCheckViewer reads it after the dialog has
  // closed.
  chosen = files.GetText(rows[0]);
  return true;
}

RamViewStart DebRamViewStart(const std::string& log) {
  RamViewStart s;
  std::string bin;
  DebGetToolBinDir(bin);
  // The program name is appended directly, so the folder must end with a separator.
  DebEnsureTrailingBackslash(bin);
  s.argv = {bin + "ramview", log};
  CDebCore* core = DebGetCore();
  // A relative log name is resolved against this folder by the viewer program. Without a core it
  // stays empty.
  s.directory = core ? core->setup().GetProjectDirCopy() : std::string();
  return s;
}

namespace {

// The registered handler gets this very object, so the caller finds the user's input in d
// afterwards.
int show(DebModalDialog& d, const char* name) {
  ide::DialogRequest request;
  request.name = name;
  return DebShowDialog(request, d);
}

}  // namespace

bool DebRunRamCheckSettings() {
  CRChkSetDlg d;
  if (show(d, CRChkSetDlg::kName) != ide::kAnswerOk) return false;
  // The channels were already written by OnOK; only the two intervals are stored here, and only
  // after OK.
  ramchk_set_interval_value(static_cast<int32_t>(d.sampling.GetInt()));
  ramchk_state().monitor_interval = static_cast<int32_t>(d.monitoring.GetInt());
  return true;
}

bool DebRunRamCheckFileDialog() {
  CRChkFileDlg d;
  // CRChkFileDlg::OnOK has stored the settings by now, so only the answer is passed on.
  return show(d, CRChkFileDlg::kName) == ide::kAnswerOk;
}

void DebRunRamCheckViewer() {
  CRChkViewerDlg d;
  if (show(d, CRChkViewerDlg::kName) != ide::kAnswerOk || d.chosen.empty()) return;
  const RamViewStart start = DebRamViewStart(d.chosen);
  plat::SpawnRequest r;
  r.program = start.argv[0];
  // The arguments include the program path as their first entry, as argv expects.
  r.args = start.argv;
  r.working_folder = start.directory;
  int error = 0;
  const pid_t pid = plat::start_program(r, &error);
  // Without a process there is nothing to wait for. The thread below is detached and holds its own
  // copy of pid, so it needs nothing from this function after it returns.
  if (pid <= 0) return;
  // ramview runs on its own; its end is only collected, off the GUI thread.
  std::thread([pid] { plat::wait_program(pid); }).detach();
}

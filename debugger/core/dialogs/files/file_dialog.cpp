/*
 * Builds the file choosers and moves the values of their extra controls between dialog members and
 * control texts. DoModal packs a request and hands it with the dialog to DebShowFileChooser;
 * RunOnHost serves the case without a view. Either way OnInitDialog must come first, as it runs
 * SetUp and then fills the controls, and OnFileNameOK reads them back before Accept judges the
 * values. Derived classes supply the labels, control lists and exchange; the base keeps the order
 * of steps.
 */
#include "debugger/core/dialogs/files/file_dialog.h"

#include "debugger/core/dialogs/dialog_registry.h"
#include "debugger/core/dialogs/files/file_templates.h"
#include "debugger/core/object/command_map.h"
#include "debugger/core/object/core.h"
#include "debugger/core/object/messages.h"
#include "debugger/engine/errors.h"

namespace {

inline constexpr unsigned kHelpContextBase = 0x20000;
inline constexpr int kCommandLoadBinary = 35203;
inline constexpr int32_t kDebugSimulator = 1;
inline constexpr uint32_t kErrParameter = 6;
inline constexpr int kFrameRadix = 10;
// The string texts of the templates' labels.
inline constexpr int kTextStartAddress = 9200, kTextEndAddress = 9201, kTextDebugInfoOnly = 9202,
                     kTextAutomaticMap = 9203, kTextRunMinimised = 9206, kTextStartFrame = 9210,
                     kTextEndFrame = 9211;
inline constexpr int kFileKindBinary = 8, kFileKindLoadModule = 3, kFileKindProcedure = 2, kFileKindTrace = 14;
inline constexpr uint32_t kFilterBinary = 8416, kFilterLoadModule = 8408, kFilterProcedure = 8406,
                          kFilterTrace = 8427;

// Frame numbers are signed and decimal, so the exchange reads and shows them in radix 10.
DebValue frame_value() {
  DebValue v = DebValue::InitInt(0, 1);
  v.radix = kFrameRadix;
  v.SetSigned(1);
  return v;
}

}  // namespace

CDebFileDialog::CDebFileDialog(bool open, int32_t file_kind, uint32_t filter_id, const char* extension,
                               int template_id, int help_id)
    : file_kind_(file_kind), help_id_(help_id) {
  mode = open ? Mode::kOpen : Mode::kSave;
  // Only save choosers ask about overwriting by default; a caller that asks itself switches this
  // off after construction.
  overwrite_prompt = !open;
  if (filter_id != 0) filter = DebMessageText(filter_id, "");
  // Kept without its dot, as the chooser adds it.
  if (extension && *extension == '.') ++extension;
  default_extension = extension ? extension : "";
  extra = template_id ? DebFileTemplate(template_id) : nullptr;
  // The help context is an offset from the base: help id 2106 (0x83A) becomes 0x2083A. With id 0
  // the context is not set here.
  if (help_id != 0) help_context = kHelpContextBase + static_cast<unsigned>(help_id);
  not_found_text = DebMessageText(61858, "%1");
}

// True carries control texts into the members, false carries members into the controls. After a
// failed exchange focus names the control to return to; after a good one it is reset to 0.
bool CDebFileDialog::UpdateData(bool save) {
  CDataExchange dx(controls, save);
  DoDataExchange(dx);
  focus = dx.failed() ? dx.focus() : 0;
  return !dx.failed();
}

// SetUp has to precede the exchange: CFileSaveTrcDlg takes its limits from the members before a
// user's input can replace them.
void CDebFileDialog::OnInitDialog() {
  SetUp();
  UpdateData(false);
}

// Accept runs only after a good exchange, so overrides can rely on members that match the
// controls. The chosen name itself is not examined here.
bool CDebFileDialog::OnFileNameOK(const std::string&) { return UpdateData(true) && Accept(); }

int CDebFileDialog::RunOnHost(ide::FileChooserRequest& request) {
  ide::HostServicesLink* host = ide::host();
  if (!host) return ide::kAnswerCancel;
  OnInitDialog();
  // Host values are matched by position: checks[i] belongs to check_ids[i] and fields[i] to
  // field_ids[i]. Reordering an id list therefore changes what the host receives in each slot.
  request.checks.clear();
  request.fields.clear();
  for (int id : check_ids) request.checks.push_back(controls.text[id] == "1" ? 1 : 0);
  for (int id : field_ids) request.fields.push_back(controls.text[id]);
  // OK with an empty path counts as Cancel, and the path is cleared so that the caller cannot pick
  // up a leftover name.
  if (host->choose_file(request) != ide::kAnswerOk || request.path.empty()) {
    request.path.clear();
    return ide::kAnswerCancel;
  }
  // The shorter list sets the limit. If the host returns fewer values than were sent, the
  // remaining controls keep the texts OnInitDialog gave them.
  for (size_t i = 0; i < check_ids.size() && i < request.checks.size(); ++i)
    controls.text[check_ids[i]] = DebCheckText(request.checks[i] != 0);
  for (size_t i = 0; i < field_ids.size() && i < request.fields.size(); ++i)
    controls.text[field_ids[i]] = request.fields[i];
  // A host asks once: extras it left unreadable end the choice, their
  // messages shown.
  if (!OnFileNameOK(request.path)) {
    request.path.clear();
    return ide::kAnswerCancel;
  }
  set_chosen_path(request.path);
  return ide::kAnswerOk;
}

int CDebFileDialog::DoModal() {
  ide::FileChooserRequest request;
  request.file_kind = file_kind_;
  request.save = mode == Mode::kSave;
  request.filter = filter;
  request.default_extension = default_extension;
  request.directory = directory;
  request.help_id = static_cast<uint32_t>(help_id_);
  // Clears the previous choice first, so that a dialog shown again and cancelled does not still
  // report its old path.
  clear_chosen();
  const int answer = DebShowFileChooser(request, *this);
  if (answer != ide::kAnswerOk || request.path.empty()) {
    clear_chosen();
    return 0;
  }
  set_chosen_path(request.path);
  return 1;
}

// The template id doubles as the help id here, as in the other dialogs that have a template. Both
// addresses start out empty.
CFileSaveBinDlg::CFileSaveBinDlg()
    : CDebFileDialog(false, kFileKindBinary, kFilterBinary, ".BIN", kTemplateSaveBinary, kTemplateSaveBinary) {
  labels = {{kSaveStartLabel, kTextStartAddress}, {kSaveEndLabel, kTextEndAddress}};
  field_ids = {kSaveStartEdit, kSaveEndEdit};
  start.SetEmpty(1);
  end.SetEmpty(1);
}

void CFileSaveBinDlg::DoDataExchange(CDataExchange& dx) {
  DDX_DebAddress(dx, kSaveStartEdit, start);
  DDX_DebAddress(dx, kSaveEndEdit, end);
}

CFileLoadAbsDlg::CFileLoadAbsDlg()
    : CDebFileDialog(true, kFileKindLoadModule, kFilterLoadModule, ".ABS", kTemplateLoadModule, kTemplateLoadModule) {
  labels = {{kCheckDebugInfoOnly, kTextDebugInfoOnly}, {kCheckAutomaticMap, kTextAutomaticMap}};
  // The on-demand box is listed although SetUp hides it, so its state still goes to a host and
  // comes back through the exchange.
  check_ids = {kCheckDebugInfoOnly, kCheckAutomaticMap, kCheckOnDemand};
  // Without the binary load there is no memory to load into: only the
  // debug information can be read.
  debug_info_only = DebIsCommandEnabled(kCommandLoadBinary) ? 0 : 1;
}

void CFileLoadAbsDlg::SetUp() {
  CDebCore* core = DebGetCore();
  // Without a core the target counts as no simulator. The map box is then hidden, but
  // automatic_map keeps its default of 1 and is still exchanged.
  const bool simulator = core && core->setup().debug_type() == kDebugSimulator;
  controls.show(kCheckAutomaticMap, simulator);
  // Goes with the constructor's choice: when binary load is disabled, the box starts checked and
  // cannot be changed.
  controls.enable(kCheckDebugInfoOnly, DebIsCommandEnabled(kCommandLoadBinary) != 0);
  controls.show(kCheckOnDemand, false);
}

void CFileLoadAbsDlg::DoDataExchange(CDataExchange& dx) {
  DDX_Check(dx, kCheckDebugInfoOnly, debug_info_only);
  DDX_Check(dx, kCheckAutomaticMap, automatic_map);
  DDX_Check(dx, kCheckOnDemand, on_demand);
}

CFileLoadBinDlg::CFileLoadBinDlg()
    : CDebFileDialog(true, kFileKindBinary, kFilterBinary, ".BIN", kTemplateLoadBinary, kTemplateLoadBinary) {
  labels = {{kLoadStartLabel, kTextStartAddress}};
  field_ids = {kLoadStartEdit};
  start.SetEmpty(1);
}

void CFileLoadBinDlg::DoDataExchange(CDataExchange& dx) { DDX_DebAddress(dx, kLoadStartEdit, start); }

CFileLoadPrcDlg::CFileLoadPrcDlg()
    : CDebFileDialog(true, kFileKindProcedure, kFilterProcedure, ".PRC", kTemplateProcedure, kTemplateProcedure) {
  labels = {{kCheckRunMinimised, kTextRunMinimised}};
  check_ids = {kCheckRunMinimised};
}

void CFileLoadPrcDlg::DoDataExchange(CDataExchange& dx) { DDX_Check(dx, kCheckRunMinimised, run_minimised); }

// Template id 0 leaves the chooser without extra controls, so the exchange has nothing to move and
// OK passes at once.
CFileReferDlg::CFileReferDlg(int32_t file_kind, uint32_t filter_id, const char* default_extension, int help_id)
    : CDebFileDialog(true, file_kind, filter_id, default_extension, 0, help_id) {}

CFileWriteDlg::CFileWriteDlg(int32_t file_kind, uint32_t filter_id, const char* default_extension, int help_id)
    : CDebFileDialog(false, file_kind, filter_id, default_extension, 0, help_id) {}

CFileSaveTrcDlg::CFileSaveTrcDlg()
    : CDebFileDialog(false, kFileKindTrace, kFilterTrace, nullptr, kTemplateSaveTrace, kTemplateSaveTrace),
      start_frame(frame_value()),
      end_frame(frame_value()) {
  labels = {{kFrameStartLabel, kTextStartFrame}, {kFrameEndLabel, kTextEndFrame}};
  field_ids = {kFrameStartEdit, kFrameEndEdit};
  // The caller asks itself whether an existing file is appended to.
  overwrite_prompt = false;
}

void CFileSaveTrcDlg::SetUp() {
  // The user can only narrow the range the caller offers.
  lowest = static_cast<int32_t>(start_frame.GetInt());
  highest = static_cast<int32_t>(end_frame.GetInt());
}

void CFileSaveTrcDlg::DoDataExchange(CDataExchange& dx) {
  DDX_DebValue(dx, kFrameStartEdit, start_frame);
  DDX_DebValue(dx, kFrameEndEdit, end_frame);
}

bool CFileSaveTrcDlg::Accept() {
  const int32_t first = static_cast<int32_t>(start_frame.GetInt()), last = static_cast<int32_t>(end_frame.GetInt());
  // With 10 to 50 offered, 20 to 50 passes, 5 to 50 fails on the lower limit and 40 to 20 fails on
  // the order. A single frame, first equal to last, is allowed.
  if (first <= last && lowest <= first && last <= highest) return true;
  err_push(kErrParameter);
  // Shown at once because the chooser may stay open. The focus is set after UpdateData has reset
  // it, and goes to the start edit whichever bound failed.
  DebShowPendingMessages();
  focus = kFrameStartEdit;
  return false;
}

#include "debugger/windows/dialogs/property/property_sheet.h"

#include <sys/stat.h>

#include <cstdio>

#include "common/ui/model/resources.h"
#include "debugger/core/bindings/binding.h"
#include "debugger/core/dialogs/files/file_runners.h"
#include "debugger/core/object/core.h"
#include "debugger/core/object/messages.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/source/line_lookup.h"
#include "debugger/engine/source/source_files.h"
#include "debugger/engine/text/paths.h"
#include "debugger/windows/bases/services/file_info.h"
#include "debugger/windows/dialogs/base/dialog_text.h"
#include "debugger/windows/main/source/source_doc.h"
#include "debugger/windows/main/source/source_holder.h"
#include "debugger/windows/main/source/source_view.h"

namespace {

inline constexpr uint32_t kErrParameter = 6, kErrSourceNotOpened = 286;
inline constexpr int kTextByte = 9004, kTextGeneral = 8200;
inline constexpr int kTextBinary = 9014, kTextOctal = 9016, kTextDecimal = 9018, kTextHex = 9020;
inline constexpr int32_t kRequestTabWidth = 23;
// Above this CPU level a watch may show a double word.
inline constexpr int32_t kDoubleWordLevel = 32;

// The variable page's types: string and the page's own code.
struct TypeEntry {
  int string_id;
  int code;
  bool double_word;  // offered only above level 32
};
inline constexpr TypeEntry kTypes[] = {{9004, 0, false}, {9008, 1, false}, {9074, 2, false},
                                       {9009, 3, true},  {9011, 4, false}, {9012, 5, false}};
// The caller's codes of the page's codes 0-5.
inline constexpr int kCallerCodes[] = {0, 1, 2, 3, 5, 6};

std::string tab_text(int width) {
  char t[16];
  std::snprintf(t, sizeof t, "D'%d", width);
  return t;
}

std::string directory_of(const std::string& path) {
  std::string out(path.size() + 1, '\0');
  path_dir_copy(path.c_str(), out.data());
  out.resize(std::char_traits<char>::length(out.c_str()));
  return out;
}

// The size as the pages show it: decimal digits and the byte unit.
std::string size_of(uint32_t high, uint32_t low, const std::string& unit) {
  const uint64_t bytes = static_cast<uint64_t>(high) << 32 | low;
  return std::to_string(bytes) + unit;
}

bool exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

CSrcView* last_view() {
  CSrcWindowKind* holder = DebSourceHolder();
  return holder ? holder->GetLastView() : nullptr;
}

bool closes_only(int kind) { return kind == kSheetLoadModule || kind == kSheetSymbol || kind == kSheetModule; }

void set_general_title(DebPropertyPage& page) { page.title = DebDialogText(kTextGeneral); }

}  // namespace

// ---- Source and file pages ----

CEditPropertySourcePage::CEditPropertySourcePage() : DebPropertyPage(kTemplateSourcePage) {
  set_general_title(*this);
  BindCombo(kTabCombo, tabs);
}

void CEditPropertySourcePage::describe(const std::string& path) {
  full_path = path;
  directory.Assign(directory_of(path));
  uint32_t high = 0, low = 0;
  if (DebGetFileInfo(path, high, low, time_text) != 0) {
    DebShowPendingMessages();
    size_text.clear();
    time_text.clear();
    return;
  }
  std::string unit(1, ' ');
  unit += DebDialogText(kTextByte);
  size_text = size_of(high, low, unit);
}

bool CEditPropertySourcePage::exchange(bool save) {
  CDataExchange dx(Controls(), save);
  DDX_Text(dx, kFileName, file_name);
  DDX_DebFileName(dx, kDirectory, directory);
  DDX_Text(dx, kSize, size_text);
  DDX_Text(dx, kTime, time_text);
  return !dx.failed();
}

bool CEditPropertySourcePage::OnInitDialog() {
  tabs.ResetContent();
  for (int w : kTabChoices) tabs.AddString(tab_text(w));
  CSrcView* view = last_view();
  if (view) {
    tabs.SetCurSel(0);
    for (size_t i = 0; i < std::size(kTabChoices); ++i)
      if (kTabChoices[i] == view->tab_width()) tabs.SetCurSel(static_cast<int>(i));
    const CSrcDoc& doc = view->document();
    file_name = path_file_part(doc.full_path().c_str());
    describe(doc.full_path());
  } else {
    Controls().enable(kTabCombo, false);
  }
  exchange(false);
  return true;
}

bool CEditPropertyFilePage::OnInitDialog() {
  tabs.ResetContent();
  for (int w : kTabChoices) tabs.AddString(tab_text(w));
  tabs.SetCurSel(0);
  if (CDebCore* core = DebGetCore())
    for (size_t i = 0; i < std::size(kTabChoices); ++i)
      if (kTabChoices[i] == core->setup().environment().tab_size) tabs.SetCurSel(static_cast<int>(i));
  if (!full_path.empty()) {
    file_name = path_file_part(full_path.c_str());
    describe(full_path);
  }
  exchange(false);
  return true;
}

void CEditPropertySourcePage::OnEditChange(int id) {
  if (id != kDirectory) return;
  directory_changed = true;
  SetModified(true);
}

void CEditPropertySourcePage::OnSelChange(int id) {
  if (id != kTabCombo) return;
  tab_changed = true;
  SetModified(true);
}

void CEditPropertySourcePage::OnCommand(int id) {
  if (id != kRefer) return;
  std::string found = file_name;
  DebResolvePath(found);
  if (found.empty()) return;
  directory.Assign(found);
  exchange(false);
  directory_changed = true;
  SetModified(true);
}

std::string CEditPropertySourcePage::joined() const {
  const std::string& dir = directory.text;
  if (dir.empty()) return file_name;
  return dir.back() == '/' ? dir + file_name : dir + "/" + file_name;
}

// The source window of the last view is closed and opened again on the
// file in its new place, at the line its caret was on.
bool CEditPropertySourcePage::move_source(const std::string& to) {
  CSrcWindowKind* holder = DebSourceHolder();
  CSrcView* view = last_view();
  if (!holder || !view) return false;
  const uint32_t line = static_cast<uint32_t>(view->caret().line + 1);
  holder->CloseDocument(view->document());
  src_close();
  const DebWindowRequest at = DebSourceArgRequest({kOpenLine, 0, line});
  return holder->OpenWindow(to, &at) == 1;
}

// A window that shows the file moves with it; without one the engine
// finds the file in its new place from now on.
bool CEditPropertySourcePage::move_file(const std::string& to) {
  CSrcWindowKind* holder = DebSourceHolder();
  CSrcDoc* doc = holder ? holder->FindSource(file_name) : nullptr;
  if (!doc) {
    src_alias_set(file_name.c_str(), to.c_str());
    return true;
  }
  holder->NoteViewFocus(doc->first_view(), true);
  const uint32_t line = static_cast<uint32_t>(doc->first_view().caret().line + 1);
  holder->CloseDocument(*doc);
  src_close();
  const DebWindowRequest at = DebSourceArgRequest({kOpenLine, 0, line});
  return holder->OpenWindow(to, &at) == 1;
}

bool CEditPropertySourcePage::change_tab() {
  const int at = tabs.GetCurSel();
  if (at < 0 || at >= static_cast<int>(std::size(kTabChoices))) return false;
  const int width = kTabChoices[at];
  CDebCore* core = DebGetCore();
  CSrcWindowKind* holder = DebSourceHolder();
  DebWindowRequest r;
  r.kind = kRequestTabWidth;
  r.value = width;
  if (is_file_page()) {
    // The file page sets the width for every source window.
    if (core) core->setup().environment().tab_size = width;
    if (holder)
      for (const auto& doc : holder->documents()) doc->Control(r);
    return true;
  }
  if (!holder || !last_view()) return false;
  int taken = 1;
  for (const auto& doc : holder->documents()) taken &= doc->Control(r);
  if (taken == 0) return false;
  if (core) core->setup().environment().tab_size = width;
  return true;
}

bool CEditPropertySourcePage::OnApply() {
  if (!exchange(true)) return false;
  bool moved = true, tabbed = true;
  if (directory_changed) {
    const std::string to = joined();
    moved = exists(to) && (is_file_page() ? move_file(to) : move_source(to));
    if (moved) directory_changed = false;
  }
  if (tab_changed) {
    tabbed = change_tab();
    if (tabbed) tab_changed = false;
  }
  if (!tabbed) {
    err_push(kErrParameter);
    DebShowPendingMessages();
    FocusControl(kTabCombo);
    return false;
  }
  if (!moved) {
    err_push(kErrSourceNotOpened);
    DebShowPendingMessages();
    FocusControl(kDirectory);
    return false;
  }
  return DebPropertyPage::OnApply();
}

// ---- Read-only pages ----

CEditPropertyAbsolutePage::CEditPropertyAbsolutePage() : DebPropertyPage(kTemplateLoadModulePage) {
  set_general_title(*this);
}

bool CEditPropertyAbsolutePage::OnInitDialog() {
  CDebCore* core = DebGetCore();
  file_name = core ? core->var_table().GetLoadModuleName() : std::string();
  if (file_name.empty()) {
    file_name = "???";
  } else {
    const uint64_t bytes = static_cast<uint64_t>(core->var_table().file_size());
    size_text = std::to_string(bytes) + std::string(ui::translated(" byte"));
    time_text = core->var_table().file_time();
  }
  CDataExchange dx(Controls(), false);
  DDX_Text(dx, kFileName, file_name);
  DDX_Text(dx, kSize, size_text);
  DDX_Text(dx, kTime, time_text);
  return true;
}

CEditPropertySymbolPage::CEditPropertySymbolPage() : DebPropertyPage(kTemplateSymbolPage) { set_general_title(*this); }

bool CEditPropertySymbolPage::OnInitDialog() {
  CDataExchange dx(Controls(), false);
  DDX_Text(dx, kName, name);
  DDX_Text(dx, kScope, scope);
  DDX_Text(dx, kStorage, storage);
  DDX_Text(dx, kAddress, address);
  return true;
}

CEditPropertyModulePage::CEditPropertyModulePage() : DebPropertyPage(kTemplateModulePage) { set_general_title(*this); }

bool CEditPropertyModulePage::OnInitDialog() {
  CDataExchange dx(Controls(), false);
  DDX_Text(dx, kModuleName, module_name);
  return true;
}

// ---- Variable page ----

CEditPropertyVariablePage::CEditPropertyVariablePage() : DebPropertyPage(kTemplateVariablePage) {
  set_general_title(*this);
  BindCombo(kTypeCombo, types);
}

void CEditPropertyVariablePage::SetDisplayType(int code) {
  display_type = 0;
  for (size_t i = 1; i < std::size(kCallerCodes); ++i)
    if (kCallerCodes[i] == code) display_type = static_cast<int>(i);
}

int CEditPropertyVariablePage::GetDisplayType() const { return kCallerCodes[display_type]; }

bool CEditPropertyVariablePage::OnInitDialog() {
  const int text = radix == 2 ? kTextBinary : radix == 8 ? kTextOctal : radix == 10 ? kTextDecimal : kTextHex;
  radix_text = DebDialogText(text);
  types.ResetContent();
  codes.clear();
  if (!type_fixed) {
    const bool wide = ArchInfoGetCpuLevel() > kDoubleWordLevel;
    for (const TypeEntry& t : kTypes) {
      if (t.double_word && !wide) continue;
      types.AddString(DebDialogText(t.string_id));
      codes.push_back(t.code);
      if (t.code == display_type) types.SetCurSel(types.GetCount() - 1);
    }
  }
  Controls().enable(kTypeCombo, !type_fixed);
  CDataExchange dx(Controls(), false);
  DDX_Text(dx, kExpression, expression);
  DDX_Text(dx, kValue, value);
  DDX_Text(dx, kRadixText, radix_text);
  DDX_Text(dx, kAddress, address);
  return true;
}

void CEditPropertyVariablePage::OnOK() {
  // Without a selection (a fixed type, a code the list lacks) the stored
  // code stays.
  const int at = types.GetCurSel();
  if (at >= 0 && at < static_cast<int>(codes.size())) display_type = codes[static_cast<size_t>(at)];
}

// ---- The sheet ----

CEditPropertySheet::CEditPropertySheet(int kind, int caption_id)
    : DebPropertySheet(caption_id, closes_only(kind) ? Layout::kCloseButton : Layout::kApplyButton),
      kind_(kind),
      close_only_(closes_only(kind)) {
  DebPropertyPage* pages[] = {&source, &absolute, &symbol, &variable, &module, nullptr, &file};
  if (kind >= 0 && kind < static_cast<int>(std::size(pages)) && pages[kind]) AddPage(*pages[kind]);
}

std::unique_ptr<CEditPropertySheet> DebPropertySheetOf(const ide::DialogRequest& r) {
  const int caption = r.values.empty() ? kCaptionSourceFile : r.values[0];
  auto sheet = std::make_unique<CEditPropertySheet>(r.page, caption);
  auto text = [&r](size_t i) { return i < r.texts.size() ? r.texts[i] : std::string(); };
  auto value = [&r](size_t i, int none) { return i < r.values.size() ? r.values[i] : none; };
  switch (r.page) {
    case kSheetSymbol:
      sheet->symbol.name = text(0);
      sheet->symbol.scope = text(1);
      sheet->symbol.storage = text(2);
      sheet->symbol.address = text(3);
      break;
    case kSheetModule: sheet->module.module_name = text(0); break;
    case kSheetSourceFile: sheet->file.full_path = text(0); break;
    case kSheetVariable:
      sheet->variable.expression = text(0);
      sheet->variable.value = text(1);
      sheet->variable.address = text(2);
      sheet->variable.radix = value(1, 10);
      sheet->variable.type_fixed = value(2, 1);
      sheet->variable.SetDisplayType(value(3, 0));
      break;
    default: break;
  }
  return sheet;
}

void DebPropertySheetAnswer(CEditPropertySheet& sheet, ide::DialogRequest& r) {
  if (sheet.kind() != kSheetVariable) return;
  r.values.resize(4);
  r.values[3] = sheet.variable.GetDisplayType();
}

#include "checker/cverify/model/customize/editor_page.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"
#include "common/ui/model/template_registry.h"
#include "platform/paths.h"
#include "platform/user_config.h"

namespace cverify {

namespace {

namespace id = editor_ids;
using K = ui::ControlKind;
constexpr std::string_view kSection = "Editor";

constexpr ui::ControlSpec kControls[] = {
    {K::kGroupBox, -1, "Display", 6, 4, 140, 118},
    {K::kCheck, id::kViewNumber, "&Line numbers", 12, 16, 128, 11},
    {K::kCheck, id::kViewRuler, "&Ruler", 12, 29, 128, 11},
    {K::kCheck, id::kViewReturn, "Line &ends", 12, 42, 128, 11},
    {K::kCheck, id::kViewEof, "End of &file", 12, 55, 128, 11},
    {K::kCheck, id::kViewTab, "&Tabs", 12, 68, 128, 11},
    {K::kCheck, id::kViewDSpace, "&Wide spaces", 12, 81, 128, 11},
    {K::kCheck, id::kAutoIndent, "Auto &indent", 12, 94, 128, 11},
    {K::kGroupBox, -1, "Tab width", 6, 126, 140, 26},
    {K::kRadio, id::kTab2, "&2", 12, 137, 36, 11, ui::kGroupStart},
    {K::kRadio, id::kTab4, "&4", 52, 137, 36, 11},
    {K::kRadio, id::kTab8, "&8", 92, 137, 36, 11},
    {K::kGroupBox, -1, "Highlighting", 152, 4, 186, 148},
    {K::kCheck, id::kCKey, "&C keywords", 158, 16, 92, 11},
    {K::kButton, 179, nullptr, 252, 15, 22, 12},
    {K::kButton, id::kEditC, "Edit...", 280, 15, 52, 12},
    {K::kCheck, id::kAKey, "&Assembler", 158, 31, 92, 11},
    {K::kButton, 180, nullptr, 252, 30, 22, 12},
    {K::kButton, id::kEditAsm, "Edit...", 280, 30, 52, 12},
    {K::kCheck, id::kUKey, "&User keywords", 158, 46, 92, 11},
    {K::kButton, 181, nullptr, 252, 45, 22, 12},
    {K::kButton, id::kEditUser, "Edit...", 280, 45, 52, 12},
    {K::kCheck, id::kUFun, "User &functions", 158, 61, 92, 11},
    {K::kButton, 427, nullptr, 252, 60, 22, 12},
    {K::kButton, id::kEditFunc, "Edit...", 280, 60, 52, 12},
    {K::kEdit, id::kFuncFile, nullptr, 158, 76, 146, 12},
    {K::kButton, id::kBrowseFunc, "...", 308, 76, 24, 12},
    {K::kCheck, id::kComment, "C&omments", 158, 93, 92, 11},
    {K::kLabel, -1, "Tag lines:", 158, 110, 92, 10},
    {K::kButton, 182, nullptr, 252, 108, 22, 12},
    {K::kLabel, -1, "Found text:", 158, 124, 92, 10},
    {K::kButton, 183, nullptr, 252, 122, 22, 12},
    {K::kLabel, -1, "Error lines:", 158, 138, 92, 10},
    {K::kButton, 184, nullptr, 252, 136, 22, 12},
};
constexpr ui::DialogSpec kSpec = {kEditorPageTemplate, 0, "Editor", "Sans Serif", 9, 344, 158, kControls};
const ui::TemplateRegistration kSpecRegistered{kSpec};

size_t switch_index(int control) {
  for (size_t i = 0; i < kEditorSwitches.size(); ++i)
    if (kEditorSwitches[i].control == control) return i;
  return kEditorSwitches.size();
}

int colour_index(int button) {
  for (size_t i = 0; i < kColourRoles.size(); ++i)
    if (kColourRoles[i].button == button) return static_cast<int>(i);
  return -1;
}

bool exists(const std::string& path) {
  struct stat st{};
  return ::stat(path.c_str(), &st) == 0;
}

std::string base_name(const std::string& path) {
  const size_t at = plat::last_separator(path);
  return at == std::string::npos ? path : path.substr(at + 1);
}

}  // namespace

int refuse_function_file(const std::string& path) {
  struct stat st{};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return id::kFuncRefused;
  // The record files would be taken for text and spoilt by the next OK.
  const std::string name = base_name(path);
  if (name == kCKeywordFile || name == kAsmKeywordFile || name == kUserKeywordFile) return id::kFuncRefused;
  std::ifstream in(path, std::ios::binary);
  std::string first;
  if (!in || !std::getline(in, first)) return id::kFuncRefused;
  if (!first.empty() && first.back() == '\r') first.pop_back();
  return first == kExtendedHeader ? 0 : id::kFuncRefused;
}

CCustomPage2::CCustomPage2(plat::AppProfile& profile, std::string keyword_folder, bool japanese)
    : ui::PropertyPage(kSpec), profile_(profile), folder_(std::move(keyword_folder)), japanese_(japanese) {
  if (!folder_.empty() && !plat::ends_with_separator(folder_)) folder_ += '/';
  // A colour chosen in a sheet that was cancelled is not kept.
  for (size_t i = 0; i < kColourRoles.size(); ++i)
    colours_[i] = profile_.get_int(kSection, kColourRoles[i].key, kColourRoles[i].fallback) & 0xFFFFFF;
}

const ui::DialogSpec& CCustomPage2::spec() { return kSpec; }

std::string CCustomPage2::keyword_file(int edit_button) const {
  switch (edit_button) {
    case id::kEditC: return folder_ + kCKeywordFile;
    case id::kEditAsm: return folder_ + kAsmKeywordFile;
    case id::kEditUser: return folder_ + kUserKeywordFile;
    case id::kEditFunc: return m_strFuncFile;
    default: return {};
  }
}

bool CCustomPage2::OnInitDialog() {
  for (size_t i = 0; i < kEditorSwitches.size(); ++i) {
    if (kEditorSwitches[i].japanese_only && !japanese_) continue;
    values_[i] = profile_.get_int(kSection, kEditorSwitches[i].key, 0) != 0 ? 1 : 0;
  }
  m_nTabCnt = profile_.get_int(kSection, "TabCnt", 1);
  if (m_nTabCnt < 0 || m_nTabCnt > 2) m_nTabCnt = 1;
  m_strUFunFile = profile_.get_string(kSection, "UFunFile", "");
  edit_enabled_ = {value(id::kCKey), value(id::kAKey), value(id::kUKey), value(id::kUFun)};
  const std::string fallback = folder_ + kDefaultFuncFile;
  if (m_strUFunFile.empty()) {
    m_strFuncFile = m_strUFunFile = fallback;
  } else if (!exists(m_strUFunFile)) {
    m_strFuncFile = m_strUFunFile = fallback;
    if (plat::make_directories(folder_)) make_if_missing(fallback, builtin_user_function_file());
  } else {
    m_strFuncFile = m_strUFunFile;
  }
  return true;
}

bool CCustomPage2::value(int control) const {
  const size_t i = switch_index(control);
  return i < values_.size() && values_[i] != 0;
}

int32_t CCustomPage2::colour(int button) const {
  const int i = colour_index(button);
  return i < 0 ? 0 : colours_[static_cast<size_t>(i)];
}

bool CCustomPage2::enabled(int control) const {
  switch (control) {
    case id::kEditC: return edit_enabled_[0];
    case id::kEditAsm: return edit_enabled_[1];
    case id::kEditUser: return edit_enabled_[2];
    case id::kEditFunc:
    case id::kFuncFile:
    case id::kBrowseFunc: return edit_enabled_[3];
    case id::kViewDSpace: return japanese_;
    default: return true;
  }
}

bool CCustomPage2::make_if_missing(const std::string& path, const std::string& bytes) {
  if (exists(path)) return true;
  int error = 0;
  if (!plat::make_directories(folder_)) error = errno;
  else if (write_whole_file(path, bytes, &error)) return true;
  if (on_file_error) on_file_error(path, error);
  return false;
}

void CCustomPage2::on_key_switch(int control, const std::string& path, const std::string& bytes, bool on) {
  values_[switch_index(control)] = on ? 1 : 0;
  if (on && !make_if_missing(path, bytes)) return;
  const size_t slot = control == id::kCKey ? 0 : control == id::kAKey ? 1 : control == id::kUKey ? 2 : 3;
  edit_enabled_[slot] = on;
}

void CCustomPage2::OnCheckCKey(bool on) { on_key_switch(id::kCKey, keyword_file(id::kEditC), builtin_c_keyword_file(), on); }
void CCustomPage2::OnCheckAKey(bool on) {
  on_key_switch(id::kAKey, keyword_file(id::kEditAsm), builtin_asm_keyword_file(), on);
}
void CCustomPage2::OnCheckUKey(bool on) { on_key_switch(id::kUKey, keyword_file(id::kEditUser), std::string(), on); }

void CCustomPage2::OnCheckUFun(bool on) {
  if (on && !m_strUFunFile.empty()) m_strFuncFile = m_strUFunFile;
  on_key_switch(id::kUFun, m_strFuncFile, builtin_user_function_file(), on);
}

void CCustomPage2::OnOptionChanged(int control, bool on) {
  const size_t i = switch_index(control);
  if (i >= values_.size() || (kEditorSwitches[i].japanese_only && !japanese_)) return;
  values_[i] = on ? 1 : 0;
  SetModified();
}

void CCustomPage2::OnTabWidth(int radio) {
  if (radio >= 0 && radio <= 2) m_nTabCnt = radio;
}

void CCustomPage2::edit(const std::string& path, KeywordForm form, int title) {
  CKeywordListDlg dlg;
  dlg.m_strFile = path;
  dlg.m_form = form;
  dlg.m_strTitle = std::string(ui::text(title));
  dlg.on_file_error = on_file_error;
  if (run_keyword_list) run_keyword_list(dlg);
}

void CCustomPage2::OnEditCKeywords() {
  if (make_if_missing(keyword_file(id::kEditC), builtin_c_keyword_file()))
    edit(keyword_file(id::kEditC), KeywordForm::kRecords, keyword_ids::kCTitle);
}

void CCustomPage2::OnEditAsmKeywords() {
  if (make_if_missing(keyword_file(id::kEditAsm), builtin_asm_keyword_file()))
    edit(keyword_file(id::kEditAsm), KeywordForm::kRecords, keyword_ids::kAsmTitle);
}

void CCustomPage2::OnEditUserKeywords() {
  // The dialog makes the file if it is missing.
  if (plat::make_directories(folder_)) edit(keyword_file(id::kEditUser), KeywordForm::kRecords, keyword_ids::kUserTitle);
}

void CCustomPage2::OnEditFuncKeywords() {
  if (!make_if_missing(m_strFuncFile, builtin_user_function_file())) return;
  edit(m_strUFunFile.empty() ? m_strFuncFile : m_strUFunFile, KeywordForm::kText, keyword_ids::kFuncTitle);
}

void CCustomPage2::OnBrowseFuncFile() {
  ui::FileRequest r;
  r.title = std::string(ui::text(id::kFuncBrowseTitle));
  r.filter = std::string(ui::text(id::kFuncFilter));
  r.default_ext.assign(1, '*');
  const size_t at = plat::last_separator(m_strUFunFile);
  r.initial = at == std::string::npos ? folder_ : m_strUFunFile.substr(0, at + 1);
  const auto chosen = ui::runner().file_dialog(r);
  if (!chosen) return;
  if (refuse_function_file(*chosen) != 0) {
    ui::message_box(ui::format_text(id::kFuncRefused, *chosen), ui::Icon::kWarning);
    return;
  }
  m_strUFunFile = m_strFuncFile = *chosen;
}

void CCustomPage2::OnColor(int button) {
  const int i = colour_index(button);
  if (i < 0) return;
  selected_button_ = button;
  const auto c = ui::runner().colour_dialog(static_cast<uint32_t>(colours_[static_cast<size_t>(i)]));
  if (c) colours_[static_cast<size_t>(i)] = static_cast<int32_t>(*c & 0xFFFFFF);
}

bool CCustomPage2::OnApply() {
  for (size_t i = 0; i < kEditorSwitches.size(); ++i) {
    if (kEditorSwitches[i].japanese_only && !japanese_) continue;
    profile_.write_int(kSection, kEditorSwitches[i].key, values_[i]);
    if (kEditorSwitches[i].control == id::kViewTab) profile_.write_int(kSection, "TabCnt", m_nTabCnt);
  }
  for (size_t i = 0; i < kColourRoles.size(); ++i) profile_.write_int(kSection, kColourRoles[i].key, colours_[i]);
  for (const char* key : {"CKeyFile", "AKeyFile", "UKeyFile"}) profile_.write_string(kSection, key, folder_);
  profile_.write_string(kSection, "UFunFile", m_strUFunFile);
  SetModified(false);
  return ui::PropertyPage::OnApply();
}

namespace {

int32_t colour_of(const plat::AppProfile& p, size_t role) {
  return p.get_int(kSection, kColourRoles[role].key, kColourRoles[role].fallback) & 0xFFFFFF;
}

}  // namespace

srcgui::EditorDisplaySettings editor_display_of(const plat::AppProfile& p, const std::string& func_file) {
  srcgui::EditorDisplaySettings d;
  auto on = [&](const char* key) { return p.get_int(kSection, key, 0) != 0 ? 1 : 0; };
  d.line.enabled = on("ViewNumber");
  d.ruler.enabled = on("ViewRuler");
  d.ret.enabled = on("ViewReturn");
  d.eof.enabled = on("ViewEOF");
  d.auto_indent = on("AutoIndent");
  d.tab.enabled = on("ViewTab");
  d.wide_space.enabled = on("ViewDSpace");
  d.c_key = {on("CKey"), colour_of(p, 0)};
  d.asm_key = {on("AKey"), colour_of(p, 1)};
  d.ext_key = {on("UKey"), colour_of(p, 2)};
  d.user_func = {on("UFun"), colour_of(p, 6)};
  d.comment.enabled = on("Comment");
  for (srcgui::DisplayPair* r : {&d.line, &d.ruler, &d.ret, &d.eof, &d.tab, &d.wide_space, &d.comment}) r->colour = -1;
  d.error_tag_colour = colour_of(p, 5);
  d.search_result_colour = colour_of(p, 4);
  const int32_t tab = p.get_int(kSection, "TabCnt", 1);
  d.tab_number = tab == 0 ? 2 : tab == 2 ? 8 : 4;
  d.user_func_file = func_file;
  return d;
}

}  // namespace cverify

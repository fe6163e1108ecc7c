#include "ide/common/docking/editor_options.h"


#include "common/ui/model/prompts.h"
#include "ide/common/docking/dialog_texts.h"
#include "ide/common/docking/editor_option_pages.h"
#include "ide/common/shell/texts.h"
#include "platform/textfile.h"

namespace cmn {
namespace {

constexpr const char* kKeywordFilter = "Keyword Files (*.txt)|*.txt|All Files (*.*)|*.*||";

uint32_t colour_value(int32_t v) { return static_cast<uint32_t>(v) & 0xFFFFFF; }

// The chooser starts from the colour the button shows.
void choose_colour(uint32_t* colour) {
  if (!colour) return;
  if (std::optional<uint32_t> chosen = ui::runner().colour_dialog(*colour)) *colour = *chosen & 0xFFFFFF;
}

// Which of the store's keyword strings a kind's item data names.
std::string KeywordFiles::*dir_of(int data) {
  switch (data) {
    case 1: return &KeywordFiles::AsmKeyFileDir;
    case 2: return &KeywordFiles::CppKeyFileDir;
    case 3: return &KeywordFiles::ExtKeyFileDir;
    default: return &KeywordFiles::CKeyFileDir;
  }
}
std::string KeywordFiles::*name_of(int data) {
  switch (data) {
    case 1: return &KeywordFiles::AsmKeyFileName;
    case 2: return &KeywordFiles::CppKeyFileName;
    case 3: return &KeywordFiles::ExtKeyFileName;
    default: return &KeywordFiles::CKeyFileName;
  }
}

std::string trimmed(const std::string& s) {
  const size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

}  // namespace

std::string keyword_path(const std::string& dir, const std::string& name) {
  if (dir.empty()) return name;
  return dir.back() == '/' ? dir + name : dir + "/" + name;
}

void split_keyword_path(const std::string& path, std::string& dir, std::string& name) {
  const size_t slash = path.rfind('/');
  dir = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  name = slash == std::string::npos ? path : path.substr(slash + 1);
}

std::vector<CheckEntry> check_entries(const OptionModes& modes) {
  std::vector<CheckEntry> e{{kStrCheckRet, &EditorValues::Ret},
                            {kStrCheckTab, &EditorValues::Tab},
                            {kStrCheckEof, &EditorValues::Eof},
                            {kStrCheckNumber, &EditorValues::Number}};
  if (modes.japanese) e.push_back({kStrCheckSpace, &EditorValues::Space});
  e.push_back({kStrCheckRuler, &EditorValues::Ruler});
  e.push_back({kStrCheckIndent, &EditorValues::AutoIndent});
  e.push_back({kStrCheckC, &EditorValues::CHilite});
  if (modes.cpp) e.push_back({kStrCheckCpp, &EditorValues::CPPHilite});
  e.push_back({kStrCheckAsm, &EditorValues::ASMHilite});
  e.push_back({kStrCheckComment, &EditorValues::REMHilite});
  e.push_back({kStrCheckUser, &EditorValues::EXTHilite});
  return e;
}

// --- the first page ------------------------------------------------------------------------

CUxoEdDispDlg::CUxoEdDispDlg(CUxoEdDataBase& store, OptionModes modes)
    : ui::PropertyPage(kDispPageSpec), store_(store), modes_(modes), entries_(check_entries(modes)) {
  // The tab's caption follows the interface's language, as the template's own English does not.
  title = dialog_title(kDispPage);
  // The font's working copy: the store keeps its own until OK.
  font_face = store_.FontName();
  font_size = store_.FontSize();
}

bool CUxoEdDispDlg::OnInitDialog() {
  const EditorValues& v = store_.values();
  tag_ = colour_value(v.TagCol);
  err_ = colour_value(v.ErrCol);
  c_ = colour_value(v.CColor);
  asm_ = colour_value(v.ASMColor);
  tab = v.TabNum;
  checks.clear();
  for (const CheckEntry& e : entries_) checks.push_back(v.*e.value != 0);
  return true;
}

uint32_t* CUxoEdDispDlg::colour_of(int control) {
  switch (control) {
    case kTagColour: return &tag_;
    case kErrColour: return &err_;
    case kCColour: return &c_;
    case kAsmColour: return &asm_;
    default: return nullptr;
  }
}
uint32_t CUxoEdDispDlg::colour(int control) const { return *const_cast<CUxoEdDispDlg*>(this)->colour_of(control); }

void CUxoEdDispDlg::ChooseColour(int control) { choose_colour(colour_of(control)); }

void CUxoEdDispDlg::ChooseFont() {
  ui::FontChoice f;
  f.face = font_face;
  f.point_size = font_size;
  f.fixed_pitch_only = true;
  if (std::optional<ui::FontChoice> chosen = ui::runner().font_dialog(f)) {
    font_face = chosen->face;
    font_size = chosen->point_size;
  }
}

bool CUxoEdDispDlg::OnKillActive() {
  if (tab < kTabMin || tab > kTabMax) {
    ui::message_box("Enter an integer between " + std::to_string(kTabMin) + " and " + std::to_string(kTabMax) + ".",
                    ui::Icon::kWarning);
    FocusControl(kTabWidth);
    return false;
  }
  return true;
}

bool CUxoEdDispDlg::OnApply() {
  if (!OnKillActive()) return false;
  EditorValues& v = store_.values();
  store_.SetFontName(font_face);
  store_.SetFontSize(font_size);
  v.TagCol = static_cast<int32_t>(tag_);
  v.ErrCol = static_cast<int32_t>(err_);
  v.CColor = static_cast<int32_t>(c_);
  v.ASMColor = static_cast<int32_t>(asm_);
  v.TabNum = tab;
  // By position: the entries present are those of the modes.
  for (size_t i = 0; i < entries_.size() && i < checks.size(); ++i) v.*entries_[i].value = checks[i] ? 1 : 0;
  if (auto* s = dynamic_cast<CUxoEdOption*>(sheet()); s && s->apply_to_editors) s->apply_to_editors();
  return true;
}

// --- the second page -----------------------------------------------------------------------

CUxoEdDispDlg2::CUxoEdDispDlg2(CUxoEdDataBase& store, OptionModes modes)
    : ui::PropertyPage(kDispPage2Spec), store_(store), modes_(modes) {
  title = dialog_title(kDispPage2);
  kinds_.push_back({"C Keyword", 0});
  kinds_.push_back({"Asm Keyword", 1});
  if (modes_.cpp) kinds_.push_back({"C++ Keyword", 2});
  kinds_.push_back({"User Keyword", 3});
}

bool CUxoEdDispDlg2::OnInitDialog() {
  const EditorValues& v = store_.values();
  rem_ = colour_value(v.RemCol);
  ret_ = colour_value(v.RetCol);
  tab_ = colour_value(v.TabCol);
  ext_ = colour_value(v.EXTColor);
  zspc_ = colour_value(v.ZspcCol);
  files_ = store_.keywords;
  shown_kind_ = -1;
  path.clear();
  OnKindChange(0);
  return true;
}

uint32_t* CUxoEdDispDlg2::colour_of(int control) {
  switch (control) {
    case kRemColour: return &rem_;
    case kRetColour: return &ret_;
    case kTabColour: return &tab_;
    case kExtColour: return &ext_;
    case kZspcColour: return &zspc_;
    default: return nullptr;
  }
}
uint32_t CUxoEdDispDlg2::colour(int control) const {
  return *const_cast<CUxoEdDispDlg2*>(this)->colour_of(control);
}

void CUxoEdDispDlg2::ChooseColour(int control) { choose_colour(colour_of(control)); }

void CUxoEdDispDlg2::store_path(int index) {
  if (index < 0 || static_cast<size_t>(index) >= kinds_.size()) return;
  const int data = kinds_[static_cast<size_t>(index)].data;
  split_keyword_path(path, files_.*dir_of(data), files_.*name_of(data));
}

void CUxoEdDispDlg2::OnKindChange(int index) {
  store_path(shown_kind_);
  selected_kind = index;
  if (index < 0 || static_cast<size_t>(index) >= kinds_.size()) return;
  const int data = kinds_[static_cast<size_t>(index)].data;
  path = keyword_path(files_.*dir_of(data), files_.*name_of(data));
  shown_kind_ = index;
}

void CUxoEdDispDlg2::Browse() {
  if (!modes_.extended) return;
  ui::FileRequest r;
  r.filter = kKeywordFilter;
  r.default_ext = "txt";
  r.overwrite_prompt = true;
  if (selected_kind >= 0 && static_cast<size_t>(selected_kind) < kinds_.size()) {
    const int data = kinds_[static_cast<size_t>(selected_kind)].data;
    r.initial = keyword_path(files_.*dir_of(data), files_.*name_of(data));
  }
  std::optional<std::string> chosen = ui::runner().file_dialog(r);
  if (!chosen) return;
  // A file that cannot be read passes: the control makes it. A FIFO or a
  // device chosen is not waited for.
  plat::TextReader::Options options;
  options.regular_only = true;
  options.end_mark = plat::EndMark::kNone;
  if (plat::TextReader in(options); in.open(*chosen)) {
    std::string first;
    plat::TextReader::Line line;
    in.append_line(first, 4096, line);
    if (first != kExtendedKeywordHeader) {
      ui::message_box("Illegal format type", ui::Icon::kError, ui::Buttons::kOk, 0, "Error");
      return;
    }
  }
  path = *chosen;
  store_path(shown_kind_);
}

void CUxoEdDispDlg2::Details() {
  const int data = selected_kind >= 0 && static_cast<size_t>(selected_kind) < kinds_.size()
                       ? kinds_[static_cast<size_t>(selected_kind)].data
                       : -1;
  if (keyword_list) keyword_list(trimmed(path), data);
}

bool CUxoEdDispDlg2::OnApply() {
  store_path(shown_kind_);
  EditorValues& v = store_.values();
  store_.keywords = files_;
  v.RemCol = static_cast<int32_t>(rem_);
  v.RetCol = static_cast<int32_t>(ret_);
  v.TabCol = static_cast<int32_t>(tab_);
  if (modes_.japanese) v.ZspcCol = static_cast<int32_t>(zspc_);
  v.EXTColor = static_cast<int32_t>(ext_);
  if (auto* s = dynamic_cast<CUxoEdOption*>(sheet()); s && s->apply_to_editors) s->apply_to_editors();
  return true;
}

// --- the sheet -----------------------------------------------------------------------------

CUxoEdOption::CUxoEdOption(CUxoEdDataBase& store, OptionModes modes)
    : ui::PropertySheet(kStrOptionSheet, std::string(text(kStrOptionSheet))), page1(store, modes),
      page2(store, modes) {
  AddPage(page1);
  AddPage(page2);
}

bool CUxoEdOption::OnInitDialog() {
  // No Apply, no Help: Cancel takes the place of Help, OK that of Cancel.
  ui::SheetButton* ok = button(ui::kSheetOkId);
  ui::SheetButton* cancel = button(ui::kSheetCancelId);
  ui::SheetButton* apply = button(ui::kSheetApplyId);
  ui::SheetButton* help = button(ui::kSheetHelpId);
  if (ok && cancel && help && apply) {
    const ui::Rect cancel_at = cancel->rect;
    cancel->rect = apply->rect;  // where Help stands when there is no Apply
    ok->rect = cancel_at;
    apply->shown = false;
    help->shown = false;
  }
  return true;
}

}  // namespace cmn

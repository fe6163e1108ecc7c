/*
 * Runs the editor's settings sheet with its two pages, and the keyword editor opened from the
 * second. On opening, a page takes switches and colours from the record into working state; the
 * colour tables link each button to its record field and, by position, to its slot in that state.
 * OnApply writes the colours back, whereas switches go back through take_switches, which the sheet
 * calls for the pages that have a window. The keyword editor works on lists in memory:
 * edit_keywords fills them from files, runs the dialog and writes them out once it is accepted.
 */
#include "common/srcgui/editor/editor_sheet.h"

#include <algorithm>
#include <cerrno>

#include "common/srcgui/editor/editor_document.h"
#include "common/srcgui/editor/keyword_files.h"
#include "common/srcgui/editor/source_text.h"
#include "common/srcgui/model/file_errors.h"
#include "common/ui/model/help.h"
#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"
#include "platform/nocase.h"
#include "platform/paths.h"

namespace srcgui {

namespace {

namespace id = editor_sheet_ids;
using ui::ControlKind;
using S = EditorDisplaySettings;

// The three radios stand in the order 2, 4, 8, which tab_width_of and tab_radio_of treat as
// indexes 0, 1 and 2.
constexpr ui::ControlSpec kPage1Controls[] = {
    {ControlKind::kGroupBox, -1, "Marks", 6, 4, 200, 136},
    {ControlKind::kCheck, id::kLine, "&Line numbers", 14, 18, 120, 12},
    {ControlKind::kButton, id::kColLine, nullptr, 160, 17, 30, 12},
    {ControlKind::kCheck, id::kRuler, "R&uler", 14, 33, 120, 12},
    {ControlKind::kButton, id::kColRuler, nullptr, 160, 32, 30, 12},
    {ControlKind::kCheck, id::kTab, "&Tabs", 14, 48, 120, 12},
    {ControlKind::kButton, id::kColTab, nullptr, 160, 47, 30, 12},
    {ControlKind::kCheck, id::kWideSpace, "&Wide spaces", 14, 63, 120, 12},
    {ControlKind::kButton, id::kColWideSpace, nullptr, 160, 62, 30, 12},
    {ControlKind::kCheck, id::kReturn, "Line &ends", 14, 78, 120, 12},
    {ControlKind::kButton, id::kColReturn, nullptr, 160, 77, 30, 12},
    {ControlKind::kCheck, id::kEof, "End of &file", 14, 93, 120, 12},
    {ControlKind::kButton, id::kColEof, nullptr, 160, 92, 30, 12},
    {ControlKind::kCheck, id::kComment, "&Comments", 14, 108, 120, 12},
    {ControlKind::kButton, id::kColComment, nullptr, 160, 107, 30, 12},
    {ControlKind::kLabel, -1, "Error line:", 14, 124, 120, 10},
    {ControlKind::kButton, id::kColErrorTag, nullptr, 160, 122, 30, 12},
    {ControlKind::kGroupBox, -1, "Tab width", 214, 4, 80, 62},
    {ControlKind::kRadio, id::kTab2, "&2", 222, 18, 60, 12, ui::kGroupStart},
    {ControlKind::kRadio, id::kTab4, "&4", 222, 33, 60, 12},
    {ControlKind::kRadio, id::kTab8, "&8", 222, 48, 60, 12},
    {ControlKind::kCheck, id::kAuto, "&Auto indent", 214, 76, 80, 12},
};
constexpr ui::DialogSpec kPage1 = {id::kPage1, 0, "Display", "Sans Serif", 9, 300, 146, kPage1Controls};

constexpr ui::ControlSpec kPage2Controls[] = {
    {ControlKind::kGroupBox, -1, "Keywords", 6, 4, 200, 80},
    {ControlKind::kCheck, id::kCKey, "&C keywords", 14, 18, 120, 12},
    {ControlKind::kButton, id::kColCKey, nullptr, 160, 17, 30, 12},
    {ControlKind::kCheck, id::kAsmKey, "&Assembler keywords", 14, 33, 120, 12},
    {ControlKind::kButton, id::kColAsmKey, nullptr, 160, 32, 30, 12},
    {ControlKind::kCheck, id::kExtKey, "&Extended keywords", 14, 48, 120, 12},
    {ControlKind::kButton, id::kColExtKey, nullptr, 160, 47, 30, 12},
    {ControlKind::kCheck, id::kUserFunc, "&User functions", 14, 63, 120, 12},
    {ControlKind::kButton, id::kColUserFunc, nullptr, 160, 62, 30, 12},
    {ControlKind::kLabel, -1, "User function &file:", 6, 92, 100, 10},
    {ControlKind::kEdit, id::kUserFile, nullptr, 6, 104, 262, 13},
    {ControlKind::kButton, id::kBrowseUserFile, "...", 272, 104, 22, 13},
    {ControlKind::kLabel, -1, "Search result:", 6, 126, 100, 10},
    {ControlKind::kButton, id::kColSearch, nullptr, 160, 124, 30, 12},
    {ControlKind::kButton, id::kKeywords, "&Keywords...", 214, 17, 80, 14},
};
constexpr ui::DialogSpec kPage2 = {id::kPage2, 0, "Keywords", "Sans Serif", 9, 300, 146, kPage2Controls};

// The lambdas return references, so one table serves both reading the record in OnInitDialog and
// writing it in OnApply. The row number is also the index into working_, so that array must have
// room for each row.
constexpr std::array<ColourField, 8> kPage1Colours = {{
    {id::kColEof, [](S& r) -> int32_t& { return r.eof.colour; }},
    {id::kColLine, [](S& r) -> int32_t& { return r.line.colour; }},
    {id::kColReturn, [](S& r) -> int32_t& { return r.ret.colour; }},
    {id::kColRuler, [](S& r) -> int32_t& { return r.ruler.colour; }},
    {id::kColComment, [](S& r) -> int32_t& { return r.comment.colour; }},
    {id::kColWideSpace, [](S& r) -> int32_t& { return r.wide_space.colour; }},
    {id::kColTab, [](S& r) -> int32_t& { return r.tab.colour; }},
    {id::kColErrorTag, [](S& r) -> int32_t& { return r.error_tag_colour; }},
}};

// The C++ keyword colour has no row, so this page neither shows nor changes it.
constexpr std::array<ColourField, 5> kPage2Colours = {{
    {id::kColCKey, [](S& r) -> int32_t& { return r.c_key.colour; }},
    {id::kColAsmKey, [](S& r) -> int32_t& { return r.asm_key.colour; }},
    {id::kColExtKey, [](S& r) -> int32_t& { return r.ext_key.colour; }},
    {id::kColUserFunc, [](S& r) -> int32_t& { return r.user_func.colour; }},
    {id::kColSearch, [](S& r) -> int32_t& { return r.search_result_colour; }},
}};

// Page 1's check boxes in the order of CIntEditorPage1::checks.
constexpr std::array<int, 8> kPage1Checks = {id::kAuto, id::kComment, id::kEof, id::kLine,
                                             id::kReturn, id::kRuler, id::kTab, id::kWideSpace};

// Index i follows kPage1Checks; a box moved in one place and not the other would save its state
// into the wrong field. The default branch serves index 7.
int32_t* page1_flag(S& r, size_t i) {
  switch (i) {
    case 0: return &r.auto_indent;
    case 1: return &r.comment.enabled;
    case 2: return &r.eof.enabled;
    case 3: return &r.line.enabled;
    case 4: return &r.ret.enabled;
    case 5: return &r.ruler.enabled;
    case 6: return &r.tab.enabled;
    default: return &r.wide_space.enabled;
  }
}

template <size_t N>
int index_of(const std::array<ColourField, N>& fields, int button) {
  for (size_t i = 0; i < N; ++i)
    if (fields[i].button == button) return static_cast<int>(i);
  return -1;
}

// Folds ASCII letters only and compares bytes as unsigned, so bytes from 0x80 up sort after ASCII
// whether or not char is signed. "Int" and "int" compare as equal.
bool lower_less(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    const auto l = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return static_cast<unsigned char>(l(x)) < static_cast<unsigned char>(l(y));
  });
}

}  // namespace

// Widths other than 4 and 8 fall to the first radio: a stored 3 shows as 2 and is saved as 2 by
// take_switches.
int tab_width_of(int radio) { return radio == 1 ? 4 : radio == 2 ? 8 : 2; }
int tab_radio_of(int width) { return width == 4 ? 1 : width == 8 ? 2 : 0; }

// The keyword editor.

void CKeywordDlg::set_kind(int p) {
  // The kind may come straight from the registry, so it is clamped: 7 becomes 3. The selection
  // must be renewed because its index belonged to another list.
  position = std::clamp(p, 0, 3);
  select(current().empty() ? -1 : 0);
}

// An index out of range, -1 included, clears the selection but leaves word as typed or last
// selected.
void CKeywordDlg::select(int index) {
  const auto& l = current();
  selected = index >= 0 && index < static_cast<int>(l.size()) ? index : -1;
  if (selected >= 0) word = l[static_cast<size_t>(selected)];
}

CKeywordDlg::Enabled CKeywordDlg::enabled() const {
  Enabled e;
  e.add = !word.empty();
  e.change = selected >= 0 && !word.empty();
  e.remove = selected >= 0;
  return e;
}

// Returns 0 when the word was added, otherwise the id of the reason. The limit counts bytes, and a
// word of exactly kMaxKeyword is accepted. A refused duplicate can move the selection but leaves
// the list as it was.
int CKeywordDlg::add() {
  if (word.size() > kMaxKeyword) return editor_sheet_ids::kTooLong;
  auto& l = current();
  if (has_keyword(l, word)) {
    for (size_t i = 0; i < l.size(); ++i)
      if (l[i].compare(0, word.size(), word) == 0) {
        selected = static_cast<int>(i);
        break;
      }
    return editor_sheet_ids::kDuplicate;
  }
  l.push_back(word);
  selected = static_cast<int>(l.size()) - 1;
  return 0;
}

int CKeywordDlg::change() {
  if (selected < 0) return 0;
  if (word.size() > kMaxKeyword) return editor_sheet_ids::kTooLong;
  auto& l = current();
  if (has_keyword(l, word)) return editor_sheet_ids::kDuplicate;
  // The new word goes to the end instead of the old place: with a, b, c, the first selected and d
  // typed, the list becomes b, c, d and index 2 is selected.
  l.erase(l.begin() + selected);
  l.push_back(word);
  selected = static_cast<int>(l.size()) - 1;
  return 0;
}

void CKeywordDlg::remove() {
  if (selected < 0) return;
  auto& l = current();
  l.erase(l.begin() + selected);
  // The entry that moved up is selected, or the new last one: removing index 2 of three gives 1.
  // Removing the sole entry gives -1, which select takes as no selection.
  const int at = std::min(selected, static_cast<int>(l.size()) - 1);
  select(at);
}

// Lists 0, 2, 3 and 4 are reset in memory; the files change when edit_keywords writes them.
// set_kind then renews the selection, whose index may lie past the end of a shorter list.
void CKeywordDlg::restore_defaults() {
  lists[0].assign(kDefaultCKeywords.begin(), kDefaultCKeywords.end());
  lists[2] = {"asm"};
  lists[3].clear();
  lists[4].clear();
  set_kind(position);
}

// Page 1.

CIntEditorPage1::CIntEditorPage1(S& record) : ui::PropertyPage(kPage1), record_(record) {}
const ui::DialogSpec& CIntEditorPage1::spec() { return kPage1; }
const std::array<ColourField, 8>& CIntEditorPage1::colours() { return kPage1Colours; }
const std::array<int, 8>& CIntEditorPage1::check_ids() { return kPage1Checks; }

bool CIntEditorPage1::OnInitDialog() {
  for (size_t i = 0; i < checks.size(); ++i) checks[i] = *page1_flag(record_, i) != 0;
  tab_radio = tab_radio_of(record_.tab_number);
  for (size_t i = 0; i < kPage1Colours.size(); ++i) working_[i] = kPage1Colours[i].field(record_);
  return true;
}

bool CIntEditorPage1::OnApply() {
  for (size_t i = 0; i < kPage1Colours.size(); ++i) kPage1Colours[i].field(record_) = working_[i];
  return true;
}

void CIntEditorPage1::take_switches(S& r) const {
  for (size_t i = 0; i < checks.size(); ++i) *page1_flag(r, i) = checks[i] ? 1 : 0;
  r.tab_number = tab_width_of(tab_radio);
}

// The choice goes to working_ and reaches the record in OnApply, so closing the sheet without it
// drops the colour. Cancelling the dialog gives false and changes nothing.
bool CIntEditorPage1::choose_colour(int button) {
  const int i = index_of(kPage1Colours, button);
  if (i < 0) return false;
  // The dialog starts at the record's colour, not at an earlier choice.
  const auto c = ui::runner().colour_dialog(static_cast<uint32_t>(kPage1Colours[static_cast<size_t>(i)].field(record_)));
  if (!c) return false;
  working_[static_cast<size_t>(i)] = static_cast<int32_t>(*c);
  return true;
}

int32_t CIntEditorPage1::working(int button) const {
  const int i = index_of(kPage1Colours, button);
  return i < 0 ? 0 : working_[static_cast<size_t>(i)];
}

// Page 2.

CIntEditorPage2::CIntEditorPage2(S& record, KeywordHost host)
    : ui::PropertyPage(kPage2), record_(record), host_(std::move(host)) {}
const ui::DialogSpec& CIntEditorPage2::spec() { return kPage2; }
const std::array<ColourField, 5>& CIntEditorPage2::colours() { return kPage2Colours; }

bool CIntEditorPage2::OnInitDialog() {
  c_key = record_.c_key.enabled != 0;
  asm_key = record_.asm_key.enabled != 0;
  ext_key = record_.ext_key.enabled != 0;
  user_func = record_.user_func.enabled != 0;
  for (size_t i = 0; i < kPage2Colours.size(); ++i) working_[i] = kPage2Colours[i].field(record_);
  user_file = record_.user_func_file;
  // A missing file gives way to the host's default, which is created with just the header line if
  // it is not there yet; take_user_file looks for that line. Without default_user_file the
  // record's path stays, and is created in the same way.
  if (user_file.empty() || !plat::file_exists(user_file)) {
    if (host_.default_user_file) user_file = host_.default_user_file();
    if (!user_file.empty() && !plat::file_exists(user_file)) {
      int e = 0;
      write_whole_file(user_file, host_.header + "\r\n", &e);
    }
  }
  return true;
}

bool CIntEditorPage2::OnApply() {
  for (size_t i = 0; i < kPage2Colours.size(); ++i) kPage2Colours[i].field(record_) = working_[i];
  record_.user_func_file = user_file;
  if (host_.store) host_.store->set_string("IntEditor\\PAGE2", "UserFuncFile", user_file);
  return true;
}

void CIntEditorPage2::take_switches(S& r) const {
  r.c_key.enabled = c_key;
  r.asm_key.enabled = asm_key;
  r.ext_key.enabled = ext_key;
  r.user_func.enabled = user_func;
}

bool CIntEditorPage2::choose_colour(int button) {
  const int i = index_of(kPage2Colours, button);
  if (i < 0) return false;
  const auto c = ui::runner().colour_dialog(static_cast<uint32_t>(kPage2Colours[static_cast<size_t>(i)].field(record_)));
  if (!c) return false;
  working_[static_cast<size_t>(i)] = static_cast<int32_t>(*c);
  return true;
}

int32_t CIntEditorPage2::working(int button) const {
  const int i = index_of(kPage2Colours, button);
  return i < 0 ? 0 : working_[static_cast<size_t>(i)];
}

// Accepts a file if its name is not one of the reserved ones, it can be read, and its first line
// is the header. user_file changes after the last test, so a refusal keeps the old choice.
bool CIntEditorPage2::take_user_file(const std::string& path) {
  const std::string name = plat::name_of(path);
  for (const char* reserved : {kKeywordFileC, "CppKWFileEx.txt", kKeywordFileAsm, kKeywordFileExt})
    if (name == reserved) {
      ui::message_box(ui::format_text(editor_sheet_ids::kRefusedUserFile, path), ui::Icon::kWarning, ui::Buttons::kOk);
      return false;
    }
  SourceText t;
  int error = 0;
  if (!read_source_file(path, t, &error)) {
    ReportFileException(FileException{cause_of_failure(path, error), path});
    return false;
  }
  const std::string bytes = bytes_from_source(t.utf8, false);
  // With no line break find gives npos and the whole text counts as the first line. Trailing
  // blanks and tabs are then dropped, so a header followed by spaces still matches.
  std::string first = bytes.substr(0, bytes.find('\n'));
  while (!first.empty() && (first.back() == ' ' || first.back() == '\t')) first.pop_back();
  if (!plat::equal_nocase(first, host_.header)) {
    ui::message_box(ui::format_text(editor_sheet_ids::kRefusedUserFile, path), ui::Icon::kWarning, ui::Buttons::kOk);
    return false;
  }
  user_file = path;
  return true;
}

void CIntEditorPage2::edit_keywords() {
  CKeywordDlg d;
  for (int slot : kKeywordSlots) {
    // Slot 4 is the page's current user file, even if OnApply has not stored it yet; the host
    // names the files of the other slots.
    const std::string path = slot == 4 ? user_file : host_.read_path ? host_.read_path(slot) : std::string();
    int error = 0;
    if (!read_keyword_file(path, host_.header, d.lists[static_cast<size_t>(slot)], &error))
      ui::message_box(ui::format_text(editor_sheet_ids::kUnreadable, path), ui::Icon::kWarning, ui::Buttons::kOk);
  }
  const int position = host_.store ? static_cast<int>(host_.store->get_dword("IntEditor", "nLanguage").value_or(0)) : 0;
  d.set_kind(position);
  // Cancelling ends here, before the registry or a file is written.
  if (!host_.run_dialog || !host_.run_dialog(d)) return;
  if (host_.store) host_.store->set_dword("IntEditor", "nLanguage", static_cast<uint32_t>(d.position));
  for (int slot : kKeywordSlots) {
    const auto& list = d.lists[static_cast<size_t>(slot)];
    const std::string path = slot == 4 ? user_file : host_.write_path ? host_.write_path(slot) : std::string();
    if (path.empty()) continue;
    std::string bytes;
    // The user file is built with the header, which take_user_file asks for, and from the list in
    // its own order. The others are sorted without case on a copy; the stable sort leaves words
    // that differ in case alone in their order.
    if (slot == 4) {
      bytes = keyword_text(host_.header, list);
    } else {
      std::vector<std::string> sorted = list;
      std::stable_sort(sorted.begin(), sorted.end(), lower_less);
      bytes = keyword_records(sorted);
    }
    // Written whole under a work name: a list that cannot be written keeps
    // its old file, and the others are still written.
    int error = 0;
    if (!write_whole_file(path, bytes, &error)) ReportFileException(FileException{cause_of_failure(path, error), path});
  }
}

// The sheet.

CIntEditorSheet::CIntEditorSheet(S& record, KeywordHost host)
    : ui::PropertySheet(editor_sheet_ids::kTitle), page1(record), page2(record, std::move(host)), record_(record) {
  // The order fixes the page indexes: page1 is 0 and page2 is 1, as load_start_page uses them.
  AddPage(page1);
  AddPage(page2);
  set_id(editor_sheet_ids::kPage1);
  // No Apply: the sheet's settings take effect together on OK.
  if (ui::SheetButton* apply = button(ui::kSheetApplyId)) apply->shown = false;
}

ui::PropertySheet::Result CIntEditorSheet::PressOther(int id) {
  if (id == ui::kSheetHelpId) ui::request_keyword_help(ui::help_file(), std::string(ui::text(editor_sheet_ids::kHelpKeyword)));
  return Result::kStay;
}

void CIntEditorSheet::take_switches() {
  // A page fills its switches from the record in OnInitDialog. One without a window may not have
  // done so, and taking its switches would overwrite the record with values nobody set.
  if (page1.has_window()) page1.take_switches(record_);
  if (page2.has_window()) page2.take_switches(record_);
}

void CIntEditorSheet::load_start_page(const plat::RegistryStore& store) {
  // A stored 1 opens the second page; a missing or other value opens the first.
  SetActivePage(static_cast<int>(store.get_dword("StartUp", "IndexIntEdit").value_or(0)) == 1 ? 1 : 0);
}

void CIntEditorSheet::save_start_page(plat::RegistryStore& store) const {
  // An active index of -1 would become 4294967295 in the unsigned value, so it is stored as 0.
  store.set_dword("StartUp", "IndexIntEdit", static_cast<uint32_t>(std::max(0, GetActiveIndex())));
}

}  // namespace srcgui

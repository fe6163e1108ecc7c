/*
 * Shows the command engine's aliases, variables and macros on three pages of one class, told apart
 * by the kind in their spec. The engine's tables are the only store: a page fills its list from
 * them, and Add and Delete change them and then refill the list. Row numbers are used as table
 * indexes, so the list must mirror its table. An entry typed but not added is settled before its
 * page is left or the sheet closes.
 */
#include "debugger/windows/dialogs/commands/command_sheet.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "debugger/core/object/messages.h"
#include "debugger/engine/command/name_tables.h"
#include "debugger/engine/errors.h"
#include "debugger/windows/dialogs/commands/command_text.h"

namespace {

inline constexpr int32_t kPageAlias = 1, kPageVariables = 2, kPageMacros = 3;

// The kinds are 0 for aliases, 1 for variables and anything else for macros; the helpers below
// choose in the same way.
int count_of(int kind) { return kind == 0 ? alias_count() : kind == 1 ? var_table_count() : macro_count(); }

std::string name_of(int kind, int i) {
  const char* n = kind == 0 ? alias_name_at(i) : kind == 1 ? var_name_at(i) : macro_name_at(i);
  return n ? n : "";
}

// The entry's whole text from its table (a macro's: its first body line).
std::string text_of(int kind, const std::string& name) {
  if (kind == 0) return alias_find(name.c_str()) ? alias_find(name.c_str()) : "";
  if (kind == 1) return var_find(name.c_str()) ? var_find(name.c_str()) : "";
  const char* body = macro_body(name.c_str());
  // A body is a run of zero-terminated lines ended by a 0xFF byte, so using it as a C string
  // yields the first line. The cast matters where char is signed, as 0xFF would then read as -1.
  return body && static_cast<uint8_t>(*body) != 0xFF ? body : "";
}

// The body as the edit shows it: each line followed by CR LF.
std::string body_text(const char* body) {
  std::string out;
  // Steps over each line and its zero: the lines "a" and "b" come out as "a", CR LF, "b", CR LF. A
  // null body gives an empty text.
  for (const char* p = body; p && static_cast<uint8_t>(*p) != 0xFF; p += std::strlen(p) + 1) out.append(p).append("\r\n");
  return out;
}

std::string first_word(const std::string& text) {
  const size_t start = text.find_first_not_of(" \t");
  if (start == std::string::npos) return {};
  // In "  add x,y" the word starts at 2 and the next blank is at 5, so 3 characters are taken.
  // With no blank after it the count is huge and substr stops at the end.
  return text.substr(start, text.find_first_of(" \t", start) - start);
}

}  // namespace

std::string DebCmdEntryLine(const std::string& name, const std::string& text) {
  char padded[64];
  // A name of up to 15 characters puts the text at column 16; a longer one pushes it to the right.
  std::snprintf(padded, sizeof padded, "%-15s", name.c_str());
  return std::string(padded) + " " + text;
}

// Joins the name and parameters as they are typed: "add" with "x" and "y" gives "add x,y". With
// null or empty parameters only the name comes back.
std::string DebMacroHeader(const std::string& name, const char* params) {
  std::string out = name;
  const char* sep = " ";
  for (const char* p = params; p && static_cast<uint8_t>(*p) != 0xFF; p += std::strlen(p) + 1) {
    out.append(sep).append(p);
    sep = ",";
  }
  return out;
}

// ---- A page ----

CViewCmdPage::CViewCmdPage(const CmdPageSpec& s) : DebPropertyPage(s.template_id), spec(s), pending_(*this, s.add) {
  title = DebCmdPageTitle(s.kind);
  list.one_column = true;
  BindListBox(s.list, list);
  name.max_length = 32;
}

// With save true the fields are read into name and text, with false they are written back. On a
// failure the focus goes to the field that caused it.
bool CViewCmdPage::exchange(bool save) {
  CDataExchange dx(Controls(), save);
  // Both fields are needed for an entry; a failed one is told (error 5).
  name.required = text.required = 1;
  DDX_DebRequiredText(dx, spec.name, name);
  DDX_DebRequiredText(dx, spec.text, text);
  if (dx.failed()) FocusControl(dx.focus());
  return !dx.failed();
}

bool CViewCmdPage::OnInitDialog() {
  // The names padded to 15 columns line up in the fixed-pitch font.
  DebUseFixedFont(Controls(), {spec.list});
  Refresh();
  return true;
}

void CViewCmdPage::Refresh() {
  list.ResetContent();
  const int n = count_of(spec.kind);
  for (int i = 0; i < n; ++i) {
    const std::string entry = name_of(spec.kind, i);
    list.AddString(DebCmdEntryLine(entry, text_of(spec.kind, entry)));
  }
  // The refilled list has no selection, so there is nothing to delete yet.
  Controls().enable(spec.remove, false);
}

bool CViewCmdPage::Add() {
  if (!exchange(true)) return false;
  int r = 0;
  err_clear();
  if (spec.kind == 0) {
    // The old entry is deleted first, so adding an existing name replaces it.
    alias_delete(name.text.c_str());
    r = alias_define(name.text.c_str(), text.text.c_str());
  } else if (spec.kind == 1) {
    var_delete(name.text.c_str());
    r = var_define(name.text.c_str(), text.text.c_str());
  } else {
    // The name field of a macro holds its whole header, such as "add x,y", but the table is
    // searched by the name alone.
    const std::string macro = first_word(name.text);
    if (!macro.empty()) macro_remove(macro.c_str());
    r = macro_register(name.text.c_str(), text.text.c_str());
  }
  if (r != 0) {
    DebShowPendingMessages();
    return false;
  }
  Refresh();
  FocusControl(spec.name);
  pending_.set(false);
  return true;
}

void CViewCmdPage::Delete() {
  const std::vector<int> chosen = list.GetSelItems();
  std::vector<std::string> names;
  // The names are collected before anything is removed: with a, b and c in the table, deleting a
  // would move b to index 0 and make the remaining row numbers wrong.
  for (int i : chosen) names.push_back(name_of(spec.kind, i));
  if (!chosen.empty() && static_cast<int>(chosen.size()) == count_of(spec.kind)) {
    spec.kind == 0 ? alias_remove_all() : spec.kind == 1 ? var_remove_all() : (void)macro_remove_all();
  } else {
    for (const std::string& n : names)
      spec.kind == 0 ? (void)alias_delete(n.c_str()) : spec.kind == 1 ? (void)var_delete(n.c_str()) : (void)macro_remove(n.c_str());
  }
  // Errors from the removals are dropped and not shown; the refilled list shows what remains.
  err_clear();
  Refresh();
  FocusControl(spec.name);
}

void CViewCmdPage::OnCommand(int id) {
  if (id == spec.add) Add();
  else if (id == spec.remove) Delete();
}

void CViewCmdPage::OnSelChange(int id) {
  if (id != spec.list) return;
  const std::vector<int> chosen = list.GetSelItems();
  Controls().enable(spec.remove, !chosen.empty());
  if (chosen.empty()) return;
  // From the table, not the line: a text with blanks comes back whole.
  const std::string entry = name_of(spec.kind, chosen.front());
  if (spec.kind == 2) {
    // Both start as null, so if the macro is not found the header is the bare name and the body is
    // empty.
    const char* params = nullptr;
    const char* body = nullptr;
    macro_find(entry.c_str(), &params, &body);
    name.text = DebMacroHeader(entry, params);
    text.text = body_text(body);
  } else {
    name.text = entry;
    text.text = text_of(spec.kind, entry);
  }
  exchange(false);
  // The fields now show a stored entry, which is nothing new to add.
  pending_.set(false);
}

void CViewCmdPage::OnEditChange(int id) {
  if (id != spec.name && id != spec.text) return;
  DialogControls& c = Controls();
  // An entry is pending only when both fields have text, since Add needs both.
  pending_.Edited(!c.text[spec.name].empty() && !c.text[spec.text].empty());
}

bool CViewCmdPage::AskPending() {
  return pending_.Leave([this] { return Add(); });
}

bool CViewCmdPage::OnKillActive() { return AskPending(); }

// ---- The sheet ----

CViewCmdSheet::CViewCmdSheet()
    : DebPropertySheet(kCaptionCommandSheet, Layout::kCloseButton),
      alias(kAliasPageSpec),
      variable(kVariablePageSpec),
      macro(kMacroPageSpec) {
  DebRegisterCommandTexts();
  // This order gives the page numbers 0, 1 and 2 that DebCommandSheetOf selects.
  AddPage(alias);
  AddPage(variable);
  AddPage(macro);
}

bool CViewCmdSheet::OnClose() {
  // Asks only the pages with a pending entry, and the first refusal keeps the sheet open without
  // asking the rest.
  for (CViewCmdPage* p : {&alias, &variable, &macro})
    if (p->pending() && !p->AskPending()) return false;
  return true;
}

std::unique_ptr<CViewCmdSheet> DebCommandSheetOf(const ide::DialogRequest& request) {
  auto sheet = std::make_unique<CViewCmdSheet>();
  // The request counts from 1 and the sheet from 0, so 2 opens page 1 and 3 opens page 2; any
  // other value opens the aliases.
  if (request.page == kPageVariables) sheet->SetActivePage(1);
  else if (request.page == kPageMacros) sheet->SetActivePage(2);
  else sheet->SetActivePage(0);
  return sheet;
}

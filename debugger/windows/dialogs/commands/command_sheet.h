// The command language's substitutions in a sheet: aliases, debug
// variables and macros, one page each, listed, added (replacing an entry
// of the name) and deleted in their tables at once. The sheet has only
// Close; an entry typed but not added is asked about when its page is left
// or the sheet closed.
#pragma once

#include <memory>
#include <string>

#include "debugger/core/state/values.h"
#include "debugger/windows/dialogs/base/debug_sheet.h"
#include "ide/shared/host_link.h"

inline constexpr char kCommandSheetName[] = "CViewCmdSheet";
inline constexpr int kCaptionCommandSheet = 8136;
inline constexpr int kTemplateAliasPage = 2183, kTemplateVariablePage = 2184, kTemplateMacroPage = 2185;

// A page's controls and its table.
struct CmdPageSpec {
  int template_id, title;
  int list, name, text, add, remove;
  int kind;  // 0 aliases, 1 debug variables, 2 macros
};
inline constexpr CmdPageSpec kAliasPageSpec{kTemplateAliasPage, 8205, 3122, 3116, 3118, 3119, 3123, 0};
inline constexpr CmdPageSpec kVariablePageSpec{kTemplateVariablePage, 8206, 3131, 3125, 3127, 3128, 3132, 1};
inline constexpr CmdPageSpec kMacroPageSpec{kTemplateMacroPage, 8207, 3140, 3134, 3136, 3137, 3141, 2};

class CViewCmdPage : public DebPropertyPage {
 public:
  explicit CViewCmdPage(const CmdPageSpec& spec);
  bool OnInitDialog() override;
  bool OnKillActive() override;
  void OnCommand(int id) override;
  void OnSelChange(int id) override;
  void OnEditChange(int id) override;

  // The fields as an entry, replacing one of its name; false (told) when a
  // field is empty or the table refuses it.
  bool Add();
  void Delete();
  void Refresh();
  bool pending() const { return pending_.pending(); }
  // Leaving with an entry not added: 8360 (Yes adds it).
  bool AskPending();

  const CmdPageSpec& spec;
  CDebListBox list;
  CDebValueBuffer name, text;

 private:
  bool exchange(bool save);
  DebPendingEntry pending_;
};

class CViewCmdSheet : public DebPropertySheet {
 public:
  CViewCmdSheet();
  bool OnClose() override;
  CViewCmdPage alias, variable, macro;
};

// The line of an entry: its name in 15 columns, a blank, its text.
std::string DebCmdEntryLine(const std::string& name, const std::string& text);
// A macro's header as typed: its name, and its parameters joined by ",".
std::string DebMacroHeader(const std::string& name, const char* params);

// The sheet of a request: page 1 aliases, 2 debug variables, 3 macros,
// anything else the first page.
std::unique_ptr<CViewCmdSheet> DebCommandSheetOf(const ide::DialogRequest& request);

/*
 * Answers the host's calls on the register window: creation, refreshes, commands, queries and
 * saving. The drawing and the values belong to the one view, while the shown flags are the
 * engine's, changed through reg_set_shown. The set-up carries the selection between openings:
 * OnCreateViews reads it and SaveState writes it.
 */
#include "debugger/windows/main/register/register_doc.h"

#include <cstdlib>

#include "debugger/core/dialogs/register_dialogs.h"
#include "debugger/core/menu/setup_menu.h"
#include "debugger/core/object/command_map.h"
#include "debugger/core/object/core.h"
#include "debugger/engine/registers/register_display.h"

namespace {

// Built on the first call; it stays empty, and the default size applies, until SetScreenCells
// fills it.
CRegDoc::ScreenCells& screen_cells() {
  static CRegDoc::ScreenCells cells;
  return cells;
}

inline constexpr int kDefaultColumns = 80, kDefaultLines = 25;
inline constexpr int kQueryTextLimit = 2048;

// The pop-up menu's commands that the core's bodies carry out, and the
// font dialog's.
struct CoreCommand {
  int id;
  int (*body)(const DebCmdRequest*);
};
constexpr CoreCommand kCoreCommands[] = {
    {kCmdRegisterSelect, DebCmdSelectRegisters}, {kCmdRegisterEdit, DebCmdEditRegister}, {35731, DebCmdWindowFont}};

CDebSetup* setup() {
  CDebCore* core = DebGetCore();
  return core ? &core->setup() : nullptr;
}

}  // namespace

void CRegDoc::SetScreenCells(ScreenCells cells) { screen_cells() = std::move(cells); }

CRegDoc::CRegDoc() : CCmnDoc(kRegisterKind), view_(std::make_shared<CRegView>()) {}

void CRegDoc::OnNewDocument(const DebWindowRequest* argument) {
  CCmnDoc::OnNewDocument(argument);
  if (!argument || argument->kind != kOpenRegisterSelection || argument->items.empty()) return;
  // Reopened from the set-up: only the listed registers show.
  const int n = reg_count();
  for (int i = 0; i < n; ++i) reg_set_shown(i, 0);
  for (const std::string& item : argument->items) {
    const int index = std::atoi(item.c_str());
    // An index outside the register table, or of a register that is not available, is passed over
    // and the rest of the list still counts.
    if (index >= 0 && index < n && reg_get_available(index)) reg_set_shown(index, 1);
  }
}

bool CRegDoc::OnCreateViews() {
  auto [columns, lines] = screen_cells() ? screen_cells()() : std::pair{kDefaultColumns, kDefaultLines};
  // One cell more than the screen each way: the defaults of 80 by 25 give a grid of 81 by 26.
  view_->SetGridSize(columns + 1, lines + 1);
  if (!view_->has_grid()) return false;
  std::vector<uint16_t> selection;
  if (const CDebSetup* s = setup()) s->GetRegisterSelection(selection);
  // Must come before Initialise, whose refresh returns at once when there are no entries. An empty
  // selection leaves the engine's shown flags as they are.
  view_->CreateEntries(selection);
  view_->Initialise();
  return true;
}

int CRegDoc::Update(const DebWindowUpdate& update) {
  // A refresh of one register names its code in the sub-code.
  view_->Refresh(update.event == kEventSelectedRegister ? update.sub_code : 0);
  return 1;
}

int CRegDoc::Command(int32_t code, int32_t value, const char* text) {
  // The base class acts first and its result is returned. Colours are loaded before the refresh,
  // which here draws again without reading the target.
  const int result = CCmnDoc::Command(code, value, text);
  if (code == kCommandColours) view_->LoadColours();
  if (code == kCommandColours || code == kRequestFont) view_->Refresh(kRegRedrawOnly);
  return result;
}

int CRegDoc::Query(DebWindowQuery& query) {
  switch (query.code) {
    case kQuerySelectionText:
      if (!view_->selection_shown() || view_->selected_text().empty()) return 0;
      query.text = view_->selected_text().substr(0, kQueryTextLimit);
      return 1;
    case kQueryDump: view_->DumpView(); return 1;
    case kQueryCurrentRegister: {
      const int at = view_->current();
      // No register is current when none is shown, so the index is checked before use.
      if (at < 0 || at >= static_cast<int>(view_->entries().size())) return 0;
      query.value = view_->entries()[static_cast<size_t>(at)].code;
      return 1;
    }
    default: return 0;
  }
}

int CRegDoc::OnCommand(int id) {
  for (const CoreCommand& c : kCoreCommands)
    if (c.id == id) {
      c.body(nullptr);
      return 1;
    }
  return 0;
}

bool CRegDoc::IsCommandEnabled(int id) const { return DebIsCommandEnabled(id) != 0; }

int CRegDoc::SaveState() {
  // Saves positions in the register table, not register codes, in the ascending order
  // CreateEntries relies on.
  if (CDebSetup* s = setup()) s->SetRegisterSelection(view_->ShownIndexes());
  return 0;
}

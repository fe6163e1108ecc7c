// The choice among the symbols one name stands for.
#include <cstdio>
#include <vector>

#include "debugger/core/dialogs/dialog_registry.h"
#include "debugger/core/state/var_table.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/symbols/name_collector.h"
#include "debugger/engine/symbols/name_search.h"
#include "debugger/engine/symbols/symbol_lookup.h"
#include "debugger/engine/symbols/sym_ref.h"
#include "ide/shared/host_link.h"

namespace {

inline constexpr char kAmbiguityDialog[] = "CDebAmbiguityDlg";

bool is_code(const SymbolInfo& info) {
  const uint16_t kind = info.kind & kKindMask;
  return kind == kSymFunction || kind == kSymLabel;
}

// "module\name  H'address", so that two statics of one name tell apart.
std::string candidate_text(const SymbolInfo& info) {
  std::string text;
  const dbg_info* model = dbg_model();
  if (model && info.module >= 0 && static_cast<size_t>(info.module) < model->modules.size()) {
    const char* module = model->modules[static_cast<size_t>(info.module)].name;
    if (module && *module) text.append(module).append("\\");
  }
  text += info.display_name && *info.display_name ? info.display_name : info.name ? info.name : "";
  char address[24];
  std::snprintf(address, sizeof address, "  H'%06X", static_cast<unsigned>(info.value) & 0xFFFFFFu);
  return text + address;
}

// Every symbol of the bare name, one per distinct symbol.
std::vector<SymbolInfo> candidates(const char* name, bool code_only) {
  std::vector<SymbolInfo> out;
  name_collect_begin(name);
  int others = 0;
  sym_find_any(name, &others, 0);
  for (int i = 0; i < name_collect_count(); ++i) {
    SymbolInfo info{};
    if (name_collect_get(i, &info) != 1 || !info.symbol) continue;
    if (code_only && !is_code(info)) continue;
    bool seen = false;
    for (const SymbolInfo& o : out) seen = seen || o.symbol == info.symbol;
    if (!seen) out.push_back(info);
  }
  name_collect_end();
  err_clear();
  return out;
}

}  // namespace

int CDebVarTable::FindSymbolInteractive(const std::string& text, SymbolInfo& out, bool code_only) const {
  sym_ref r{};
  if (sym_parse(text.c_str(), &r) != 0) {
    err_clear();
    return 0;
  }
  // A name with its module or function part, or the root's, names one.
  const bool bare = !r.root && !r.module && !r.function && r.name;
  std::vector<SymbolInfo> found;
  if (bare && DebHasDialogRunner(kAmbiguityDialog)) found = candidates(r.name, code_only);
  if (found.size() > 1) {
    sym_ref_free(&r);
    ide::DialogRequest d;
    d.name = kAmbiguityDialog;
    for (const SymbolInfo& c : found) d.texts.push_back(candidate_text(c));
    const int answer = DebShowDialog(d);
    const int chosen = d.values.empty() ? -1 : d.values.front();
    if (answer != ide::kAnswerOk || chosen < 0 || static_cast<size_t>(chosen) >= found.size()) return kCancelled;
    out = found[static_cast<size_t>(chosen)];
    return 1;
  }
  SymbolInfo info{};
  const int hit = sym_lookup(&info, &r, kLookupScope, 0);
  sym_ref_free(&r);
  if (hit != 1) {
    err_clear();
    return 0;
  }
  // The scope's answer is no code, but the one code symbol of the name is.
  out = code_only && !is_code(info) && found.size() == 1 ? found.front() : info;
  return 1;
}

#include "debugger/engine/target/optional_features.h"

#include <cstdio>
#include <cstdlib>
#include <strings.h>

#include "debugger/core/bindings/binding.h"
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/engine/breaks/break_entries.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/host_services.h"
#include "debugger/engine/target/menu_by_model.h"

namespace {

inline constexpr int32_t kUsbConnection = 2;

int32_t model_bit() {
  switch (CallWvdiEnvGetMonitorID()) {
    case kModel320: return 4;
    case kModel328: return 2;
    case kModel336: return 8;
  }
  return 1;
}

// The part of a condition after its next ":", or null.
const char* after_mark(const std::string& condition) {
  const size_t colon = condition.find(':');
  return colon == std::string::npos ? nullptr : condition.c_str() + colon + 1;
}

bool condition_holds(const std::string& condition) {
  if (condition.empty()) return true;
  const char* rest = after_mark(condition);
  if (!rest) return false;
  if (condition[0] == 'C') {
    int item = 0, mask = 0;
    if (std::sscanf(rest, "%d&%d", &item, &mask) != 2) return false;
    const OptTableState& s = opt_table_state();
    char text[64] = {};
    if (!s.item_reader || s.item_reader(item, text, sizeof text) != 0) return false;
    return (std::strtol(text, nullptr, 10) & mask) != 0;
  }
  if (condition[0] == 'E') {
    unsigned mask = 0;
    if (std::sscanf(rest, "%x", &mask) != 1) return false;
    if (DebInfoGetDebugType() != kDebugEmulator) return false;
    return (mask & static_cast<unsigned>(model_bit())) != 0;
  }
  return false;
}

void parse_row(OptRow& row) {
  row.features.clear();
  size_t start = 0;
  while (start <= row.text.size()) {
    size_t end = row.text.find(',', start);
    if (end == std::string::npos) end = row.text.size();
    const std::string piece = row.text.substr(start, end - start);
    start = end + 1;
    const size_t c1 = piece.find(':');
    if (c1 == std::string::npos) continue;
    OptFeature f;
    f.params = piece.substr(0, c1);
    const size_t c2 = piece.find(':', c1 + 1);
    f.name = piece.substr(c1 + 1, c2 == std::string::npos ? std::string::npos : c2 - c1 - 1);
    if (c2 != std::string::npos) f.condition = piece.substr(c2 + 1);
    if (condition_holds(f.condition)) row.features.push_back(std::move(f));
  }
  row.parsed = true;
}

const OptFeature* usable(int index) {
  const OptTableState& s = opt_table_state();
  if (s.selected_row < 0 || index < 0 || index >= s.count) return nullptr;
  return &s.rows[s.selected_row].features[index];
}

std::string cut_to_field(const char* text) {
  std::string t = text ? text : "";
  if (t.size() < kOptTextField) return t;
  const size_t comma = t.rfind(',', kOptTextField - 1);
  return comma == std::string::npos ? std::string() : t.substr(0, comma);
}

size_t param_bytes(const std::string& params, uint8_t* bytes, size_t size) {
  size_t n = 0, start = 0;
  while (start <= params.size() && n < size) {
    size_t end = params.find('/', start);
    if (end == std::string::npos) end = params.size();
    bytes[n++] = static_cast<uint8_t>(std::atoi(params.substr(start, end - start).c_str()));
    start = end + 1;
  }
  return n;
}

}  // namespace

OptTableState& opt_table_state() {
  static OptTableState s;
  return s;
}

void opt_install_item_reader(int (*reader)(int32_t item, char* out, size_t size)) {
  opt_table_state().item_reader = reader;
}

void opt_table_init(int rows) {
  OptTableState& s = opt_table_state();
  auto reader = s.item_reader;
  s = OptTableState{};
  s.item_reader = reader;
  if (rows > 0) s.rows.resize(static_cast<size_t>(rows));
}

void opt_row_set_value(int row, int32_t value) {
  OptTableState& s = opt_table_state();
  if (row >= 0 && row < static_cast<int>(s.rows.size())) s.rows[row].value = value;
}

void opt_row_set_text(int row, const char* text) {
  OptTableState& s = opt_table_state();
  if (row < 0 || row >= static_cast<int>(s.rows.size())) return;
  s.rows[row].text = cut_to_field(text);
  s.rows[row].parsed = false;
  s.selected_row = -1;
  s.count = 0;
  s.selected = 0;
  for (size_t i = 0; i < s.rows.size(); ++i) {
    OptRow& r = s.rows[i];
    if (r.value != 0 && r.value != 1) continue;
    if (!r.parsed) parse_row(r);
    if (r.features.size() > 1) {
      s.selected_row = static_cast<int>(i);
      s.count = static_cast<int>(r.features.size());
    }
  }
}

int opt_features_multiple() { return opt_table_state().count > 1 ? 1 : 0; }
int opt_feature_count() { return opt_table_state().count; }
int opt_feature_selected() { return opt_table_state().selected; }

int opt_has_feature(int which) {
  if (which == 0) return 1;
  const OptTableState& s = opt_table_state();
  if (which != 1 || s.selected_row < 0) return 0;
  for (int i = 0; i < s.count; ++i)
    if (strcasecmp(s.rows[s.selected_row].features[i].name.c_str(), "Trace Enhancement") == 0) return 1;
  return 0;
}

int opt_feature_name(int index, std::string* out) {
  const OptFeature* f = usable(index);
  *out = f ? f->name : std::string();
  return f ? 0 : -1;
}

int opt_feature_params(int index, uint8_t* bytes, size_t size) {
  const OptFeature* f = usable(index);
  return f ? static_cast<int>(param_bytes(f->params, bytes, size)) : 0;
}

int opt_feature_select(int index) {
  OptTableState& s = opt_table_state();
  if (!usable(index)) return -1;
  if (index == s.selected) return 0;
  s.selected = index;
  uint8_t bytes[256] = {};
  const int n = opt_feature_params(index, bytes, sizeof bytes);
  CallWvdiInitExeConfig(1, n > 1 ? bytes + 1 : bytes + n);
  const int32_t r = CallWvdi16EnvReportFPGAConfig(0);
  opt_features_menu_update();
  if ((CallWvdi16EnvReadFPGAInfo() & 1) == 0 && DebGetCommunicationKind() != kUsbConnection) err_push(kErrNeedsUsb);
  return r;
}

namespace {
int (*g_before_change)() = nullptr;
int (*g_after_change)() = nullptr;
}  // namespace

void opt_install_change_hooks(int (*before)(), int (*after)()) {
  g_before_change = before;
  g_after_change = after;
}

int opt_feature_select_reopen(int index) {
  // Nothing changes for a choice outside the list or the current one.
  if (!usable(index) || index == opt_table_state().selected || !g_before_change || !g_after_change)
    return opt_feature_select(index);
  g_before_change();
  const int r = opt_feature_select(index);
  g_after_change();
  return r;
}

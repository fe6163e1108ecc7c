// The optional features of the chips in the MCU list (a RAM checker, an
// enhanced trace ...): one row per MCU with its feature text, the usable
// features cut from it, and the one the user selected.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

inline constexpr size_t kOptTextField = 2052;  // the terminator included

struct OptFeature {
  std::string params, name, condition;
};

struct OptRow {
  int32_t value = 0;
  std::string text;  // at most kOptTextField - 1 characters
  bool parsed = false;
  std::vector<OptFeature> features;  // the usable ones
};

struct OptTableState {
  std::vector<OptRow> rows;
  int selected_row = -1;
  int count = 0;
  int selected = 0;
  // The session state's item reader: the item's value as text.
  int (*item_reader)(int32_t item, char* out, size_t size) = nullptr;
};
OptTableState& opt_table_state();

inline constexpr uint32_t kErrNeedsUsb = 300;

void opt_table_init(int rows);
void opt_row_set_value(int row, int32_t value);
// A text longer than the row's field is cut after its last whole feature
// that fits.
void opt_row_set_text(int row, const char* text);
int opt_features_multiple();
int opt_feature_count();
int opt_feature_selected();
int opt_has_feature(int which);
int opt_feature_name(int index, std::string* out);
int opt_feature_params(int index, uint8_t* bytes, size_t size);
int opt_feature_select(int index);
// A change of the selection with the host's steps around it: the session's
// state kept before and restored after. Without steps installed (a host
// without analysis windows) it is opt_feature_select.
int opt_feature_select_reopen(int index);
void opt_install_change_hooks(int (*before)(), int (*after)());
// The reader of the items the "C" conditions test (null: none, and such
// a feature is not usable).
void opt_install_item_reader(int (*reader)(int32_t item, char* out, size_t size));

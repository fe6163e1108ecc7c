// The state of a list box or drop-down list as the manager's dialogs keep
// it: its entries, the selected one (-1: none), and whether it is enabled
// and shown. The views copy it to their widgets and back.
#pragma once

#include <string>
#include <typeinfo>
#include <vector>

// The order of a sorted list box or combo box: ASCII letters without
// case first, then the bytes, so that the order is total.
bool ManListSortsBefore(const std::string& a, const std::string& b);

struct ManListState {
  std::vector<std::string> items;
  int sel = -1;
  bool enabled = true;
  bool shown = true;

  std::string text() const {
    return sel >= 0 && sel < static_cast<int>(items.size()) ? items[static_cast<size_t>(sel)] : std::string();
  }
  // The index of an entry equal to text, with case; -1 for none.
  int find_exact(const std::string& text) const;
  void fill(std::vector<std::string> entries) {
    items = std::move(entries);
    sel = items.empty() ? -1 : 0;
    enabled = !items.empty();
  }
};

struct ManControlState {
  bool enabled = true;
  bool shown = true;
};

// What a registered view of one of these dialogs is asked with.
struct ManDialogRequest {};

// The dialog model run modally: by the view registered under its class
// name, else by the host (a console host answers Cancel). The button that
// closed it.
int ManRunDialogModel(const char* name, int template_id, void* model, const std::type_info& type);
template <class Model>
int ManRunDialog(const char* name, int template_id, Model& model) {
  return ManRunDialogModel(name, template_id, &model, typeid(Model));
}

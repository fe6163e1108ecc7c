// The choice of the set-up a debug session starts from, among the
// active project's set-up files.
#pragma once

#include <optional>
#include <string>
#include <vector>

class CManConfig;
class CManPrjMember;

inline constexpr int kManSetupSelectDialogId = 5261;
inline constexpr int kManSetupSelectNameLabel = 5858;
inline constexpr int kManSetupSelectList = 5857;

class CSetupSelectDialog {
 public:
  struct Entry {
    std::string name;  // file name without extension
    std::string path;
    CManPrjMember* item = nullptr;
  };
  // The project's set-ups, the current one selected.
  void Fill(CManConfig* config);
  // The entries, and the first from the second on (round to the first)
  // whose name begins with current, ignoring case, selected.
  void Fill(std::vector<Entry> entries, const std::string& current);
  void Select(int index) { selected_ = index >= 0 && static_cast<size_t>(index) < entries_.size() ? index : -1; }
  int selected() const { return selected_; }
  // OK waits for an entry to be chosen.
  bool CanOk() const { return selected_ >= 0; }
  const std::vector<Entry>& entries() const { return entries_; }
  const Entry* chosen() const { return selected_ >= 0 ? &entries_[static_cast<size_t>(selected_)] : nullptr; }

 private:
  std::vector<Entry> entries_;
  int selected_ = -1;
};

// The dialog is shown by the view registered under the class's name
// ("CSetupSelectDialog", with this request), else asked of the host. The
// views' library installs the show: the button that closed the dialog, or
// none without a view.
struct ManSetupSelectRequest {};
using ManSetupSelectShow = std::optional<int> (*)(CSetupSelectDialog& dialog);
void ManSetSetupSelectShow(ManSetupSelectShow show);

// The length of the chosen set-up's path copied into buffer (empty when
// it does not fit), or 0 when cancelled. A read-only choice is refused
// with 8126 and the list offered again.
int ManSelectDebugSetup(char* buffer, int size, CManConfig* config = nullptr);

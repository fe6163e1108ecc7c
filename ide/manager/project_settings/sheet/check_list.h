// A check list whose items carry a check state beside their selection:
// a click on an item's box advances its state (through the third state
// only for an automatic three-state list) and, when the list allows
// several selected items and the clicked one is among them, gives every
// selected item the same state; one check-change notice follows. A
// disabled item can be selected but its state never changes. The plain
// variant draws no boxes (grey text lines) but behaves alike.
#pragma once

#include <functional>
#include <string>
#include <vector>

class CManGuiCheckListBox {
 public:
  enum class CheckStyle { kCheckBox, kAutoCheckBox, kThreeState, kAutoThreeState };
  enum class Selection { kSingle, kMultiple, kExtended };
  struct Item {
    std::string text;
    int check = 0;  // 0 off, 1 on, 2 the third state
    bool enabled = true;
    bool selected = false;
  };

  explicit CManGuiCheckListBox(CheckStyle style = CheckStyle::kAutoCheckBox, Selection selection = Selection::kSingle,
                               bool plain = false)
      : style_(style), selection_(selection), plain_(plain) {}
  virtual ~CManGuiCheckListBox() = default;

  int AddString(const std::string& text);
  void ResetContent() { items_.clear(); }
  int GetCount() const { return static_cast<int>(items_.size()); }
  Item& item(int index) { return items_[static_cast<size_t>(index)]; }
  const Item& item(int index) const { return items_[static_cast<size_t>(index)]; }
  int GetCheck(int index) const { return item(index).check; }
  void SetCheck(int index, int state) { item(index).check = state; }
  void Enable(int index, bool on) { item(index).enabled = on; }
  bool IsEnabled(int index) const { return item(index).enabled; }
  void SetSel(int index, bool on);
  int GetSelCount() const;
  bool IsPlain() const { return plain_; }
  bool window_enabled = true;

  // A left press on an item (-1: none) at a point inside its box or not,
  // with the modifiers of an ordinary list click (Ctrl adds one item).
  void OnLButtonDown(int index, bool in_box, bool ctrl = false, bool shift = false);
  // A double click in the box advances once more; elsewhere an ordinary click.
  void OnLButtonDblClk(int index, bool in_box) { OnLButtonDown(index, in_box); }

  // The check-change notice to the parent (40 with the list's id).
  std::function<void()> on_check_change;
  static constexpr int kCheckChangeNotice = 40;

  // How an item is painted: greyed when the list or the item is disabled;
  // highlight text only for an enabled selected item of an enabled list.
  struct Look {
    bool grey = false;
    bool highlight_back = false;
    bool highlight_text = false;
  };
  Look LookOf(int index) const;

 private:
  void ordinary_click(int index, bool ctrl, bool shift);
  std::vector<Item> items_;
  CheckStyle style_;
  Selection selection_;
  bool plain_;
  int anchor_ = -1;
};

// The plain variant: no boxes drawn, the same states and clicks.
class CManGuiPlainCheckListBox : public CManGuiCheckListBox {
 public:
  explicit CManGuiPlainCheckListBox(CheckStyle style = CheckStyle::kAutoCheckBox,
                                    Selection selection = Selection::kSingle)
      : CManGuiCheckListBox(style, selection, true) {}
};

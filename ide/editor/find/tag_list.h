// The tag list dialog's rules: the 1-based lines of the control's mark
// list in ascending order, kept in step with the mark list's notices,
// and the release of one line's marks or of all.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "ide/editor/control/focus_table.h"
#include "ide/editor/text/marks.h"

namespace uxo {

class EditorControl;

inline constexpr int kTagListTemplate = 304;
inline constexpr int kTagList = 1005;
inline constexpr int kReleaseButton = 1006;
inline constexpr int kReleaseAllButton = 1007;
inline constexpr int kTagListHelp = 9;

inline constexpr std::array<FocusEntry, 5> kTagListFocus = {{
    {kTagList, kFocusOther, 'T'},
    {kReleaseButton, kFocusButton, 'R'},
    {kReleaseAllButton, kFocusButton, 'A'},
    {1, kFocusButton, 'C'},
    {kTagListHelp, kFocusButton, 'H'},
}};

class TagListModel : public MarkListener {
 public:
  // Listens to the control's mark list until destroyed.
  explicit TagListModel(EditorControl& control);
  ~TagListModel() override;
  TagListModel(const TagListModel&) = delete;
  TagListModel& operator=(const TagListModel&) = delete;

  const std::vector<uint32_t>& lines() const { return lines_; }
  // Tells the view where an item came or went (-1 for all).
  struct Observer {
    virtual ~Observer() = default;
    virtual void Inserted(int index) = 0;
    virtual void Removed(int index) = 0;
    virtual void Cleared() = 0;
  };
  void set_observer(Observer* o) { observer_ = o; }

  bool release_enabled(int selected) const { return selected >= 0 && size_t(selected) < lines_.size(); }
  bool release_all_enabled() const;
  void Release(int selected);
  void ReleaseAll();

  void MarkListChanged(MarkNotice notice, uint32_t line) override;
  // Stops listening: the control may go before the model.
  void Detach();

 private:
  EditorControl* control_;
  std::vector<uint32_t> lines_;
  Observer* observer_ = nullptr;
};

}  // namespace uxo

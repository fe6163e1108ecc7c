// The project bar's page frame as a model (CPrjFrame): the pages other
// modules put into the bar (a window each, its tab image and its title),
// the page shown, the manager's page, cycling through the pages, the hit
// test of the tab strip along the bottom, the tabs' tool tips and where a
// page is placed. The frame does not own the page windows; their modules
// make them with the frame as parent and remove them before they go.
#pragma once

#include <string>
#include <vector>

namespace cmn {

struct FramePoint {
  int x = 0, y = 0;
};
struct FrameRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  int width() const { return right - left; }
  int height() const { return bottom - top; }
};

class PrjFrameObserver {
 public:
  virtual ~PrjFrameObserver() = default;
  // A page's window is shown or hidden, or gets the focus.
  virtual void show_page(void* window, bool show) = 0;
  virtual void focus_page(void* window) = 0;
  virtual void tabs_changed() = 0;
  // A page added: the frame places its window (and may keep its image).
  virtual void page_added(int index) = 0;
  virtual void page_removed(void* window) = 0;
};

struct FramePage {
  void* window = nullptr;
  const void* image = nullptr;  // the module's image, or null for the drawn one
  std::string title;
  unsigned mask = 0;
};

class CPrjFrame {
 public:
  static constexpr int kTabWidth = 36, kStripHeight = 18, kTabLeft = 3;
  static constexpr int kPageLeft = 4, kPageRight = 5, kPageTop = 4, kPageBottom = 5;
  static constexpr size_t kTipLimit = 79;
  // Commands that cycle through the pages.
  static constexpr int kPreviousPage = 36101, kNextPage = 36102;

  void set_observer(PrjFrameObserver* observer) { observer_ = observer; }

  // The new page's index; the manager's page (or page 0) is active after.
  int AddPage(void* window, const void* image, const std::string& title, unsigned mask);
  // The remaining count; -1 when the window is no page.
  int RemovePage(void* window);
  int RemovePageIndex(int index);
  void ActivateView(int index);
  void ActivateView(void* window);
  void SetActiveView(int index) {
    if (GetPageCount() > 0) ActivateView(index);
  }
  int GetPageCount() const { return static_cast<int>(pages_.size()); }
  int GetIndexFromWnd(const void* window) const;
  void SetManPageWnd(void* window) { manager_page_ = window; }
  void* GetManPageWnd() const { return manager_page_; }
  int active_page() const { return active_; }
  void* active_view() const { return active_view_; }
  const FramePage& page(int index) const { return pages_[static_cast<size_t>(index)]; }

  // 36101 previous, 36102 next; nothing without pages.
  void Cycle(int command);
  // A client point: 0 above the strip, -1 on the strip's empty part (the
  // bar is dragged from there), else the 1-based tab number.
  int HitTest(FramePoint point, int client_width, int client_height) const;
  // The tool tip of a tab: its page's title, at most 79 bytes.
  std::string TipText(int index) const;
  // Where a page stands in a client area of that size.
  static FrameRect SetSizeWindow(int cx, int cy);
  static FrameRect TabRect(int index, int client_height);
  // The strip's click: a tab other than the active one activates its page;
  // true when the bar is to be dragged instead.
  bool OnLeftButtonDown(FramePoint point, int client_width, int client_height);

 private:
  PrjFrameObserver* observer_ = nullptr;
  std::vector<FramePage> pages_;
  void* manager_page_ = nullptr;
  void* active_view_ = nullptr;
  int active_ = 0;
};

}  // namespace cmn

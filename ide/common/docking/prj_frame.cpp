/*
 * Keeps an ordered list of pages and one active page, and reports changes to an observer, which
 * may be null. Adding a page, or removing one while others remain, ends in ActivateView, which
 * hides the old window before it shows the new one. The tab geometry is plain arithmetic on the
 * class constants: HitTest gives a 1-based tab number, and the click handler takes one off to get
 * the page index.
 */
#include "ide/common/docking/prj_frame.h"

#include "platform/kanji.h"

namespace cmn {

int CPrjFrame::AddPage(void* window, const void* image, const std::string& title, unsigned mask) {
  pages_.push_back({window, image, title, mask});
  const int index = GetPageCount() - 1;
  if (observer_) {
    observer_->page_added(index);
    observer_->tabs_changed();
    observer_->show_page(window, false);
  }
  // The new page is activated briefly, then the manager's page takes over. If that window is not
  // in the list, page 0 does.
  ActivateView(index);
  const int manager = GetIndexFromWnd(manager_page_);
  ActivateView(manager >= 0 ? manager : 0);
  return index;
}

int CPrjFrame::GetIndexFromWnd(const void* window) const {
  if (!window) return -1;
  for (size_t i = 0; i < pages_.size(); ++i)
    if (pages_[i].window == window) return static_cast<int>(i);
  return -1;
}

int CPrjFrame::RemovePage(void* window) {
  const int index = GetIndexFromWnd(window);
  return index < 0 ? -1 : RemovePageIndex(index);
}

int CPrjFrame::RemovePageIndex(int index) {
  if (index < 0 || index >= GetPageCount()) return GetPageCount();
  void* window = pages_[static_cast<size_t>(index)].window;
  if (observer_) observer_->show_page(window, false);
  pages_.erase(pages_.begin() + index);
  if (observer_) {
    observer_->page_removed(window);
    if (active_view_ && active_view_ != window) observer_->show_page(active_view_, false);
  }
  // Cleared before ActivateView(0), so that call does not ask the observer to hide the window just
  // removed.
  active_view_ = nullptr;
  active_ = 0;
  if (manager_page_ == window) manager_page_ = nullptr;
  if (observer_) observer_->tabs_changed();
  if (!pages_.empty()) ActivateView(0);
  return GetPageCount();
}

void CPrjFrame::ActivateView(int index) {
  if (index < 0 || index >= GetPageCount()) return;
  if (observer_ && active_view_ && active_view_ != pages_[static_cast<size_t>(index)].window)
    observer_->show_page(active_view_, false);
  active_ = index;
  active_view_ = pages_[static_cast<size_t>(index)].window;
  if (observer_) {
    observer_->show_page(active_view_, true);
    observer_->focus_page(active_view_);
    observer_->tabs_changed();
  }
}

void CPrjFrame::ActivateView(void* window) {
  for (int i = 0; i < GetPageCount(); ++i)
    if (pages_[static_cast<size_t>(i)].window == window) ActivateView(i);
}

void CPrjFrame::Cycle(int command) {
  const int count = GetPageCount();
  if (count == 0) return;
  // Adding count keeps the operand of % from going negative: with 3 pages and page 0 active,
  // previous gives (0 + 3 - 1) % 3 = 2.
  if (command == kNextPage) ActivateView((active_ + 1) % count);
  else if (command == kPreviousPage) ActivateView((active_ + count - 1) % count);
}

int CPrjFrame::HitTest(FramePoint point, int, int client_height) const {
  if (point.y < client_height - kStripHeight) return 0;
  // With 3 pages the tabs cover x from 3 to 110; x = 80 gives 77 / 36 = 2, so tab 3. The test for
  // x < 0 is needed because -1 / 36 is 0, which would report tab 1.
  const int x = point.x - kTabLeft;
  if (x < 0 || x >= kTabWidth * GetPageCount()) return -1;
  return x / kTabWidth + 1;
}

bool CPrjFrame::OnLeftButtonDown(FramePoint point, int client_width, int client_height) {
  const int hit = HitTest(point, client_width, client_height);
  if (hit > 0) {
    if (hit - 1 != active_) ActivateView(hit - 1);
    return false;
  }
  return hit < 0;
}

std::string CPrjFrame::TipText(int index) const {
  if (index < 0 || index >= GetPageCount()) return {};
  const std::string& title = pages_[static_cast<size_t>(index)].title;
  if (title.size() <= kTipLimit) return title;
  // Never half a double-byte character.
  size_t cut = 0;
  // If 78 bytes are taken and a two-byte character follows, 80 exceeds the limit of 79 and the tip
  // ends at 78.
  while (cut < title.size()) {
    const size_t step = plat::is_sjis_lead(static_cast<unsigned char>(title[cut])) && cut + 1 < title.size() ? 2 : 1;
    if (cut + step > kTipLimit) break;
    cut += step;
  }
  return title.substr(0, cut);
}

FrameRect CPrjFrame::SetSizeWindow(int cx, int cy) {
  return {kPageLeft, kPageTop, cx - kPageRight, cy - kPageBottom - kStripHeight};
}

FrameRect CPrjFrame::TabRect(int index, int client_height) {
  const int left = kTabLeft + index * kTabWidth;
  return {left, client_height - kStripHeight, left + kTabWidth, client_height};
}

}  // namespace cmn

#include "debugger/core/pages/page_list.h"

#include <algorithm>

#include "debugger/core/bindings/ide_binders.h"
#include "debugger/core/object/command_map.h"
#include "debugger/core/pages/abs_tree_page.h"

namespace {

inline constexpr int kShowAbsPageCommand = 35520;

}  // namespace

CDebPageList::CDebPageList() : abs_page_(std::make_unique<CAbsTreePage>()) {}
CDebPageList::~CDebPageList() = default;

void CDebPageList::CreateAbsPage() {
  if (DebIsCommandEnabled(kShowAbsPageCommand) && !ContainsPage(abs_page_.get())) abs_page_->Create(*this);
}

void CDebPageList::DestroyAll() {
  if (ContainsPage(abs_page_.get())) abs_page_->Destroy(*this);
  pages_.clear();
}

int CDebPageList::AddPage(CDebTreePage* page) {
  pages_.push_back(page);
  return static_cast<int>(pages_.size()) - 1;
}

void CDebPageList::RemovePage(CDebTreePage* page) {
  const auto it = std::find(pages_.begin(), pages_.end(), page);
  if (it != pages_.end()) pages_.erase(it);
}

int CDebPageList::ContainsPage(const CDebTreePage* page) const {
  return std::find(pages_.begin(), pages_.end(), page) != pages_.end() ? 1 : 0;
}

CDebTreePage* CDebPageList::first_with_id(int id) const {
  const auto it = std::find_if(pages_.begin(), pages_.end(), [id](const CDebTreePage* p) { return p->GetPageId() == id; });
  return it == pages_.end() ? nullptr : *it;
}

void CDebPageList::ActivatePage(int id) {
  if (CDebTreePage* p = first_with_id(id)) CallUviCmnDockActivePage(p);
}

int CDebPageList::RefreshAllPages() {
  const PageEvent refresh{kPageRefresh};
  int all = 1;
  for (CDebTreePage* p : pages_)
    if (p->OnPageEvent(&refresh) == 0) all = 0;
  return all;
}

CDebTreePage* CDebPageList::GetFocusedPage() const {
  const auto it = std::find_if(pages_.begin(), pages_.end(), [](const CDebTreePage* p) { return p->has_focus(); });
  return it == pages_.end() ? nullptr : *it;
}

int CDebPageList::GetFocusedPageId() const {
  const CDebTreePage* p = GetFocusedPage();
  return p ? p->GetPageId() : -1;
}

int CDebPageList::SendEventToFocused(const PageEvent* event) {
  const CDebTreePage* focused = GetFocusedPage();
  if (!focused) return 0;
  const PageEvent none{kPageRefresh};
  return first_with_id(focused->GetPageId())->OnPageEvent(event ? event : &none);
}

int CDebPageList::SendEvent(int id, const PageEvent* event) {
  CDebTreePage* p = first_with_id(id);
  if (!p) return 1;
  const PageEvent none{kPageRefresh};
  return p->OnPageEvent(event ? event : &none) != 0 ? 1 : 0;
}

int CDebPageList::BroadcastChange(uint32_t flags) {
  PageEvent e;
  if (flags & 0x1) e.code = kPageNewModule;
  else if (flags & 0x2) e.code = kPageStopped;
  else if (flags & 0x200) e.code = kPageRefreshCommand;
  else return 1;
  return SendEvent(0, &e);
}

int CDebPageList::PropertiesOfPage(int id) {
  CDebTreePage* p = first_with_id(id);
  if (!p) return 0;
  PageRequest r{kPageProperties, nullptr};
  return p->OnPageRequest(&r);
}

int CDebPageList::RequestFocused(PageRequest* request) {
  CDebTreePage* p = GetFocusedPage();
  return p ? p->OnPageRequest(request) : 0;
}

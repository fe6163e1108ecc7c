// The debugger's pages in the IDE's project bar: each a model the bar's
// view draws, reached by the menu commands, the exports and the refresh
// path through the page list of the core object.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Page events (the window list's codes) and requests.
inline constexpr int32_t kPageRefresh = 0, kPageNewModule = 6, kPageStopped = 7, kPageRefreshCommand = 29,
                         kPageCoverage = 35;
inline constexpr int32_t kPageCopy = 2, kPageHasSelection = 11, kPageProperties = 12, kPageDump = 18;

struct PageEvent {
  int32_t code = 0;
};
// Request 2 copies into text (a 2049-byte buffer).
struct PageRequest {
  int32_t code = 0;
  char* text = nullptr;
};

class CDebTreePage {
 public:
  virtual ~CDebTreePage() = default;
  virtual int OnPageEvent(const PageEvent*) { return 1; }
  virtual int GetPageId() const { return 0; }
  virtual int OnPageRequest(PageRequest*) { return 0; }
  // The edit find on a page's items; 1 when an item was found.
  virtual int Find(const std::string&, bool, bool) { return 0; }
  // The view tells its keyboard focus.
  bool has_focus() const { return focus_; }
  void set_focus(bool on) { focus_ = on; }

 private:
  bool focus_ = false;
};

class CAbsTreePage;

class CDebPageList {
 public:
  CDebPageList();
  ~CDebPageList();
  CDebPageList(const CDebPageList&) = delete;
  CDebPageList& operator=(const CDebPageList&) = delete;

  // At session start, when the target offers the page (command 35520).
  void CreateAbsPage();
  void DestroyAll();
  int AddPage(CDebTreePage* page);
  void RemovePage(CDebTreePage* page);
  int ContainsPage(const CDebTreePage* page) const;
  void ActivatePage(int id);
  int RefreshAllPages();
  int GetFocusedPageId() const;
  CDebTreePage* GetFocusedPage() const;
  int SendEventToFocused(const PageEvent* event);
  int SendEvent(int id, const PageEvent* event);
  int BroadcastChange(uint32_t flags);
  int PropertiesOfPage(int id);
  int RequestFocused(PageRequest* request);

  CAbsTreePage& abs_page() { return *abs_page_; }

 private:
  CDebTreePage* first_with_id(int id) const;

  std::vector<CDebTreePage*> pages_;
  std::unique_ptr<CAbsTreePage> abs_page_;
};

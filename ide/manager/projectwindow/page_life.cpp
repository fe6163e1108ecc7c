/*
 * Keeps the one open project page and lends it to the manager's entry points. PrjInstallPage
 * stores the view's two functions and hooks opening and closing into the workspace. PrjOpenPage
 * then builds the model, has the maker wrap it in a widget and docks that, and PrjClosePage undoes
 * this in reverse. The entry points further down find the page through open_page and answer 0 or
 * do nothing while it is null.
 */
#include "ide/manager/projectwindow/page_life.h"

#include <cstring>
#include <memory>

#include "ide/manager/forward/forwarders.h"
#include "ide/manager/model/project/workspace.h"
#include "ide/manager/projectwindow/prj_commands.h"
#include "ide/manager/projectwindow/prj_page.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/project_page.h"

namespace {

// The colour of the tab picture that stands for transparent.
constexpr uint32_t kPrjTabMask = 0x00ff00;

// The order of members matters: commands is built from page's tree, so page must come first, and
// it is destroyed last.
struct OpenPage {
  CPrjPage page;
  PrjCommands commands{page.Tree()};
  ManHost* host = nullptr;  // the one that made the page
};
std::unique_ptr<OpenPage> open_page;
PrjPageUnmaker page_unmaker = nullptr;

bool workspace_has_projects() {
  CManWorkspace* w = ManGetWorkspace();
  return w != nullptr && w->GetProjectCount() > 0;
}

}  // namespace

CPrjPage* PrjGetOpenPage() { return open_page ? &open_page->page : nullptr; }
PrjCommands* PrjGetOpenCommands() { return open_page ? &open_page->commands : nullptr; }

void PrjOpenPage() {
  PrjPageMaker maker = PrjGetPageMaker();
  if (maker == nullptr) return;
  PrjClosePage();
  open_page = std::make_unique<OpenPage>();
  open_page->host = &ManGetHost();
  CPrjPage& page = open_page->page;
  page.Create(ManGetWorkspace());
  // The callbacks look the commands up when they fire, so they hold no pointer into the page.
  page.on_properties = [] { PrjGetOpenCommands()->Run(kPrjCmdProperties); };
  page.Tree().on_open = [](MstItem) { PrjGetOpenCommands()->OpenSelectedItem(); };
  page.Tree().on_find_report = [](bool found) {
    ManGetHost().status_text(PrjPageText(found ? 8705 : 8706));
  };
  page.widget = maker(page);
  if (page.widget != nullptr) {
    ManCmnSetManPageWnd(page.widget);
    ManCmnDockAddPage(page.widget, const_cast<void*>(page.tab_image), PrjPageText(kPrjPageTitle).c_str(),
                      kPrjTabMask);
  }
}

void PrjInstallPage(PrjPageMaker maker, PrjPageUnmaker unmaker) {
  PrjSetPageMaker(maker);
  page_unmaker = unmaker;
  ManSetProjectPageHooks(
      [] {
        PrjOpenPage();
        return static_cast<ManProjectPage*>(PrjGetOpenPage());
      },
      [] { PrjClosePage(); });
}

void PrjClosePage() {
  if (!open_page) return;
  if (void* widget = open_page->page.widget) {
    ManCmnSetManPageWnd(nullptr);
    ManCmnDockRemovePage(kPrjPageId);
    // The widget is forgotten before the unmaker runs, so a nested close finds none to undock or
    // unmake twice.
    open_page->page.widget = nullptr;
    if (page_unmaker != nullptr) page_unmaker(widget);
  }
  open_page.reset();
}

PrjViewScope::PrjViewScope() {
  if (!open_page || open_page->host == nullptr) return;
  // The old host is kept here, so the destructor can put it back even if the page was closed
  // meanwhile.
  previous_ = ManSetHost(open_page->host);
  installed_ = true;
}

PrjViewScope::~PrjViewScope() {
  if (installed_) ManSetHost(previous_);
}

int PrjPageIsFocus() {
  CPrjPage* page = PrjGetOpenPage();
  return page != nullptr && workspace_has_projects() && page->Tree().HasFocus() ? 1 : 0;
}

int PrjHideFunction(int mode) {
  CPrjPage* page = PrjGetOpenPage();
  if (mode == 1 && page != nullptr && workspace_has_projects())
    for (const std::string& line : page->DumpTree()) ManCmnDisplayString((line + "\r\n").c_str(), 0);
  return 0;
}

int PrjGetSelectItem(char* buffer, int size) {
  if (buffer == nullptr || size <= 0) return 0;
  buffer[0] = '\0';
  CPrjPage* page = PrjGetOpenPage();
  if (page == nullptr) return 0;
  std::string text = page->Tree().GetSelectedItemText(true);
  // One byte is kept for the terminator: with size 8, a path of 10 characters is cut to 7, 8 bytes
  // are copied and 7 is returned.
  if (text.size() >= static_cast<size_t>(size)) text.resize(static_cast<size_t>(size) - 1);
  std::memcpy(buffer, text.c_str(), text.size() + 1);
  return static_cast<int>(text.size());
}

void PrjShowProperties() {
  if (PrjCommands* commands = PrjGetOpenCommands()) commands->Run(kPrjCmdProperties);
}

// The 1 is also returned for an empty text or a search without a match.
int PrjEditFindText(const std::string& text, bool forward, bool match_case) {
  CPrjPage* page = PrjGetOpenPage();
  if (page == nullptr || !page->Tree().HasFocus()) return 0;
  if (!text.empty()) page->Tree().FindItemText(text, forward, match_case);
  return 1;
}

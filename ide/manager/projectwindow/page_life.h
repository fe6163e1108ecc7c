// The project page of the open workspace in the IDE: made when a
// workspace opens in a host whose view can show it, docked in the common
// module's project bar, and removed when the workspace closes. The
// exports that lead into the page answer through here.
#pragma once

#include <string>

class CPrjPage;
class PrjCommands;
class ManHost;

CPrjPage* PrjGetOpenPage();
PrjCommands* PrjGetOpenCommands();
// The view that shows the page joins the module: from now on a workspace
// that opens gets its page.
using PrjPageMaker = void* (*)(CPrjPage& page);
// The page's widget shows the page's model: it goes with the model when
// the workspace closes, not at the project bar's end.
using PrjPageUnmaker = void (*)(void* widget);
void PrjInstallPage(PrjPageMaker maker, PrjPageUnmaker unmaker);
// No page without a view to show it.
void PrjOpenPage();
void PrjClosePage();

// The page's view calls into the manager from the window system's events,
// outside every export: for that time the host the page was made by
// stands installed, as an export installs the module's, so its questions
// and the build's lines reach the IDE's windows and not a console.
class PrjViewScope {
 public:
  PrjViewScope();
  ~PrjViewScope();
  PrjViewScope(const PrjViewScope&) = delete;
  PrjViewScope& operator=(const PrjViewScope&) = delete;

 private:
  ManHost* previous_ = nullptr;
  bool installed_ = false;
};

int PrjPageIsFocus();
// Mode 1 writes the tree to the output window. Always 0.
int PrjHideFunction(int mode);
// The selected file's full path cut to size - 1 characters; its length.
int PrjGetSelectItem(char* buffer, int size);
void PrjShowProperties();
// 1 when the page has the focus (the find is then ours), else 0.
int PrjEditFindText(const std::string& text, bool forward, bool match_case);

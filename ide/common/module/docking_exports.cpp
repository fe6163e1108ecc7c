// The bars, the project bar's pages and the output window, as the other
// modules reach them.
#include "ide/common/docking/dock_prj.h"
#include "ide/common/module/exports.h"
#include "ide/common/shell/module_shell.h"

namespace {

cmn::COutputView* output() { return cmn::dock() ? &cmn::dock()->output() : nullptr; }
cmn::CPrjFrame* frame() { return cmn::dock() ? &cmn::dock()->frame() : nullptr; }
cmn::DockViews* views() { return cmn::dock() ? cmn::dock()->views() : nullptr; }

}  // namespace

CMN_EXPORT intptr_t UviCmnCreateDockingBar(intptr_t main_window) {
  return cmn::dock() && cmn::dock()->CreateDockingBar(main_window) ? 1 : 0;
}

// A page without its image gets the frame's drawn one.
CMN_EXPORT int UviCmnDockAddPage(void* page, void* image, const char* title, uint32_t mask) {
  if (!frame() || !page || frame()->GetIndexFromWnd(page) >= 0) return -1;
  return frame()->AddPage(page, image, title ? title : "", mask);
}

CMN_EXPORT int UviCmnDockRemovePage(unsigned id) {
  void* page = views() ? views()->page_with_id(id) : nullptr;
  return page && frame() ? frame()->RemovePage(page) : -1;
}

CMN_EXPORT int UviCmnDockRemovePage2(void* page) { return frame() ? frame()->RemovePage(page) : -1; }

CMN_EXPORT int UviCmnDockActivePage(void* page) {
  if (frame()) frame()->ActivateView(page);
  return 0;
}

CMN_EXPORT void* UviCmnGetPageParent() { return views() ? views()->page_parent() : nullptr; }
CMN_EXPORT void UviCmnSetManPageWnd(void* page) {
  if (frame()) frame()->SetManPageWnd(page);
}

CMN_EXPORT void UviCmnPrjViewstate() {
  if (cmn::dock()) cmn::dock()->ToggleView(cmn::kProjectBarId);
}
CMN_EXPORT int UviCmnCheckPrjViewstate() { return cmn::dock() ? cmn::dock()->CheckView(cmn::kProjectBarId) : 0; }
CMN_EXPORT void UviCmnOutputViewstate() {
  if (cmn::dock()) cmn::dock()->ToggleView(cmn::kOutputBarId);
}
CMN_EXPORT int UviCmnCheckOutputViewstate() { return cmn::dock() ? cmn::dock()->CheckView(cmn::kOutputBarId) : 0; }
CMN_EXPORT void* UviCmnGetCommonToolBar() { return views() ? views()->tool_bar(cmn::kCommonToolBarId) : nullptr; }
CMN_EXPORT void* UviCmnGetBookMarkToolBar() { return views() ? views()->tool_bar(cmn::kFindToolBarId) : nullptr; }
CMN_EXPORT void UviCmnFindTool() {
  if (cmn::dock()) cmn::dock()->SetFocusFindTool();
}

CMN_EXPORT int UviCmnDisplayString(const char* text, int clear) {
  if (output()) output()->DisplayString(text, clear != 0);
  return 0;
}
CMN_EXPORT int UviCmnDisplayColorString(const char* text, uint32_t colour) {
  if (output()) output()->DisplayString(text, false, colour);
  return 0;
}
CMN_EXPORT const char* UviCmnGetSelectString() { return output() ? output()->GetSelectString() : ""; }
CMN_EXPORT const char* UviCmnGetSelectAllString(int select) {
  return output() ? output()->GetSelectAllString(select != 0) : "";
}
CMN_EXPORT const char* UviCmnGetCurrentLineString() { return output() ? output()->GetCurrentLine(false) : ""; }
CMN_EXPORT int UviCmnOutputSearchTopErrorLine() {
  return output() && output()->SearchTopErrorLine() ? 1 : 0;
}
CMN_EXPORT int UviCmnOutputSearchNextErrorLine() {
  return output() && output()->SearchNextErrorLine() ? 1 : 0;
}
CMN_EXPORT int UviCmnOutputSearchPreviewErrorLine() {
  return output() && output()->SearchPreviewErrorLine() ? 1 : 0;
}
CMN_EXPORT int UviCmnOutputSearchBottomErrorLine() {
  return output() && output()->SearchBottomErrorLine() ? 1 : 0;
}
CMN_EXPORT int UviCmnOutputIsFocus() { return views() && views()->output_has_focus() ? 1 : 0; }

// A run begins: the output bar shows, empty.
CMN_EXPORT void UviCmnInitExec() {
  if (cmn::dock() && cmn::dock()->CheckView(cmn::kOutputBarId) == 0) cmn::dock()->ToggleView(cmn::kOutputBarId);
  if (output()) output()->ClearAll();
}

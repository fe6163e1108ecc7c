/*
 * Each lookup starts afresh at the application and its main frame and gives null at the first link
 * that is absent, so callers must test the result.
 */
#include "analyzer/cinspect/app/accessors.h"

#include "analyzer/cinspect/app/application.h"
#include "analyzer/cinspect/app/ids.h"
#include "analyzer/cinspect/app/main_frame.h"

namespace cinspect {

namespace {

CMainFrame* main_frame() {
  CInspectApp* app = CInspectApp::instance();
  return app != nullptr ? app->main_frame : nullptr;
}

}  // namespace

CMessageFrm* GetMessageFrm() {
  CMainFrame* f = main_frame();
  return f != nullptr && f->bar(ids::kMessageBar) != nullptr ? &f->message_bar().frame() : nullptr;
}

// The bar is looked up by id first because project_bar() is used as a reference, which has no null
// to answer with.
CProjectFrm* GetProjectFrm() {
  CMainFrame* f = main_frame();
  return f != nullptr && f->bar(ids::kProjectBar) != nullptr ? &f->project_bar().frame() : nullptr;
}

CProjectCtrl* GetProjectSumCtrl() {
  CProjectFrm* f = GetProjectFrm();
  return f != nullptr ? &f->project_tree() : nullptr;
}

CStackCtrl* GetProjectCtrl() {
  CProjectFrm* f = GetProjectFrm();
  return f != nullptr ? &f->stack_tree() : nullptr;
}

}  // namespace cinspect

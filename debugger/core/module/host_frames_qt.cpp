// The desktop part of UxD513: the debug windows' views and their frames in
// the IDE's work area, made once the IDE has registered its frame widgets.
#include "debugger/windows/bases/kinds/holder.h"
#include "debugger/windows/main/disasm/code_view_query.h"

#include <QMdiArea>
#include <memory>

#include "debugger/core/module/host_frames.h"
#include "debugger/windows/bases/kinds/qt/common_frame.h"
#include "debugger/windows/bases/kinds/qt/frame_host.h"
#include "ide/shared/qt/frame_widgets.h"

namespace {

std::unique_ptr<QtFrameHost> g_frames;
std::unique_ptr<CCodeViewQuery> g_code_view;

void attach() {
  QMdiArea* area = ide::qt::frame_widgets().area;
  if (!area || g_frames) return;
  DebRegisterWindowViews();
  g_frames = std::make_unique<QtFrameHost>(*area);
  DebSetWindowFrameHost(g_frames.get());
  // The current child, not the active one: the main window is not always
  // the active window, and then no child is.
  g_code_view = std::make_unique<CCodeViewQuery>([area]() -> CCmnDoc* {
    auto* frame = dynamic_cast<CCmnFrame*>(area->currentSubWindow());
    return frame ? frame->document() : nullptr;
  });
  ide::register_active_view(g_code_view.get());
}

void detach() {
  if (!g_frames) return;
  if (ide::active_view() == g_code_view.get()) ide::register_active_view(nullptr);
  DebSetWindowFrameHost(nullptr);
  g_code_view.reset();
  g_frames.reset();
}

const DebHostFrameHooks kHooks{attach, detach};
// Loading the module is what offers the hooks: nothing of it runs before
// the host calls InitInstance.
const bool g_offered = (DebSetHostFrameHooks(&kHooks), true);

}  // namespace

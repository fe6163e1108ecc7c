#include "targets/transport/views/provider.h"

#include <QApplication>
#include <QThread>
#include <functional>

#include "common/ui/model/prompts.h"
#include "targets/transport/views/dialogs.h"

namespace trans::views {

namespace {

// Runs a question on the GUI thread; Cancel once the application has
// ended. A thread other than the GUI thread waits for the answer, which
// the GUI thread gives as soon as it handles its events: the transport
// asks on the thread that waits for its exchange, so this hop is only
// taken when that thread is not the GUI thread.
bool on_gui_thread(const std::function<bool()>& ask) {
  QCoreApplication* app = QCoreApplication::instance();
  if (qobject_cast<QApplication*>(app) == nullptr) return false;
  if (QThread::currentThread() == app->thread()) return ask();
  bool answer = false;
  QMetaObject::invokeMethod(app, [&] { answer = ask(); }, Qt::BlockingQueuedConnection);
  return answer;
}

template <class View, class Model>
bool ask(Model& model, int refused) {
  return on_gui_thread([&] {
    View view(model, QApplication::activeWindow());
    if (refused != kAccepted) view.focus_field(refused);
    return view.run() == ui::kOk;
  });
}

}  // namespace

bool application_runs() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

bool PseudoViews::status(StatusDialog& d, int refused) { return ask<StatusView>(d, refused); }
bool PseudoViews::two_values(TwoValueDialog& d, int refused) { return ask<TwoValueView>(d, refused); }
bool PseudoViews::trace_status(TraceStatusDialog& d, int refused) { return ask<TraceStatusView>(d, refused); }
bool PseudoViews::trace_frame(TraceFrameDialog& d, int refused) { return ask<TraceFrameView>(d, refused); }
bool PseudoViews::list_count(ListCountDialog& d, int refused) { return ask<ListCountView>(d, refused); }
bool PseudoViews::list_entry(ListEntryDialog& d, int refused) { return ask<ListEntryView>(d, refused); }

}  // namespace trans::views

#include "targets/transport/views/provider.h"

#include <QApplication>
#include <QThread>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

#include "common/ui/model/prompts.h"
#include "targets/transport/views/dialogs.h"

namespace trans::views {

namespace {

// How long another thread waits for the GUI thread to take its question
// up. A GUI thread that does not take it by then is blocked, most likely
// waiting for the transport that this question holds: it would never
// take it, and the question is answered as Cancel instead.
constexpr auto kGuiThreadTakesUp = std::chrono::milliseconds(3000);

// A question handed to the GUI thread, and how far it has got.
struct Handover {
  enum State { kWaiting, kTaken, kAbandoned, kAnswered };
  std::mutex mutex;
  std::condition_variable changed;
  State state = kWaiting;
  bool answer = false;
};

// Runs a question on the GUI thread; Cancel when the process runs no
// QApplication, when it ends before taking the question up, or when it
// does not take it up in time. The transport asks on the thread that
// waits for its exchange, so this hop is only taken when that thread is
// not the GUI thread.
bool on_gui_thread(const std::function<bool()>& ask) {
  QCoreApplication* app = QCoreApplication::instance();
  if (qobject_cast<QApplication*>(app) == nullptr) return false;
  if (QThread::currentThread() == app->thread()) return ask();
  auto handover = std::make_shared<Handover>();
  // The question itself is touched only once taken up, while this thread
  // waits for its answer.
  QMetaObject::invokeMethod(
      app,
      [handover, &ask] {
        {
          std::lock_guard<std::mutex> hold(handover->mutex);
          if (handover->state == Handover::kAbandoned) return;
          handover->state = Handover::kTaken;
        }
        handover->changed.notify_all();
        const bool answer = ask();
        {
          std::lock_guard<std::mutex> hold(handover->mutex);
          handover->answer = answer;
          handover->state = Handover::kAnswered;
        }
        handover->changed.notify_all();
      },
      Qt::QueuedConnection);
  std::unique_lock<std::mutex> hold(handover->mutex);
  if (!handover->changed.wait_for(hold, kGuiThreadTakesUp, [&] { return handover->state != Handover::kWaiting; })) {
    handover->state = Handover::kAbandoned;
    return false;
  }
  handover->changed.wait(hold, [&] { return handover->state == Handover::kAnswered; });
  return handover->answer;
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
bool PseudoViews::dump_box(const std::string& line) {
  return on_gui_thread(
      [&] { return ui::message_box(line, ui::Icon::kNone, ui::Buttons::kOkCancel, 0, "Transport") == ui::kOk; });
}

}  // namespace trans::views

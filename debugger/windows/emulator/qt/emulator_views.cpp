/*
 * Gives each emulator dialog a runner that can be called by the dialog's name. A runner builds a
 * fresh model, wraps it in a view, runs it and reduces the closing button to OK or Cancel, so the
 * model keeps nothing between two openings. The level dialog also takes its starting values from
 * the request, and the coverage set-up gets a beep and a Delete key handler.
 */
#include "debugger/windows/emulator/qt/emulator_views.h"

#include "debugger/core/dialogs/dialog_registry.h"
#include "debugger/windows/dialogs/qt/dialog_view.h"
#include "debugger/windows/emulator/coverage/coverage_dialogs.h"
#include "debugger/windows/emulator/performance/performance_dialogs.h"
#include "debugger/windows/emulator/sequencer/latch_dialogs.h"
#include "debugger/windows/emulator/sequencer/sequencer_dialogs.h"

#include <QApplication>
#include <QKeyEvent>

namespace {

int answer_of(int button) { return button == ui::kOk ? ide::kAnswerOk : ide::kAnswerCancel; }

template <class Dialog>
void register_plain() {
  DebRegisterDialog(Dialog::kName, [](ide::DialogRequest&) {
    // The model is declared before the view that refers to it, so it is destroyed after it.
    Dialog d;
    DebDialogView view(d, DebDialogParent());
    return answer_of(view.run());
  });
}

int32_t value_at(const ide::DialogRequest& r, size_t i, int32_t otherwise) {
  return i < r.values.size() ? r.values[i] : otherwise;
}

// Delete pressed in the area list deletes the areas selected there.
class DeleteKeyFilter : public QObject {
 public:
  // The view is the parent, so it deletes the filter.
  DeleteKeyFilter(DebDialogView& view, CCovSetDlg& model) : QObject(&view), view_(view), model_(model) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
      view_.step([this] { model_.OnListKeyDown(kKeyDelete); });
      // The key is swallowed here, so the list never handles it itself.
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  DebDialogView& view_;
  CCovSetDlg& model_;
};

}  // namespace

void DebRegisterEmulatorViews() {
  // The level and the event the sequencer window chose (event 0: the
  // timer), and a timer flag when given; level 1, event 1 without them.
  DebRegisterDialog(CSeqLevelDlg::kName, [](ide::DialogRequest& r) {
    // Values {2, 0} open level 2 on the timer: with no third value, event 0 sets the flag to 1.
    const int32_t event = value_at(r, 1, 1);
    CSeqLevelDlg d(value_at(r, 0, 1), event, value_at(r, 2, event == 0 ? 1 : 0));
    DebDialogView view(d, DebDialogParent());
    return answer_of(view.run());
  });
  register_plain<CSeqControlDlg>();
  register_plain<CSeqDelayDlg>();
  register_plain<CSeqLatchDlg>();
  register_plain<CSeqLatchViewDlg>();
  register_plain<CCovRatioDlg>();
  register_plain<CPfmControlDlg>();
  register_plain<CPfmDisplayDlg>();
  DebRegisterDialog(CCovSetDlg::kName, [](ide::DialogRequest&) {
    CCovSetDlg d;
    d.beep = [] { QApplication::beep(); };
    DebDialogView view(d, DebDialogParent());
    if (QWidget* list = view.control(CCovSetDlg::kList)) list->installEventFilter(new DeleteKeyFilter(view, d));
    return answer_of(view.run());
  });
}

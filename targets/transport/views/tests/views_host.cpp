// A program that holds the transport, as a target module's host does,
// run with a QApplication ("widgets"), with a QCoreApplication alone
// ("core") or with no application ("none"). The first loads the dialogs'
// views from beside it and has them answered by the test hook, on its
// GUI thread whichever thread asked; the others load nothing and answer
// every dialog as Cancel. Exits 0 when all it checks holds. "smoke"
// shows each dialog to a UI script, which takes its pictures.
#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QSpinBox>
#include <QTest>
#include <QThread>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "common/ui/model/answers.h"
#include "common/ui/qt/dialog.h"
#include "common/ui/qt/runner.h"
#include "platform/loaded_modules.h"
#include "targets/transport/pseudo_answers.h"
#include "targets/transport/transport.h"
#include "targets/transport/views/templates.h"
#include "targets/transport/views/tests/drive.h"

namespace {

using namespace trans::views::drive;
using Bytes = std::vector<uint8_t>;

int g_failures = 0;

void check(bool ok, const char* what) {
  std::printf("%s: %s\n", ok ? "ok" : "FAILED", what);
  if (!ok) ++g_failures;
}

Bytes transact(Bytes request) {
  auto f = std::make_unique<TransFrame>();
  f->send_length = static_cast<int32_t>(request.size());
  std::memcpy(f->send, request.data(), request.size());
  f->receive_length = trans::kFrameBytes;
  if (TransTransact(f.get()) != 0) return {};
  return Bytes(f->receive, f->receive + f->receive_length);
}

// The replies that the other dialogs give, as a person fills them in.
void replies_of_the_other_dialogs(ui::TestAnswers& answers) {
  using namespace trans::views;
  check(transact({0x42, 0x00}) == Bytes{0x00}, "stop-dialog mode on");
  answers.modal(kStatusTemplate, [](const ui::ModalUnderTest& d) {
    ui::qt::Dialog* dlg = dialog_of(d);
    down(dlg->control(kStopKindList), 1);
    type(dlg->control(kStatusAddress), "0x12345678");
    click(dlg->control(kFlagBox + 8 * 0 + 1));  // A, bit 1
    click(dlg->control(kFlagBox + 8 * 1 + 7));  // B, bit 7
    click(dlg->control(kFlagBox + 8 * 2 + 0));  // C, bit 0
    click(dlg->control(kFlagBox + 8 * 3 + 4));  // D, bit 4
    down(dlg->control(kChoice1List), 2);
    down(dlg->control(kChoice2List), 3);
    type(dlg->control(kNumber1), "7");
    type(dlg->control(kNumber2), "200");
    return int(ui::kOk);
  });
  check(transact({0x40, 0x00}) == Bytes{0x00, 0x80, 0x00, 0x02, 0x80, 0x00, 0x01, 0x10, 0, 0, 0, 0, 0, 0x33, 0x12, 0x34,
                                        0x56, 0x78},
        "the execution status as chosen");
  Bytes fixed_status(18, 0x00);
  fixed_status[1] = 0x80;
  fixed_status[4] = 0x01;
  check(transact({0x40, 0x00}) == fixed_status, "stopped: the fixed status, no dialog");
  check(transact({0x55, 0x00}) == Bytes{0, 0, 0, 0, 7, 0, 0, 0, 200}, "the status dialog's two numbers kept");

  // Two frames: the first filled in, the second cancelled.
  answers.modal(kTraceFrameTemplate, [](const ui::ModalUnderTest& d) {
    ui::qt::Dialog* dlg = dialog_of(d);
    type(dlg->control(kFrameChoice), "3");
    click(dlg->control(kFrameSwitch1));
    type(dlg->control(kFrameAddress1), "D'256");
    type(dlg->control(kFrameAddress2), "ABCDEF");
    type(dlg->control(kFrameList1), "1");
    type(dlg->control(kFrameList2), "2");
    return int(ui::kOk);
  });
  answers.modal(kTraceFrameTemplate, ui::kCancel);
  check(transact({0x75, 0, 0, 0, 0, 0x00, 0x02}) == Bytes{0x00, 3, 1, 0, 0, 0, 1, 0, 0, 0xAB, 0xCD, 0xEF, 1, 2,
                                                          1,    0, 0, 0, 0, 0, 0, 0, 0, 0,    0,    0,    0},
        "the trace frames as typed, then cancelled");

  // A count of three: the first value typed, the second taken as
  // offered, the third cancelled.
  answers.modal(kListCountTemplate, [](const ui::ModalUnderTest& d) {
    ui::qt::Dialog* dlg = dialog_of(d);
    type(dlg->control(kListCount), "3");
    click(dlg->control(kListSwitch));
    return int(ui::kOk);
  });
  answers.modal(kListEntryTemplate, [](const ui::ModalUnderTest& d) {
    type(dialog_of(d)->control(kListValue), "4660");
    return int(ui::kOk);
  });
  answers.modal(kListEntryTemplate, ui::kOk);
  answers.modal(kListEntryTemplate, ui::kCancel);
  check(transact({0x76, 0x00}) == Bytes{0x00, 3,    1, 0, 0, 0x12, 0x34, 0, 0, 0, 0, 0, 0, 0x12, 0x35, 0, 0,
                                        0,    0,    0, 0, 0, 0, 0,    0,    0, 0},
        "the list as typed, offered and cancelled");
}

bool views_loaded() { return plat::library_in_process(trans::pseudo_views_path()); }

void with_application(ui::TestAnswers& answers) {
  using namespace trans::views;
  check(!views_loaded(), "nothing loaded before a dialog is asked");
  check(TransOpenLAN("$$quirk") == 0, "the pseudo-device opens");

  // Asked by the GUI thread: the worker hands the dialog back to it.
  bool on_gui_thread = false;
  answers.modal(kTraceStatusTemplate, [&](const ui::ModalUnderTest& d) {
    ui::qt::Dialog* dlg = dialog_of(d);
    on_gui_thread = QThread::currentThread() == qApp->thread();
    click(dlg->control(kTraceSwitch));
    type(dlg->control(kTraceNumber), "300");
    return int(ui::kOk);
  });
  check(transact({0x73, 0x00}) == Bytes{0x00, 0x01, 0x01, 0x2C, 0, 0, 0, 0, 0, 0}, "the trace status as typed");
  check(on_gui_thread, "asked by the GUI thread, shown on it");
  check(views_loaded(), "the views are loaded from beside the program");

  // Asked by another thread: shown on the GUI thread all the same.
  on_gui_thread = false;
  answers.modal(kTwoValueTemplate, [&](const ui::ModalUnderTest& d) {
    ui::qt::Dialog* dlg = dialog_of(d);
    on_gui_thread = QThread::currentThread() == qApp->thread();
    type(dlg->control(kValue1), "287454020");
    type(dlg->control(kValue2), "5");
    return int(ui::kOk);
  });
  std::atomic<bool> done{false};
  Bytes reply;
  std::thread asker([&] {
    reply = transact({0x62, 0x00});
    done = true;
  });
  for (int i = 0; !done && i < 2000; ++i) QTest::qWait(10);
  asker.join();
  check(reply == Bytes{0, 0, 0, 0x11, 0x22, 0x33, 0x44, 0, 0, 0, 0, 0, 5}, "the two values as typed");
  check(on_gui_thread, "asked by another thread, shown on the GUI thread");
  replies_of_the_other_dialogs(answers);
  check(answers.pending() == 0, "every answer taken");
  TransClose();
}

void without_application(ui::TestAnswers& answers) {
  check(TransOpenLAN("$$quirk") == 0, "the pseudo-device opens");
  check(transact({0x42, 0x00}) == Bytes{0x00}, "stop-dialog mode on");
  Bytes cancelled_status(18, 0x00);
  cancelled_status[1] = 0x80;
  cancelled_status[4] = 0x01;
  check(transact({0x40, 0x00}) == cancelled_status, "the status dialog answers as Cancel");
  check(transact({0x73, 0x00}) == Bytes(10, 0x00), "the trace-status dialog answers as Cancel");
  check(answers.asked().empty(), "no dialog asked");
  check(trans::pseudo_views() == nullptr, "no views");
  check(!views_loaded(), "nothing left loaded");
  TransClose();
}

// Each dialog as a person sees it, driven by the UI script that
// M513_UI_SCRIPT names: its commands 1-6 ask the dialogs one by one, the
// first five through the device, the list's entry dialog directly.
int smoke(QApplication& app) {
  QMainWindow main;
  main.setWindowTitle(QStringLiteral("Pseudo-device"));
  main.resize(320, 120);
  if (TransOpenLAN("$$quirk") != 0) return 1;
  auto route = [](int command) {
    switch (command) {
      case 1: transact({0x42, 0x00}); transact({0x40, 0x00}); break;
      case 2: transact({0x62, 0x00}); break;
      case 3: transact({0x73, 0x00}); break;
      case 4: transact({0x75, 0, 0, 0, 0, 0x00, 0x01}); break;
      case 5: transact({0x76, 0x00}); break;
      case 6:
        if (trans::PseudoAnswers* views = trans::pseudo_views()) {
          trans::ListEntryDialog d;
          d.progress = trans::entry_progress_text(2, 3);
          d.value = 0x1235;
          views->list_entry(d, trans::kAccepted);
        }
        break;
    }
  };
  int result = 0;
  {
    ui::qt::RunnerInstall runner(&main, route);
    if (!runner.scripted()) {
      std::fprintf(stderr, "smoke: M513_UI_SCRIPT names no script\n");
      return 2;
    }
    main.show();
    runner.start();
    result = app.exec();
  }
  TransClose();
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  std::unique_ptr<QCoreApplication> app;
  if (mode == "smoke") {
    QApplication gui(argc, argv);
    return smoke(gui);
  }
  if (mode == "widgets") {
    app = std::make_unique<QApplication>(argc, argv);
  } else if (mode == "core") {
    app = std::make_unique<QCoreApplication>(argc, argv);
  } else if (mode != "none") {
    std::fprintf(stderr, "usage: pseudo_views_host widgets|core|none|smoke\n");
    return 2;
  }
  {
    ui::TestAnswers answers;
    answers.on_unanswered = [](const std::string& what) { check(false, what.c_str()); };
    if (mode == "widgets")
      with_application(answers);
    else
      without_application(answers);
  }
  app.reset();
  return g_failures == 0 ? 0 : 1;
}

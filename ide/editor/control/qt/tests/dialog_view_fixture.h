// The control's windows under test: a control over the fake window of the
// model tests, a host widget standing for its editor, and its window side
// made as the module makes it; the runner's answers from the test.
#pragma once

#include <QApplication>
#include <QWidget>
#include <memory>

#include "ide/editor/control/qt/control_ui.h"
#include "ide/editor/control/tests/control_fixture.h"

namespace uxo_test {

class DialogViewTest : public ControlTest {
 protected:
  DialogViewTest() {
    host.resize(640, 480);
    host.show();
    ui = std::make_unique<uxo::qt::ControlUiQt>(control, &host);
  }
  ~DialogViewTest() override {
    ui.reset();
    control.RunPosted();
  }
  // Lines "L1".."Ln", each len bytes at least.
  static std::string lines(int n, size_t len = 2);
  QWidget host;
  std::unique_ptr<uxo::qt::ControlUiQt> ui;
};

template <class W>
W* top_level(const char* name) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QLatin1String(name) && w->isVisible())
      if (auto* t = qobject_cast<W*>(w)) return t;
  return nullptr;
}

}  // namespace uxo_test

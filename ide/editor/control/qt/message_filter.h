// The module's key filter: while a control's modeless dialog is open or
// the preview's bar exists, Alt and a letter go to the bar for its own
// letters and otherwise to the active dialog's focus table, whatever the
// host's event loop does. Installed on the application only while it is
// wanted; it leaves every other window's keys alone.
#pragma once

#include <QObject>

namespace uxo::qt {

class MessageFilter : public QObject {
  Q_OBJECT
 public:
  // Follows the module's record: installed and removed with it.
  static void follow_module();
  static bool installed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

// What the preview's bar does with its letters (set by the bar).
class PreviewAccelerators {
 public:
  virtual ~PreviewAccelerators() = default;
  virtual bool PressAccelerator(char letter) = 0;
  // The preview's own window, whose keys are its own.
  virtual QObject* frame() = 0;
};

}  // namespace uxo::qt

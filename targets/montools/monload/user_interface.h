// Everything the loader engine says to the user goes through this
// interface: the Qt views implement it with dialogs, a console host with
// output lines and answers given beforehand.
#pragma once

#include <string_view>

namespace monload {

class UserInterface {
 public:
  virtual ~UserInterface() = default;
  // A message box with an OK button; number is the message's (messages.h).
  virtual void message(int number) = 0;
  // A Yes/No question; true for Yes.
  virtual bool ask(int number) = 0;
  // The modeless progress dialog with its Abort button.
  virtual void progress_open(int text_number) = 0;
  virtual void progress_set(int percent) = 0;
  // Runs the dialog's pending events; true when Abort was pressed since
  // the last call.
  virtual bool progress_pump() = 0;
  virtual void progress_close() = 0;
  // The modeless wait box ("Initialize of monitor") with the wait cursor.
  virtual void wait_open(std::string_view text) = 0;
  virtual void wait_close() = 0;
  // The modal completion dialog.
  virtual void completion() = 0;
  // A timed wait with the event loop running.
  virtual void wait_ms(int ms) = 0;
};

}  // namespace monload

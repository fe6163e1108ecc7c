// The debugger's file choosers as the UI layer's chooser: the extra
// controls bound to the chooser model's records, their labels from the
// strings, the help hook asked on F1.
#include "debugger/core/dialogs/dialog_registry.h"
#include "debugger/core/dialogs/files/file_dialog.h"
#include "debugger/windows/dialogs/qt/binding.h"
#include "debugger/windows/dialogs/qt/dialog_view.h"
#include "debugger/windows/dialogs/qt/views.h"

#include <QAbstractButton>
#include <QLabel>

#include "common/ui/model/resources.h"
#include "common/ui/qt/file_chooser.h"
#include "common/ui/qt/text.h"

namespace {

// The chooser's extras as a dialog model: the file dialog's own records.
class ChooserExtras : public DebDialogModel {
 public:
  explicit ChooserExtras(CDebFileDialog& d) : d_(d) {}
  DialogControls& Controls() override { return d_.controls; }
  int& Focus() override { return d_.focus; }

 private:
  CDebFileDialog& d_;
};

class DebChooserView : public ui::qt::FileChooser {
 public:
  DebChooserView(CDebFileDialog& d, QWidget* parent) : ui::qt::FileChooser(d, parent), extras_(d) {
    binding_ = new DebControlBinding(form(), *this, extras_, [this](const std::function<void()>& f) {
      DebRunStep(*binding_, f);
    });
    for (const CDebFileDialog::Label& l : d.labels)
      if (auto* label = qobject_cast<QLabel*>(control(l.control)); label && ui::has_text(l.string_id))
        label->setText(ui::qt::text(l.string_id));
      else if (auto* b = qobject_cast<QAbstractButton*>(control(l.control)); b && ui::has_text(l.string_id))
        b->setText(ui::qt::text(l.string_id));
  }

 protected:
  void pull() override { binding_->pull(); }
  void push() override {
    binding_->push();
    binding_->apply_focus();
  }

 private:
  ChooserExtras extras_;
  DebControlBinding* binding_ = nullptr;
};

}  // namespace

void DebRegisterFileDialogViews() {
  DebRegisterFileChooser([](ide::FileChooserRequest& r, CDebFileDialog& d) {
    d.overwrite_text = ui::translated(d.overwrite_text);
    DebChooserView view(d, DebDialogParent());
    if (view.run() != ui::kOk || d.path().empty()) {
      r.path.clear();
      return ide::kAnswerCancel;
    }
    r.path = d.path();
    return ide::kAnswerOk;
  });
}

// The viewer's dialogs on the shared dialog base: each shows its model
// and turns clicks and keys into the model's calls.
#pragma once

#include <QAbstractSpinBox>
#include <QLineEdit>
#include <functional>
#include <memory>

#include "common/ui/qt/dialog.h"
#include "ramview/model/dialogs/channel_dialog.h"
#include "ramview/model/dialogs/find_dialog.h"
#include "ramview/model/dialogs/small_dialogs.h"
#include "ramview/model/log/log_document.h"
#include "ramview/model/progress.h"
#include "ramview/model/settings/viewer_flags.h"

class QTreeWidget;
class QProgressBar;

namespace ramview {

// A hexadecimal edit over its model.
class HexLineEdit : public QLineEdit {
  Q_OBJECT
 public:
  // The model is kept by reference and must outlive the edit.
  HexLineEdit(HexEdit& model, QWidget* parent);
  // To be called when something other than this edit's own keys has changed the model.
  void sync();
 signals:
  // Raised after an accepted key or a paste, but not by sync().
  void edited();

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  HexEdit& model_;
};

// Shows the table as two lists, displayed and hidden channels, and moves rows between or within
// them through the model. OK is handed to the model by exchange_ok().
class ChannelDialog : public ui::qt::Dialog {
  Q_OBJECT
 public:
  ChannelDialog(std::vector<ChannelSetting>& table, QWidget* parent);
  ChannelDialogModel& model() { return model_; }
  void fill();

 protected:
  ui::Exchange exchange_ok() override { return model_.ok(); }
  bool press_other(int id) override;

 private:
  void selection_changed();
  void set_display(int table_row);
  ChannelDialogModel model_;
  QTreeWidget* shown_;
  QTreeWidget* hidden_;
};

// Edits one channel's mode, limits and bit names. The result is read from model().channel() once
// run() has returned OK, as ChannelDialog::set_display() does.
class ViewModeDialog : public ui::qt::Dialog {
  Q_OBJECT
 public:
  ViewModeDialog(const ChannelSetting& c, QWidget* parent);
  ViewModeDialogModel& model() { return model_; }
  bool press(int button) override;
  void begin_edit(int row);
  // With next true the model may choose another row, whose edit is then opened at once.
  void end_edit(bool next);

 protected:
  bool press_other(int id) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void take_rows();
  ViewModeDialogModel model_;
  QTreeWidget* bits_;
  // One editor serves all rows: it is laid over the name cell being edited and hidden otherwise.
  QLineEdit* editor_;
  HexLineEdit* max_;
  HexLineEdit* min_;
};

// Works on the caller's model, so what was chosen is still there after the dialog has gone.
class FindDialog : public ui::qt::Dialog {
  Q_OBJECT
 public:
  FindDialog(FindDialogModel& model, QWidget* parent);
  void sync();

 protected:
  bool press_other(int id) override;

 private:
  FindDialogModel& model_;
  HexLineEdit* value_;
};

// The table passed in is const and is not written; changed colours are found in model().
class ColourDialog : public ui::qt::Dialog {
  Q_OBJECT
 public:
  ColourDialog(const ColourTable& table, QWidget* parent);
  ColourDialogModel& model() { return model_; }
  void fill();

 protected:
  bool press_other(int id) override;

 private:
  ColourDialogModel model_;
  QTreeWidget* list_;
};

// An edit of a 64-bit sample number with up-down arrows.
class RangeEdit : public QAbstractSpinBox {
  Q_OBJECT
 public:
  // typed receives the text as the user enters it, and step receives true for up and false for
  // down.
  RangeEdit(std::function<void(const QString&)> typed, std::function<void(bool)> step, QWidget* parent);
  void set_text(const std::string& text);

 protected:
  void stepBy(int steps) override;
  // Both arrows stay active at any value, which leaves the limits to the step callback.
  StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }

 private:
  std::function<void(const QString&)> typed_;
  std::function<void(bool)> step_;
};

class SaveDialog : public ui::qt::Dialog {
  Q_OBJECT
 public:
  SaveDialog(SaveRangeModel& model, QWidget* parent);
  void sync();

 protected:
  ui::Exchange exchange_ok() override { return model_.ok(); }

 private:
  SaveRangeModel& model_;
  RangeEdit* start_;
  RangeEdit* end_;
};

// The range asker of "Save as": the save-range dialog.
class SaveDialogAsker : public SaveRangeAsker {
 public:
  // flags is kept by reference, so ask() uses the time base in force when it is called; the flags
  // must outlive the asker.
  SaveDialogAsker(QWidget* parent, const ViewerFlags& flags) : parent_(parent), flags_(flags) {}
  std::optional<std::pair<int64_t, int64_t>> ask(int64_t first, int64_t last, bool csv, uint32_t unit) override;

 private:
  QWidget* parent_;
  const ViewerFlags& flags_;
};

class AboutDialog : public ui::qt::Dialog {
  Q_OBJECT
 public:
  explicit AboutDialog(QWidget* parent);
};

// The progress dialog of searches and saves: modeless, its owner
// disabled while it shows, its Cancel polled.
class ProgressDialog : public Progress {
 public:
  // owner may be null, in which case no window is disabled.
  explicit ProgressDialog(QWidget* owner) : owner_(owner) {}
  ~ProgressDialog() override;
  void open(int title_id) override;
  void set_range(int64_t first, int64_t last) override;
  void step_to(int64_t done) override;
  bool poll_cancel() override;
  void close() override;
  // Null while no dialog is open.
  QWidget* widget() const;
  // Tests press Cancel on the next poll.
  void cancel() { cancelled_ = true; }

 private:
  QWidget* owner_;
  std::unique_ptr<ui::qt::Dialog> dialog_;
  // Points into dialog_, so it is set and cleared together with it.
  QProgressBar* bar_ = nullptr;
  ProgressScale scale_;
  bool cancelled_ = false;
  // True while the owner is disabled by open(), which tells close() to enable it again.
  bool disabled_owner_ = false;
};

}  // namespace ramview

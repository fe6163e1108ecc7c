// The pseudo-device's dialogs as Qt views over their models: each shows
// its model when made, reads its controls back into it on OK and runs
// the model's exchange there, so that a refusal keeps it open with the
// focus on the refused field.
#pragma once

#include <span>

#include "common/ui/qt/dialog.h"
#include "targets/transport/pseudo_dialogs.h"

class QSpinBox;

namespace trans::views {

// What the views share: the field of each model's Field number, and the
// exchange.
class ModelDialog : public ui::qt::Dialog {
 public:
  // Puts the focus on a field that an exchange refused.
  void focus_field(int field);

 protected:
  // field_controls: the control of each of the model's fields, in the
  // order of its Field numbers.
  ModelDialog(const ui::DialogSpec& spec, std::span<const int> field_controls, QWidget* parent);
  // The controls' values into the model.
  virtual void take() = 0;
  virtual int exchange() = 0;
  ui::Exchange exchange_ok() override;
  // A number field placed in a custom control.
  QSpinBox* place_number(int control, int maximum, int value);
  // Whether a refused field's text is selected too.
  bool select_refused_ = false;

 private:
  std::span<const int> field_controls_;
};

// A view of one model: its exchange is the model's.
template <class Model>
class ModelView : public ModelDialog {
 protected:
  ModelView(Model& model, const ui::DialogSpec& spec, std::span<const int> field_controls, QWidget* parent)
      : ModelDialog(spec, field_controls, parent), model_(model) {}
  int exchange() override { return model_.exchange(); }
  Model& model_;
};

class StatusView : public ModelView<StatusDialog> {
 public:
  StatusView(StatusDialog& model, QWidget* parent);

 protected:
  void take() override;
};

class TwoValueView : public ModelView<TwoValueDialog> {
 public:
  TwoValueView(TwoValueDialog& model, QWidget* parent);

 protected:
  void take() override;
};

class TraceStatusView : public ModelView<TraceStatusDialog> {
 public:
  TraceStatusView(TraceStatusDialog& model, QWidget* parent);

 protected:
  void take() override;

 private:
  void sync();
};

class TraceFrameView : public ModelView<TraceFrameDialog> {
 public:
  TraceFrameView(TraceFrameDialog& model, QWidget* parent);

 protected:
  void take() override;
};

class ListCountView : public ModelView<ListCountDialog> {
 public:
  ListCountView(ListCountDialog& model, QWidget* parent);

 protected:
  void take() override;
};

class ListEntryView : public ModelView<ListEntryDialog> {
 public:
  ListEntryView(ListEntryDialog& model, QWidget* parent);

 protected:
  void take() override;
};

}  // namespace trans::views

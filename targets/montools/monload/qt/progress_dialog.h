// The loader program's modeless dialogs: the progress dialog with its bar
// and Abort button, painted as the program always painted it (the blue
// fill OR-ed with the inverted screen, so that the percentage inside the
// fill shows inverted), and the wait box.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "targets/montools/monload/progress_geometry.h"

namespace monload {

class ProgressDialog : public QDialog {
  Q_OBJECT
 public:
  explicit ProgressDialog(QWidget* parent);

  void set_text(const QString& text);
  void set_percent(int percent);
  int percent() const { return percent_; }
  // Read and cleared.
  bool take_abort();
  const ProgressGeometry& geometry_of_bar() const { return geometry_; }
  QPushButton* abort_button() const { return abort_; }
  QLabel* text_label() const { return text_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // Escape and the close box do not end a load.
  void reject() override {}

 private:
  void measure();
  QLabel* text_;
  QPushButton* abort_;
  ProgressGeometry geometry_;
  int percent_ = 0;
  int edge_ = 0;
  bool abort_flag_ = false;
};

class WaitDialog : public QDialog {
  Q_OBJECT
 public:
  explicit WaitDialog(QWidget* parent);
  void set_text(const QString& text) { text_->setText(text); }
  QLabel* text_label() const { return text_; }

 protected:
  void reject() override {}

 private:
  QLabel* text_;
};

}  // namespace monload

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

// What differs between the program's dialog and the loader module's.
struct ProgressLook {
  int template_id;
  QString caption;
  int text_id;
  int abort_id;
  QString abort_text;
  ProgressGeometry (*geometry)(int width, int height, int font_height, int widest_char);
};
ProgressLook program_progress_look();

class ProgressDialog : public QDialog {
  Q_OBJECT
 public:
  explicit ProgressDialog(QWidget* parent, ProgressLook look = program_progress_look());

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
  ProgressLook look_;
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
  // The program's template 1005 unless another is given.
  explicit WaitDialog(QWidget* parent, int template_id = 1005, const QString& caption = QStringLiteral("Initialize of monitor"),
                      int text_id = 2013, const QString& text = QStringLiteral("Now Initializing..."));
  void set_text(const QString& text) { text_->setText(text); }
  QLabel* text_label() const { return text_; }

 protected:
  void reject() override {}

 private:
  QLabel* text_;
};

}  // namespace monload

// The editor option sheet's pages as Qt shows them, with the colour
// buttons (CColorButton) that draw their colour and open the UI layer's
// colour chooser.
#pragma once

#include <QPushButton>

#include "common/ui/qt/property_sheet_view.h"
#include "ide/common/docking/editor_options.h"

class QListWidget;

namespace cmn::qt {

class CColorButton : public QPushButton {
  Q_OBJECT
 public:
  explicit CColorButton(QWidget* parent);
  void set_colour(uint32_t colour);  // 0x00BBGGRR
  uint32_t colour() const { return colour_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  uint32_t colour_ = 0;
};

class DispPageView : public ui::qt::PageView {
  Q_OBJECT
 public:
  DispPageView(CUxoEdDispDlg& page, bool cpp, QWidget* parent);
  void pull() override;
  void push() override;
  void on_button(int id) override;
  QListWidget* checks() const { return checks_; }

 private:
  CUxoEdDispDlg& page_;
  QListWidget* checks_;
};

class DispPage2View : public ui::qt::PageView {
  Q_OBJECT
 public:
  DispPage2View(CUxoEdDispDlg2& page, QWidget* parent);
  void pull() override;
  void push() override;
  void on_button(int id) override;

 private:
  CUxoEdDispDlg2& page_;
};

// The sheet over the store, run modally; OK pushes it into every editor.
int run_editor_options(QWidget* parent);

}  // namespace cmn::qt

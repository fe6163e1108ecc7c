// The print preview: a window of its own over the editor with the bar of
// seven buttons at its top and the page below, drawn from the same page
// walk as the printout, scaled to screen pixels. It keeps its own copy of
// the text; the editor's window stays disabled while it is open.
#pragma once

#include <QAbstractScrollArea>
#include <QList>
#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <array>

#include "ide/editor/control/modeless.h"
#include "ide/editor/control/qt/message_filter.h"
#include "ide/editor/print/preview_model.h"
#include "ide/editor/print/print_layout.h"
#include "ide/editor/text/text_store.h"

namespace uxo {
class EditorControl;
}

namespace uxo::qt {

class PreviewFrame;

class PreviewBar : public QWidget, public PreviewAccelerators {
  Q_OBJECT
 public:
  PreviewBar(PreviewFrame& frame, bool japanese);
  ~PreviewBar() override;
  QPushButton* button(int id) const;
  void update_buttons(const PreviewModel& model);
  bool PressAccelerator(char letter) override;
  QObject* frame() override;

 private:
  PreviewFrame& frame_;
  std::array<QPushButton*, 7> buttons_{};
};

class PreviewView : public QAbstractScrollArea {
  Q_OBJECT
 public:
  explicit PreviewView(PreviewFrame& frame);
  // The scroll bars for the page at the zoom.
  void set_ranges();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  PreviewFrame& frame_;
};

class PreviewFrame : public QWidget, public ModelessDialog {
  Q_OBJECT
 public:
  // What the control hands the preview: the settings, the layout on the
  // printer it would print to, and its text.
  PreviewFrame(EditorControl& control, const PrintLayout& layout, QWidget* owner);
  ~PreviewFrame() override;

  void Destroy() override;
  void Raise() override;
  // A button's command, from its click, its letter or the view's key.
  void Command(int button);

  EditorControl& control() { return control_; }
  PreviewModel& model() { return model_; }
  const PrintLayout& layout() const { return layout_; }
  const PrintSettings& settings() const { return settings_; }
  const TextStore& text() const { return text_; }
  int tab_width() const { return tab_width_; }
  PreviewBar* bar() const { return bar_; }
  PreviewView* view() const { return view_; }
  // The page size of the zoom in screen pixels.
  QSize page_size() const;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void set_owner_enabled(bool on);
  EditorControl& control_;
  PrintLayout layout_;
  PrintSettings settings_;
  TextStore text_;
  int tab_width_ = 4;
  PreviewModel model_;
  PreviewBar* bar_ = nullptr;
  PreviewView* view_ = nullptr;
  QPointer<QWidget> owner_;
  QList<QPointer<QWidget>> disabled_;
};

// The preview set-up: measures the printer, lays the pages out and opens
// the frame; none, with the message said, when that cannot be done.
PreviewFrame* OpenPreview(EditorControl& control, QWidget* editor);

}  // namespace uxo::qt

// The command window's view: the read-only output, the editable input
// line with the history as its drop-down list, and the default Enter
// button, in the fixed font at 9 points.
#pragma once

#include <QWidget>

#include "debugger/windows/main/command/command_doc.h"

class QComboBox;
class QPlainTextEdit;
class QPushButton;

inline constexpr int kCommandFontPoints = 9;
// The form's size in dialog units: the frame is never made smaller.
inline constexpr int kCommandFormWidthDu = 230, kCommandFormHeightDu = 85;

class CCmdView : public QWidget, public CmdViewLink {
  Q_OBJECT
 public:
  explicit CCmdView(CCmdDoc& doc, QWidget* parent = nullptr);
  ~CCmdView() override;
  void Detach();
  // The form's size in pixels of its font.
  QSize FormSize() const;

  QPlainTextEdit* output() const { return output_; }
  QComboBox* input() const { return input_; }
  QPushButton* enter_button() const { return enter_; }

  void OnOutput(const OutputTrim& dropped, const std::string& added) override;
  void OnHistory() override;
  std::string SelectedText() override;
  int32_t VisibleLines() override;
  void PasteInput(const std::string& text) override;
  void OnDocUpdate(CCmnDoc& doc) override;

  // Runs what the input line holds.
  void OnEnter();

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void apply_font();
  CCmdDoc* doc_;
  QPlainTextEdit* output_;
  QComboBox* input_;
  QPushButton* enter_;
  bool scroll_pending_ = false;
};

void DebRegisterCommandView();

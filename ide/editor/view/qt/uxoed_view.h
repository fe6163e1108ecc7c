// The editor control's window: a QPlainTextEdit whose document mirrors
// the engine's display lines (one block each, no wrapping of its own),
// following the store's changes block by block. The toolkit draws the
// plain text, the caret and the selection, and gives its input methods,
// clipboard and scrolling; every key, click and committed text goes to
// the control first, and the control's layers (mark backgrounds, keyword
// and comment colours, marks, numbers, the ruler) are painted from its
// paint plan over the visible lines only.
#pragma once

#include <QPlainTextEdit>
#include <climits>
#include <QPointer>
#include <QRawFont>
#include <memory>

#include "ide/editor/control/uxoed_ctrl.h"
#include "ide/editor/view/layout.h"
#include "ide/editor/view/paint_plan.h"

#include <QMenu>

namespace uxo::qt {

class UxoEdView : public QPlainTextEdit, public ControlWindow, private EngineHost {
  Q_OBJECT
 public:
  // The view of control, which it drives as its window.
  UxoEdView(EditorControl& control, QWidget* parent);
  ~UxoEdView() override;

  EditorControl& control() { return control_; }
  // Mirror positions and text positions.
  int MirrorPosition(int32_t byte_pos) const;
  int32_t BytePosition(int mirror_pos) const;
  const TextLayout& text_layout() const { return layout_; }
  // The context menu last shown, for tests (it closes when chosen).
  QMenu* last_menu() const { return menu_; }

  // ControlWindow
  void Repaint() override;
  void ScrollCaret() override;
  FontMetrics ApplyFont(const std::string& face, int points, uint8_t charset) override;
  std::vector<std::string> FixedFaces(uint8_t charset) override;
  void SetTabStops(int characters) override;
  void Relayout() override;
  void DefaultKey(const KeyRecord& key) override;
  int32_t ScrollPos(int bar) override;
  void SetScrollPos(int bar, int32_t pos) override;
  void ScrollRange(int bar, int32_t& min, int32_t& max) override;
  void SetScrollRange(int bar, int32_t min, int32_t max) override;
  void ScrollLines(int lines) override;
  std::optional<std::string> ClipboardText() override;
  void SetClipboardText(const std::string& cp932) override;
  bool HasFocus() override;
  void ShowContextMenu(const std::vector<ContextMenuItem>& items, int x, int y) override;
  void WakePosted() override;

  // The number margin and the ruler paint through these.
  void PaintMargin(QPainter& p);
  void PaintRuler(QPainter& p, const QRect& area);

 protected:
  bool event(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void inputMethodEvent(QInputMethodEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void insertFromMimeData(const QMimeData* source) override;
  bool canInsertFromMimeData(const QMimeData* source) const override;

 private:
  // EngineHost: the mirror follows the text.
  void TextReplaced(int32_t start, int32_t end, int32_t inserted) override;
  void TextReset() override;

  void sync_cursor();
  void selection_from_base();
  void refresh_layers();
  // Keyword and comment colours of the display lines first..last.
  void format_rows(int32_t first, int32_t last);
  void place_margins();
  KeyRecord key_record(const QKeyEvent* e) const;
  // Where a text position shows; geometry, when given, is that of its
  // display line's block.
  QRect char_rect(int32_t byte_pos, const QRectF* geometry = nullptr) const;
  // Its x alone, the line laid out when it is not.
  int char_x(int32_t byte_pos) const;
  qreal line_x(const QTextBlock& b, int32_t row, int32_t byte_pos) const;
  QColor colour(uint32_t c) const;
  PaintSwitches switches() const;
  // What the whole picture depends on beyond the edited lines.
  std::string paint_state() const;
  // The plan of the display lines first..last, planned once for the
  // formats and the paint of a page.
  const PaintPlan& plan_of(int32_t first, int32_t last);
  // What the ruler's picture depends on beyond its caret marker.
  std::string ruler_state() const;

  EditorControl& control_;
  QWidget* margin_ = nullptr;
  QWidget* ruler_ = nullptr;
  QWidget* strip_ = nullptr;
  TextLayout layout_;
  QKeyEvent* current_key_ = nullptr;
  QPointer<QMenu> menu_;
  bool mirroring_ = false;
  bool wake_pending_ = false;
  bool refreshing_ = false;
  bool refresh_pending_ = false;
  std::string painted_state_, ruler_state_;
  // What the block formats were last made for, and the rows edits have
  // changed since (-1: none).
  std::string formatted_state_;
  int32_t formatted_first_ = -1, formatted_last_ = -1;
  int32_t formatted_sel_start_ = 0, formatted_sel_end_ = 0;
  int32_t dirty_from_ = -1, dirty_to_ = -1;
  struct PlanCache {
    PaintPlan plan;
    int32_t first = 0, last = -1;
    int32_t sel_start = 0, sel_end = 0;
    uint64_t generation = 0;
    std::string state;
  };
  PlanCache plan_cache_;
  uint64_t text_generation_ = 0;  // counts the changes of the text
  int ruler_caret_x_ = INT_MIN;  // where the ruler's caret marker was drawn
  // Lines given formats since those out of view last gave theirs up.
  static constexpr int kSweepRows = 1000;
  int formatted_since_sweep_ = 0;
  // The rows those lines stand in (-1: none), kept in step with edits.
  int32_t sweep_from_ = -1, sweep_to_ = -1;
  // The digits' glyphs and the tab mark's of the font the numbers and
  // marks were last drawn in (0: the mark is drawn as text).
  void cache_glyphs();
  QString digit_font_key_;
  QRawFont digit_font_;
  QList<quint32> digit_glyphs_;
  QList<QPointF> digit_advances_;
  quint32 tab_glyph_ = 0;
  int chosen_command_ = 0;
};

}  // namespace uxo::qt

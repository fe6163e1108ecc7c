// The call graph's window: a scroll area whose ranges are the graph's
// size. It paints the tiles the model draws, the hover box and the
// overview, passes the mouse on, shows the context menus and tool tips,
// prints and exports. It holds no rule of its own: the model decides.
#pragma once

#include <QAbstractScrollArea>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <memory>

#include "analyzer/cinspect/graph/graph_view_model.h"
#include "common/ui/qt/painter_canvas.h"


namespace cinspect {

// Tile and strip pixels: an image with a painter kept open on it. Of 32
// bits a pixel: Qt's raster engine draws a long line into a 16-bit image
// some seventy times slower (a first paint of seconds), so a tile takes
// 64 MB rather than 32.
class ImageBacking : public BitmapBacking {
 public:
  ~ImageBacking() override { Release(); }
  void Create(int width, int height) override;
  void Release() override;
  ui::Canvas* canvas() override { return canvas_.get(); }
  ui::Colorref pixel(int x, int y) const override;
  const QImage& image() const { return image_; }

 private:
  QImage image_;
  std::unique_ptr<QPainter> painter_;
  std::unique_ptr<ui::qt::PainterCanvas> canvas_;
};

class CAnaView : public QAbstractScrollArea {
  Q_OBJECT
 public:
  struct Hooks {
    GraphHooks graph;
    std::function<bool()> runInProgress;
  };
  CAnaView(AnalysisDatabase& db, AnalysisSelection& sel, Hooks hooks, QWidget* parent = nullptr);
  ~CAnaView() override;

  // The first layout; false for an empty database.
  bool Initialise();
  void RunCommand(int id);
  ui::CommandState CommandState(int id) const;
  ui::CommandTarget& commands() { return commands_; }
  GraphViewModel& model() { return *model_; }
  // After a change made elsewhere (the current function, the stack
  // results): tiles drawn again, the current function scrolled to.
  void Refresh();
  void Print(bool preview);
  void ScrollTo(int x, int y);
  QMenu* lastMenu() const { return menu_; }
  int lastSubMenu() const { return lastSubMenu_; }
  int blits() const { return blits_; }

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void scrollContentsBy(int dx, int dy) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void enterEvent(QEnterEvent* e) override;
  void leaveEvent(QEvent* e) override;
  bool viewportEvent(QEvent* e) override;

 private:
  void apply(const GraphRepaint& r);
  void apply() { apply(model_->TakeRepaint()); }
  void update_ranges();
  void sync_scroll();
  void context_menu(int sub, const QPoint& global);
  void tick();

  Hooks hooks_;
  std::unique_ptr<GraphViewModel> model_;
  ui::CommandTarget commands_;
  QImage measureImage_;
  std::unique_ptr<QPainter> measurePainter_;
  std::unique_ptr<ui::qt::PainterCanvas> measure_;
  QTimer hoverTimer_;
  bool inside_ = false;
  bool overviewDrag_ = false;
  QCursor savedCursor_;
  QPointer<QMenu> menu_;
  int lastSubMenu_ = -1;
  int blits_ = 0;
};

}  // namespace cinspect

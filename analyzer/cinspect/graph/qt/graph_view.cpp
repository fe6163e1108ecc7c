/*
 * Turns Qt events into calls on the graph view model and carries out what the model asks for in
 * return. The scroll bars own the scroll position: handlers that depend on it first copy it and
 * the viewport size into the model, then make their call, then apply the pending repaint, which
 * may lay out again, scroll and redraw. Painting runs the other way, with the model handing over
 * tile images that are copied to the window before the hover box and the overview go on top.
 * Printing lends the model a scaled canvas page by page.
 */
#include "analyzer/cinspect/graph/qt/graph_view.h"

#include <QApplication>
#include <QEnterEvent>
#include <QHelpEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPrinter>
#include <QScrollBar>
#include <QToolTip>
#include <ctime>

#include "common/ui/model/resources.h"
#include "common/ui/qt/printing.h"
#include "common/ui/qt/text.h"

namespace cinspect {

void ImageBacking::Create(int width, int height) {
  // A matching image is kept with its pixels, so the caller must not expect a cleared one. The
  // painter test matters after Release: a null image is 0 by 0, and Create(0, 0) would otherwise
  // return without a canvas instead of throwing.
  if (image_.width() == width && image_.height() == height && painter_) return;
  Release();
  if (width <= 0 || height <= 0) throw DrawError{draw_error::kBitmapCreate};
  // QImage leaves the new pixels uninitialised, and a failed allocation shows only as a null
  // image.
  image_ = QImage(width, height, QImage::Format_RGB32);
  if (image_.isNull()) throw DrawError{draw_error::kBitmapCreate};
  painter_ = std::make_unique<QPainter>(&image_);
  canvas_ = std::make_unique<ui::qt::PainterCanvas>(*painter_);
}

void ImageBacking::Release() {
  // The canvas draws through the painter and the painter into the image, so they go in that order.
  // Calling this on an empty backing does nothing harmful, which Create and the destructor rely
  // on.
  canvas_.reset();
  if (painter_) painter_->end();
  painter_.reset();
  image_ = QImage();
}

ui::Colorref ImageBacking::pixel(int x, int y) const {
  return ui::qt::colorref_of(QColor(image_.pixel(x, y)));
}

// ---------------------------------------------------------------------------

CAnaView::CAnaView(AnalysisDatabase& db, AnalysisSelection& sel, Hooks hooks, QWidget* parent)
    : QAbstractScrollArea(parent), hooks_(std::move(hooks)), measureImage_(8, 8, QImage::Format_RGB16) {
  setObjectName(QStringLiteral("callGraphView"));
  // The hooks parameter has been moved from by now, so the callbacks are taken from hooks_. The
  // factory makes the backings that paintEvent casts back to ImageBacking.
  model_ = std::make_unique<GraphViewModel>(db, sel, [] { return std::make_unique<ImageBacking>(); }, hooks_.graph);
  // A painter kept open on a tiny image gives the model something to lay out with outside a paint
  // event.
  measurePainter_ = std::make_unique<QPainter>(&measureImage_);
  measure_ = std::make_unique<ui::qt::PainterCanvas>(*measurePainter_);
  viewport()->setObjectName(QStringLiteral("graphArea"));
  // Without tracking, Qt sends moves only while a button is held, and hovering would go unnoticed.
  viewport()->setMouseTracking(true);
  viewport()->setAutoFillBackground(false);
  horizontalScrollBar()->setSingleStep(16);
  verticalScrollBar()->setSingleStep(16);
  hoverTimer_.setInterval(200);
  connect(&hoverTimer_, &QTimer::timeout, this, &CAnaView::tick);
  hoverTimer_.start();
  // The frame routes these while the window is active.
  for (int sub : {0, 1})
    for (const GraphMenuEntry& e : GraphContextMenu(sub))
      if (e.id && !commands_.lists(e.id))
        commands_.on_command(e.id, [this, id = e.id] { RunCommand(id); },
                             [this, id = e.id](ui::CommandState& s) { s = CommandState(id); });
  // Counting up relies on the zoom ids being consecutive, with kZoom200 the lowest.
  for (int id = graph_ids::kZoom200; id <= graph_ids::kZoom50; ++id)
    commands_.on_command(id, [this, id] { RunCommand(id); }, [this, id](ui::CommandState& s) { s = CommandState(id); });
  for (int id : {graph_ids::kPick, graph_ids::kPrint, graph_ids::kPrintDirect, graph_ids::kOpenSource})
    if (!commands_.lists(id))
      commands_.on_command(id, [this, id] { RunCommand(id); }, [this, id](ui::CommandState& s) { s = CommandState(id); });
}

CAnaView::~CAnaView() {
  measure_.reset();
  measurePainter_->end();
}

bool CAnaView::Initialise() {
  if (!model_->InitialUpdate(*measure_)) return false;
  apply();
  return true;
}

ui::CommandState CAnaView::CommandState(int id) const {
  // RunCommand handles these three itself, so the model is not asked about them.
  if (id == graph_ids::kPrint || id == graph_ids::kPrintDirect || id == graph_ids::kPrintPreview) return {};
  return model_->CommandState(id);
}

void CAnaView::RunCommand(int id) {
  sync_scroll();
  switch (id) {
    case graph_ids::kPrint:
    case graph_ids::kPrintDirect: Print(false); return;
    case graph_ids::kPrintPreview: Print(true); return;
    default: break;
  }
  // The cursor is saved only when this command starts picking. Saving it again while picking would
  // store the cross as the cursor to return to.
  const bool picking = model_->pickMode();
  model_->RunCommand(id);
  if (!picking && model_->pickMode()) {
    savedCursor_ = viewport()->cursor();
    viewport()->setCursor(Qt::CrossCursor);
  }
  apply();
}

void CAnaView::Refresh() {
  sync_scroll();
  // Tiles keep their drawn pixels, so a change made elsewhere shows only once they are released
  // and drawn again.
  if (model_->tiles().valid()) model_->tiles().ReleaseAll();
  model_->EnsureCurrentVisible();
  apply();
  viewport()->update();
}

void CAnaView::sync_scroll() {
  model_->SetScroll(horizontalScrollBar()->value(), verticalScrollBar()->value());
  model_->SetClient(viewport()->width(), viewport()->height());
}

void CAnaView::update_ranges() {
  const QSize vp = viewport()->size();
  // A graph 1000 wide in a 600 wide viewport scrolls from 0 to 400; one 500 wide gets 0 to 0 and
  // does not scroll.
  horizontalScrollBar()->setRange(0, std::max(0, model_->totalWidth() - vp.width()));
  horizontalScrollBar()->setPageStep(vp.width());
  verticalScrollBar()->setRange(0, std::max(0, model_->totalHeight() - vp.height()));
  verticalScrollBar()->setPageStep(vp.height());
}

// The scroll bars clamp to their range, so the model is given the values read back, not x and y:
// 900 asked of a range ending at 400 becomes 400.
void CAnaView::ScrollTo(int x, int y) {
  horizontalScrollBar()->setValue(x);
  verticalScrollBar()->setValue(y);
  sync_scroll();
  viewport()->update();
}

// The layout and the ranges come before the scrolling, because a target outside the old range
// would be clamped.
void CAnaView::apply(const GraphRepaint& r) {
  if (r.relayout) {
    model_->OnUpdate(*measure_);
    update_ranges();
  }
  if (r.scrollTo) ScrollTo(r.scrollTo->x, r.scrollTo->y);
  viewport()->update();
}

void CAnaView::resizeEvent(QResizeEvent* e) {
  QAbstractScrollArea::resizeEvent(e);
  // New ranges can move the scroll values, so the model is told afterwards.
  update_ranges();
  sync_scroll();
}

void CAnaView::scrollContentsBy(int, int) {
  sync_scroll();
  viewport()->update();
}

void CAnaView::paintEvent(QPaintEvent*) {
  QPainter p(viewport());
  sync_scroll();
  const QSize vp = viewport()->size();
  const int sx = horizontalScrollBar()->value(), sy = verticalScrollBar()->value();
  // Where the tiles do not cover the client area it is cleared white.
  if (model_->empty() || vp.width() >= model_->totalWidth() || vp.height() >= model_->totalHeight() ||
      vp.width() >= kGraphTileSize || vp.height() >= kGraphTileSize)
    p.fillRect(viewport()->rect(), Qt::white);
  if (model_->empty()) return;
  // Tile rectangles are in graph coordinates: a tile starting at 1000 with the view scrolled to
  // 300 is drawn at 700.
  const bool ok = model_->Paint([&](const CTileBitmap& b) {
    if (auto* backing = dynamic_cast<ImageBacking*>(b.backing())) {
      p.drawImage(QPoint(b.rect().left - sx, b.rect().top - sy), backing->image());
      ++blits_;
    }
  });
  if (!ok) return;
  ui::qt::PainterCanvas canvas(p);
  CDcSurface window(&canvas);
  if (model_->hovered()) model_->DrawHoverBox(window, true);
  model_->DrawOverview(window, vp.width(), vp.height());
  window.RestoreAll();
  if (auto* backing = dynamic_cast<ImageBacking*>(model_->overview().backing())) {
    // Multiplied over the graph: the overview's white leaves the graph seen.
    p.setCompositionMode(QPainter::CompositionMode_Multiply);
    // No scroll offset here: the overview stays in the window's corner while the graph moves
    // beneath it.
    p.drawImage(QPoint(0, 0), backing->image());
  }
}

void CAnaView::mousePressEvent(QMouseEvent* e) {
  sync_scroll();
  const QPoint at = e->position().toPoint();
  if (e->button() == Qt::RightButton) {
    const bool running = hooks_.runInProgress && hooks_.runInProgress();
    // RightClick may end the pick mode, so the mode is noted first to know whether the cross has
    // to go.
    const bool picking = model_->pickMode();
    const int sub = model_->RightClick(at.x(), at.y(), running);
    if (picking && !model_->pickMode()) viewport()->setCursor(savedCursor_);
    if (sub >= 0) context_menu(sub, e->globalPosition().toPoint());
    apply();
    return;
  }
  if (e->button() != Qt::LeftButton) return;
  // The overview comes before picking, so a press in it navigates even in pick mode. Until the
  // release, moves keep navigating.
  if (!overviewDrag_ && model_->NavigateFromOverview(at.x(), at.y())) {
    overviewDrag_ = true;
    apply();
    return;
  }
  if (model_->pickMode()) {
    model_->ForgetHover();
    viewport()->setCursor(savedCursor_);
    // PickAt takes graph coordinates, unlike the other mouse calls: a click at 50 with the view
    // scrolled to 400 picks at 450.
    model_->PickAt(at.x() + horizontalScrollBar()->value(), at.y() + verticalScrollBar()->value());
    apply();
  }
}

void CAnaView::mouseReleaseEvent(QMouseEvent*) { overviewDrag_ = false; }

void CAnaView::mouseMoveEvent(QMouseEvent* e) {
  inside_ = true;
  sync_scroll();
  const QPoint at = e->position().toPoint();
  if (overviewDrag_) {
    model_->NavigateFromOverview(at.x(), at.y());
    apply();
  }
  if (model_->MouseMove(at.x(), at.y())) viewport()->update();
  // While picking, the cross stays whatever lies under the mouse.
  if (!model_->pickMode()) viewport()->setCursor(model_->hovered() ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void CAnaView::mouseDoubleClickEvent(QMouseEvent* e) {
  sync_scroll();
  const QPoint at = e->position().toPoint();
  model_->DoubleClick(at.x(), at.y(), e->button() == Qt::LeftButton);
  apply();
}

void CAnaView::enterEvent(QEnterEvent* e) {
  inside_ = true;
  QAbstractScrollArea::enterEvent(e);
}

void CAnaView::leaveEvent(QEvent* e) {
  inside_ = false;
  overviewDrag_ = false;
  QAbstractScrollArea::leaveEvent(e);
}

// Removes the hover box after the mouse has left, at the next 200 ms tick, since no move event
// arrives to do it.
void CAnaView::tick() {
  if (!inside_ && model_->hovered()) {
    model_->ForgetHover();
    viewport()->update();
  }
}

bool CAnaView::viewportEvent(QEvent* e) {
  if (e->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(e);
    const ui::Rect& r = model_->toolTipRect();
    // The position is relative to the viewport, so the model's tool tip rectangle is compared in
    // window coordinates.
    const QPoint at = help->pos();
    if (!model_->toolTipText().empty() && PointInRect(r, at.x(), at.y()))
      QToolTip::showText(help->globalPos(), ui::qt::text(model_->toolTipText()), viewport(),
                         QRect(r.left, r.top, r.width(), r.height()));
    else
      QToolTip::hideText();
    return true;
  }
  if (e->type() == QEvent::Leave) {
    inside_ = false;
  }
  return QAbstractScrollArea::viewportEvent(e);
}

void CAnaView::context_menu(int sub, const QPoint& global) {
  // The menu deletes itself on closing and the QPointer then turns null, so only a living menu is
  // scheduled for deletion.
  if (menu_) menu_->deleteLater();
  auto* menu = new QMenu(this);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->setObjectName(QStringLiteral("graphMenu%1").arg(sub));
  for (const GraphMenuEntry& e : GraphContextMenu(sub)) {
    if (!e.id) {
      menu->addSeparator();
      continue;
    }
    QAction* a = menu->addAction(ui::qt::text(ui::translated(e.text)));
    const ui::CommandState s = CommandState(e.id);
    a->setEnabled(s.enabled);
    a->setCheckable(s.checked);
    a->setChecked(s.checked);
    a->setData(e.id);
    // The id is copied into the lambda, which outlives the loop's entry.
    connect(a, &QAction::triggered, this, [this, id = e.id] { RunCommand(id); });
  }
  menu_ = menu;
  lastSubMenu_ = sub;
  // popup returns at once, so the press handler goes on while the menu is open.
  menu->popup(global);
}

void CAnaView::Print(bool preview) {
  // The page in units of 600 a inch, whatever the printer's resolution:
  // the graph's printed font and the header are measured in them.
  constexpr double kUnits = 600.0;
  std::unique_ptr<QPrinter> measuring = ui::qt::measuring_printer();
  const QRectF inches = measuring->pageRect(QPrinter::Inch);
  // A page of 7.5 by 10 inches is laid out as 4500 by 6000 units.
  const GraphViewModel::PrintLayout layout = model_->BeginPrinting(static_cast<int>(inches.width() * kUnits),
                                                                   static_cast<int>(inches.height() * kUnits));
  ui::qt::PrintJob job;
  job.title = ui::qt::text(ui::text(3035));
  job.pages = layout.maxPage;
  const std::time_t now = std::time(nullptr);
  // Taken once, so that all pages carry the same time; the copy is needed because ctime returns a
  // shared buffer.
  const std::string stamp = std::ctime(&now);
  job.render = [this, stamp](QPainter& p, QPrinter& printer, int index) {
    const QRectF r = printer.pageRect(QPrinter::Inch);
    // At 1200 dots an inch the scale is 2, at 300 it is 0.5, so the layout's units fit either
    // printer.
    const double scale = printer.resolution() / kUnits;
    p.save();
    p.scale(scale, scale);
    ui::qt::PainterCanvas canvas(p);
    // The job counts pages from 0, the model from 1.
    model_->PrintPage(canvas, index + 1, {0, 0, static_cast<int>(r.width() * kUnits), static_cast<int>(r.height() * kUnits)},
                      stamp);
    p.restore();
  };
  if (preview) ui::qt::preview(this, job);
  else ui::qt::print(this, job, false);
  // Only after the job has returned, as its render callback still calls PrintPage.
  model_->EndPrinting();
  viewport()->update();
}

}  // namespace cinspect

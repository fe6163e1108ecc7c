/*
 * Shows the project frame's pages in a stack and paints a strip of image tabs beneath them. The
 * model owns the list of pages and decides what a click hits; it calls back through the observer
 * methods when pages come, go or change. Page windows travel through the model as untyped pointers
 * and serve as keys to the prepared tab images. Mouse presses go to the model with the widget's
 * size, from which it can work out the tab positions.
 */
#include "ide/common/docking/qt/prj_frame_view.h"

#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QMenu>
#include <QPainter>
#include <QStackedLayout>
#include <QToolTip>
#include <QVBoxLayout>

#include "common/ui/qt/text.h"
#include "ide/common/docking/qt/menus.h"
#include "ide/common/docking/resources.h"

namespace cmn::qt {
namespace {

constexpr int kImageWidth = 32, kImageHeight = 15;

// A page without an image of its own: a sheet with lines.
QImage default_image() {
  QImage image(kImageWidth, kImageHeight, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setPen(QColor(60, 60, 60));
  p.setBrush(Qt::white);
  p.drawRect(10, 1, 11, 12);
  // Three lines, at heights 4, 7 and 10, inside the sheet's outline.
  for (int y = 4; y <= 10; y += 3) p.drawLine(12, y, 19, y);
  return image;
}

QColor mask_colour(uint32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

}  // namespace

PrjFrameView::PrjFrameView(CPrjFrame& model, QWidget* parent) : QWidget(parent), model_(model) {
  setObjectName("project_frame");
  setFocusPolicy(Qt::StrongFocus);
  auto* outer = new QVBoxLayout(this);
  // The bottom margin includes the strip's height, which keeps the pages off the area where
  // paintEvent() draws the tabs.
  outer->setContentsMargins(CPrjFrame::kPageLeft, CPrjFrame::kPageTop, CPrjFrame::kPageRight,
                            CPrjFrame::kPageBottom + CPrjFrame::kStripHeight);
  pages_ = new QWidget(this);
  pages_->setObjectName("project_pages");
  stack_ = new QStackedLayout(pages_);
  stack_->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(pages_);
  model_.set_observer(this);
  // Pages the model held before this view was attached are added by hand, and only then can the
  // active one be shown.
  for (int i = 0; i < model_.GetPageCount(); ++i) page_added(i);
  if (model_.active_view()) show_page(model_.active_view(), true);
}

PrjFrameView::~PrjFrameView() { model_.set_observer(nullptr); }

QWidget* PrjFrameView::current_page() const { return stack_->currentWidget(); }

void PrjFrameView::page_added(int index) {
  const FramePage& page = model_.page(index);
  // The pointer must be a QWidget, as the cast is unchecked. The stack takes it in as a child of
  // pages_.
  auto* w = static_cast<QWidget*>(page.window);
  stack_->addWidget(w);
  QImage image = page.image ? *static_cast<const QImage*>(page.image) : default_image();
  // Pixels of the mask colour become transparent. The conversion to 32 bits lets each row be read
  // as QRgb values, and alpha is left out of the comparison, so only red, green and blue have to
  // match.
  if (page.image && !image.isNull()) {
    image = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb mask = mask_colour(page.mask).rgb();
    for (int y = 0; y < image.height(); ++y) {
      auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
      for (int x = 0; x < image.width(); ++x)
        if ((row[x] & 0xFFFFFFu) == (mask & 0xFFFFFFu)) row[x] = qRgba(0, 0, 0, 0);
    }
  } else {
    image = default_image();
  }
  // Scaling comes after masking: smooth scaling blends neighbouring pixels, and the blended edges
  // would no longer equal the mask colour.
  images_[page.window] = image.scaled(kImageWidth, kImageHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The stack lets go of the widget but does not delete it, and it stays a child of pages_; hiding
// it keeps it from showing over the other pages.
void PrjFrameView::page_removed(void* window) {
  auto* w = static_cast<QWidget*>(window);
  stack_->removeWidget(w);
  w->hide();
  images_.erase(window);
}

// A request to hide needs no work, since the stack shows one page at a time and the next page
// shown replaces this one.
void PrjFrameView::show_page(void* window, bool show) {
  auto* w = static_cast<QWidget*>(window);
  if (show && stack_->indexOf(w) >= 0) stack_->setCurrentWidget(w);
}

void PrjFrameView::focus_page(void* window) {
  if (isVisible()) static_cast<QWidget*>(window)->setFocus(Qt::OtherFocusReason);
}

void PrjFrameView::tabs_changed() { update(); }

// An index out of range or a page without a stored image gives a null image, which paints nothing.
QImage PrjFrameView::tab_image(int index) const {
  if (index < 0 || index >= model_.GetPageCount()) return {};
  const auto it = images_.find(model_.page(index).window);
  return it == images_.end() ? QImage() : it->second;
}

void PrjFrameView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const int h = height();
  const int strip = h - CPrjFrame::kStripHeight;
  p.fillRect(0, strip, width(), CPrjFrame::kStripHeight, palette().window());
  p.setPen(palette().color(QPalette::Dark));
  p.drawLine(0, strip, width(), strip);
  for (int i = 0; i < model_.GetPageCount(); ++i) {
    const FrameRect r = CPrjFrame::TabRect(i, h);
    const QRect tab(r.left, r.top, r.width(), r.height());
    const bool active = i == model_.active_page();
    // Inactive tabs start 2 pixels lower, so the active one stands out and takes the page's base
    // colour.
    p.fillRect(tab.adjusted(0, active ? 0 : 2, 0, 0), active ? palette().base() : palette().button());
    p.setPen(palette().color(QPalette::Shadow));
    p.drawRect(tab.adjusted(0, active ? -1 : 2, -1, -1));
    // The image is centred across the tab: a tab 40 wide leaves (40 - 32) / 2 = 4 pixels on each
    // side.
    p.drawImage(QPoint(tab.left() + (tab.width() - kImageWidth) / 2, tab.top() + 2), tab_image(i));
  }
}

void PrjFrameView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  const QPoint at = event->position().toPoint();
  // The model handles the press and returns true when a drag should start; the signal carries
  // screen coordinates, while the model is given the widget's own.
  if (model_.OnLeftButtonDown({at.x(), at.y()}, width(), height()))
    emit drag_requested(event->globalPosition().toPoint());
}

bool PrjFrameView::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    // A tab hit counts from 1, so hit 1 is page 0; zero or less is no tab and takes away a tip
    // still showing.
    const int hit = model_.HitTest({help->pos().x(), help->pos().y()}, width(), height());
    if (hit > 0) QToolTip::showText(help->globalPos(), ui::qt::text(model_.TipText(hit - 1)), this);
    else QToolTip::hideText();
    return true;
  }
  return QWidget::event(event);
}

QMenu* PrjFrameView::make_menu() { return make_command_menu(kProjectBarMenu, 0, this); }

void PrjFrameView::open_menu(QPoint global) {
  QMenu* menu = make_menu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(global);
}

void PrjFrameView::contextMenuEvent(QContextMenuEvent* event) {
  // A menu asked for from the keyboard has no useful mouse position and opens near the top left
  // corner.
  if (event->reason() == QContextMenuEvent::Mouse) open_menu(event->globalPos());
  else open_menu(mapToGlobal(QPoint(5, 5)));
}

void PrjFrameView::keyPressEvent(QKeyEvent* event) {
  if ((event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) || event->key() == Qt::Key_Menu) {
    open_menu(mapToGlobal(QPoint(5, 5)));
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace cmn::qt

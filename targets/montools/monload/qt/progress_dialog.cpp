#include "targets/montools/monload/qt/progress_dialog.h"

#include <QFontMetrics>
#include <QPainter>
#include <QVBoxLayout>

#include "common/ui/qt/dialog.h"

namespace monload {
namespace {

// Template 1004 and 1005 measure 186 x 62 dialog units.
QSize template_size(const QFont& font) {
  ui::DialogUnits du = ui::qt::dialog_units(font);
  return {du.x(186), du.y(62)};
}

QRect rect_of(const Rect& r) { return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1)); }

}  // namespace

ProgressLook program_progress_look() {
  return {1004, QStringLiteral("Load of monitor program"), 2009, 2011, QStringLiteral("&Abort"), program_progress};
}

ProgressDialog::ProgressDialog(QWidget* parent, ProgressLook look) : QDialog(parent), look_(std::move(look)) {
  setObjectName(QString::number(look_.template_id));
  setWindowTitle(look_.caption);
  setFixedSize(template_size(font()));
  text_ = new QLabel(this);
  text_->setObjectName(QString::number(look_.text_id));
  abort_ = new QPushButton(look_.abort_text, this);
  abort_->setObjectName(QString::number(look_.abort_id));
  connect(abort_, &QPushButton::clicked, this, [this] { abort_flag_ = true; });
  // The text above the bar, the button below it.
  const int w = width(), h = height();
  text_->setGeometry(w / 16, h / 16, w - w / 8, h / 4);
  QSize b = abort_->sizeHint();
  abort_->setGeometry((w - b.width()) / 2, h - b.height() - h / 16, b.width(), b.height());
  measure();
}

void ProgressDialog::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  measure();
}

void ProgressDialog::measure() {
  QFontMetrics fm(font());
  geometry_ = look_.geometry(width(), height(), fm.height(), fm.maxWidth());
  edge_ = fill_edge(geometry_.bar, percent_);
}

void ProgressDialog::set_text(const QString& text) { text_->setText(text); }

void ProgressDialog::set_percent(int percent) {
  if (percent > 100) percent = 100;
  if (percent < 0) percent = 0;
  const int old_edge = edge_;
  percent_ = percent;
  edge_ = fill_edge(geometry_.bar, percent_);
  const Rect& bar = geometry_.bar;
  update(QRect(QPoint(std::min(old_edge, edge_) - 1, bar.top), QPoint(std::max(old_edge, edge_), bar.bottom - 1)));
  QFontMetrics fm(font());
  geometry_.text.right = geometry_.text.left + fm.horizontalAdvance(QStringLiteral("%1%").arg(percent_));
  update(rect_of(geometry_.text));
  repaint();
}

bool ProgressDialog::take_abort() {
  bool was = abort_flag_;
  abort_flag_ = false;
  return was;
}

void ProgressDialog::paintEvent(QPaintEvent*) {
  const Rect& bar = geometry_.bar;
  if (bar.bottom == 0) return;
  QPainter p(this);
  const Rect& t = geometry_.text;
  p.setBackgroundMode(Qt::TransparentMode);
  p.setPen(palette().color(QPalette::WindowText));
  p.drawText(QRect(QPoint(t.left, t.top), QPoint(t.left + 4 * QFontMetrics(font()).maxWidth(), t.bottom - 1)),
             Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, QStringLiteral("%1%").arg(percent_));
  if (edge_ > bar.left) {
    p.setCompositionMode(QPainter::RasterOp_SourceOrNotDestination);
    p.fillRect(QRect(QPoint(bar.left, bar.top), QPoint(edge_ - 1, bar.bottom - 1)), QColor(0, 0, 255));
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  }
  p.setPen(QPen(palette().color(QPalette::WindowText), 0));
  const QPoint corners[] = {{bar.left, bar.top},
                            {bar.right - 1, bar.top},
                            {bar.right - 1, bar.bottom - 1},
                            {bar.left, bar.bottom - 1},
                            {bar.left, bar.top}};
  p.drawPolyline(corners, 5);
}

WaitDialog::WaitDialog(QWidget* parent, int template_id, const QString& caption, int text_id, const QString& text)
    : QDialog(parent) {
  setObjectName(QString::number(template_id));
  setWindowTitle(caption);
  setFixedSize(template_size(font()));
  text_ = new QLabel(text, this);
  text_->setObjectName(QString::number(text_id));
  text_->setAlignment(Qt::AlignCenter);
  text_->setGeometry(rect());
}

}  // namespace monload

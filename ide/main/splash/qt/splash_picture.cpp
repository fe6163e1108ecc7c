/*
 * Draws the splash picture with QPainter and hands the paint function, the size and the display
 * time to the shared splash window. The background, the chip and the titles have fixed places; the
 * three text lines are measured first and then placed by LayOutSplash.
 */
#include "ide/main/splash/qt/splash_picture.h"

#include <QFontDatabase>
#include <QLinearGradient>
#include <QPainter>
#include <array>

#include "common/ui/qt/text.h"
#include "ide/main/about/version_text.h"
#include "ide/main/splash/splash_layout.h"
#include "ide/main/texts/strings.h"

namespace hq::qt {
namespace {

void paint(QPainter& p, const QRect& r) {
  // The metrics of the window's own font, before the text's is chosen.
  const QFont window_font = p.font();
  const QFontMetrics plain(window_font);
  const int width = r.width(), height = r.height();
  QLinearGradient g(0, 0, width, height);
  g.setColorAt(0, QColor(0x0c, 0x2c, 0x55));
  g.setColorAt(1, QColor(0x2a, 0x86, 0xc0));
  p.fillRect(r, g);
  // The chip of the family, with its pins.
  const QRect chip(40, 40, 120, 120);
  p.setPen(QPen(QColor(0xd8, 0xe6, 0xf2), 3));
  // Five lines each way, 20 pixels apart from 60 to 140. They cross the whole chip; the body
  // filled afterwards covers the middle and leaves 10 pixels standing out as pins.
  for (int i = 1; i < 6; ++i) {
    const int x = chip.left() + chip.width() * i / 6, y = chip.top() + chip.height() * i / 6;
    p.drawLine(x, chip.top() - 10, x, chip.bottom() + 10);
    p.drawLine(chip.left() - 10, y, chip.right() + 10, y);
  }
  p.setBrush(QColor(0x16, 0x1e, 0x28));
  p.drawRoundedRect(chip, 6, 6);
  QFont big = window_font;
  big.setPixelSize(34);
  big.setBold(true);
  p.setFont(big);
  p.setPen(Qt::white);
  p.drawText(chip, Qt::AlignCenter, QStringLiteral("513"));
  p.drawText(QRect(185, 55, width - 195, 50), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("MERIDAX"));
  big.setPixelSize(18);
  big.setBold(false);
  p.setFont(big);
  p.drawText(QRect(187, 105, width - 195, 30), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("Cross-development suite"));

  QFont text = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  // The size depends on the window font's average width, so the metrics must be taken before any
  // other font is set.
  text.setPointSizeF(SplashFontPoints(plain.averageCharWidth()));
  p.setFont(text);
  // Must follow the choice of size, as the layout needs the widths and height of the font that is
  // drawn.
  const QFontMetrics fm(text);
  const std::array<QString, 3> lines = {ui::qt::from_sjis(ProductLine()), ui::qt::from_sjis(string_resource(8005)),
                                        ui::qt::from_sjis(string_resource(8006))};
  std::array<int, 3> widths{};
  for (size_t i = 0; i < 3; ++i) widths[i] = fm.horizontalAdvance(lines[i]);
  const SplashLayout l = LayOutSplash(width, height, widths, fm.height());
  p.setPen(QColor(0xf0, 0xf4, 0xf8));
  // The layout gives the top of a line while drawText at a point expects the baseline, hence the
  // ascent.
  for (size_t i = 0; i < 3; ++i) p.drawText(l.x[i], l.y[i] + fm.ascent(), lines[i]);
}

}  // namespace

ui::qt::SplashPicture splash_picture() { return {splash_picture_size(), kSplashMilliseconds, paint}; }

void install_splash_view(QWidget* owner) { ui::qt::install_splash_view(splash_picture(), owner); }

}  // namespace hq::qt

/*
 * Paints the small pictures of the tree rows in code. A picture is a table row of shape and fill
 * colour: DebTreeImage() picks the table by set, checks the index against its size and hands the
 * row to draw(), which paints a new pixmap on each call. Nothing is cached, and since a QPixmap
 * needs the GUI application object, neither function may run before that exists.
 */
#include "debugger/windows/bases/trees/qt/tree_images.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kSize = 16;

enum class Shape { kBook, kFolder, kGlobe, kBox, kDiamond, kCircle, kSquare, kPage, kCross };

struct ImageRow {
  Shape shape;
  // Alpha comes first, as 0xAARRGGBB: 0xFF2060C0 is opaque with red 0x20, green 0x60 and blue
  // 0xC0.
  QRgb fill;
};

// The symbol images by index: what the nodes are, in the colours the
// kinds are told apart by.
constexpr ImageRow kSymbolImages[kSymbolImageCount] = {
    {Shape::kBook, 0xFF2060C0},    // 0 load module
    {Shape::kPage, 0xFF3090E0},    // 1 module
    {Shape::kPage, 0xFF90A0B0},    // 2
    {Shape::kGlobe, 0xFF20A040},   // 3 global symbols
    {Shape::kFolder, 0xFFC0A030},  // 4
    {Shape::kFolder, 0xFFB06020},  // 5 class information
    {Shape::kBox, 0xFF808080},     // 6
    {Shape::kSquare, 0xFF4070D0},  // 7 variable
    {Shape::kSquare, 0xFF7050B0},  // 8 other typed symbol
    {Shape::kSquare, 0xFFB05090},  // 9 member symbol
    {Shape::kDiamond, 0xFFD06010},  // 10 function, storage 3
    {Shape::kDiamond, 0xFFC02020},  // 11 function, storage 2
    {Shape::kDiamond, 0xFF9030C0},  // 12 function, storage 0
    {Shape::kDiamond, 0xFF2080A0},  // 13 function, storage 1
    {Shape::kBox, 0xFFB07030},      // 14 structure
    {Shape::kDiamond, 0xFF608030},  // 15 function, storage 4
    {Shape::kCircle, 0xFFA0A0A0},   // 16 pending symbol
    {Shape::kBox, 0xFFA0A0A0},      // 17 pending class
    {Shape::kPage, 0xFFB8B8B8},     // 18 pending module
    {Shape::kPage, 0xFFE0E0E0},     // 19
    {Shape::kCross, 0xFFD02020},    // 20 module that cannot be loaded
};

// The position in the table is the index callers pass, and the count in the header must grow with
// the rows. A count larger than the rows given still compiles and leaves kBook pictures with fill
// 0, which is fully transparent.
constexpr ImageRow kWatchImages[kWatchImageCount] = {
    {Shape::kCircle, 0xFF20B040},  // monitored
    {Shape::kCircle, 0xFFC03030},  // not monitored
    {Shape::kSquare, 0xFF4070D0},  // child
};

QPixmap draw(const ImageRow& row) {
  QPixmap pixmap(kSize, kSize);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor fill = QColor::fromRgba(row.fill);
  // darker(150) divides the brightness by 1.5, so 0xFF2060C0 with its value of 192 gets an outline
  // of 128 in the same hue.
  p.setPen(QPen(fill.darker(150), 1));
  p.setBrush(fill);
  switch (row.shape) {
    case Shape::kBook: p.drawRect(3, 2, 10, 12); p.drawLine(5, 2, 5, 14); break;
    case Shape::kFolder: p.drawRect(2, 5, 12, 8); p.drawRect(2, 3, 5, 2); break;
    case Shape::kGlobe:
      p.drawEllipse(2, 2, 12, 12);
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(5, 2, 6, 12);
      p.drawLine(2, 8, 14, 8);
      break;
    case Shape::kBox: p.drawRect(3, 4, 10, 9); p.drawLine(3, 7, 13, 7); break;
    case Shape::kDiamond: {
      QPainterPath path;
      path.moveTo(8, 2), path.lineTo(14, 8), path.lineTo(8, 14), path.lineTo(2, 8), path.closeSubpath();
      p.drawPath(path);
      break;
    }
    case Shape::kCircle: p.drawEllipse(3, 3, 10, 10); break;
    case Shape::kSquare: p.drawRect(4, 4, 8, 8); break;
    case Shape::kPage: p.drawRect(3, 2, 10, 12); p.drawLine(5, 6, 11, 6); p.drawLine(5, 9, 11, 9); break;
    case Shape::kCross:
      p.drawRect(3, 2, 10, 12);
      // The pen changes after the page is drawn, so the page keeps its darker outline.
      p.setPen(QPen(QColor(200, 0, 0), 2));
      p.drawLine(4, 4, 12, 12);
      p.drawLine(12, 4, 4, 12);
      break;
  }
  return pixmap;
}

}  // namespace

QPixmap DebTreeImage(TreeImageSet set, int index) {
  if (set == TreeImageSet::kWatch && index >= 0 && index < kWatchImageCount) return draw(kWatchImages[index]);
  if (set == TreeImageSet::kSymbol && index >= 0 && index < kSymbolImageCount) return draw(kSymbolImages[index]);
  return {};
}

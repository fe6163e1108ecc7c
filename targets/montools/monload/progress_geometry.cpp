#include "targets/montools/monload/progress_geometry.h"

namespace monload {
namespace {

Rect text_of(const Rect& bar, int h, int w) {
  Rect t;
  const int bar_height = bar.bottom - bar.top;
  t.top = bar_height < h ? bar.top : bar.top + bar_height / 2 - h / 2;
  t.bottom = t.top + h;
  t.left = bar.left + (bar.right - bar.left) / 2 - 2;
  t.right = t.left + 4 * w;
  return t;
}

}  // namespace

ProgressGeometry program_progress(int width, int height, int font_height, int widest_char) {
  ProgressGeometry g;
  g.bar.left = width / 8;
  g.bar.top = height / 8 * 3;
  g.bar.right = g.bar.left + width / 8 * 6;
  g.bar.bottom = g.bar.top + height / 8 * 2;
  g.text = text_of(g.bar, font_height, widest_char);
  return g;
}

ProgressGeometry module_progress(int width, int height, int font_height, int widest_char) {
  ProgressGeometry g;
  g.bar.left = width / 8;
  g.bar.right = width / 8 * 7;
  g.bar.top = height / 10 * 4;
  g.bar.bottom = g.bar.top + height / 8 * 2;
  g.text = text_of(g.bar, font_height, widest_char);
  return g;
}

int fill_edge(const Rect& bar, int percent) {
  if (percent > 100) percent = 100;
  if (percent < 0) percent = 0;
  return bar.left + (bar.right - bar.left) * percent / 100;
}

}  // namespace monload

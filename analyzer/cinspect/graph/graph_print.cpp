// Printing the call graph over pages and exporting it as one bitmap file.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unordered_map>

#include "analyzer/cinspect/graph/graph_view_model.h"
#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"
#include "platform/output_file.h"

namespace cinspect {

namespace {

// The export's colours, in the file's colour table; the rest are zero.
constexpr PaletteColour kExportPalette[] = {
    {0, 0, 0},       {0, 0, 255},     {0, 255, 0},     {0, 255, 255},   {255, 0, 0},     {255, 0, 255},
    {255, 255, 0},   {255, 255, 255}, {0, 0, 128},     {0, 128, 0},     {0, 128, 128},   {128, 0, 0},
    {128, 0, 128},   {128, 128, 0},   {128, 128, 128}, {192, 192, 192}, {192, 220, 192}, {166, 202, 240},
    {255, 251, 240}, {160, 160, 164}, {255, 128, 0},   {128, 128, 255}};

// Low byte first, as the bitmap format wants it: 0x4D42 goes out as 0x42, 0x4D, the letters BM.
void put16(std::vector<uint8_t>& b, uint32_t v) {
  b.push_back(static_cast<uint8_t>(v));
  b.push_back(static_cast<uint8_t>(v >> 8));
}
void put32(std::vector<uint8_t>& b, uint32_t v) {
  put16(b, v & 0xFFFF);
  put16(b, v >> 16);
}

// Takes the export colour with the smallest squared distance in red, green and blue; on a tie the
// lower index stays. The memo saves the search for a colour met before, which matters as this runs
// for each pixel.
uint8_t palette_index(ui::Colorref c, std::unordered_map<ui::Colorref, uint8_t>& memo) {
  if (auto it = memo.find(c); it != memo.end()) return it->second;
  const int r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
  int best = 0;
  long bestD = -1;
  for (int i = 0; i < static_cast<int>(std::size(kExportPalette)); ++i) {
    const PaletteColour& p = kExportPalette[i];
    const long d = (long{p.red} - r) * (long{p.red} - r) + (long{p.green} - g) * (long{p.green} - g) +
                   (long{p.blue} - b) * (long{p.blue} - b);
    if (bestD < 0 || d < bestD) {
      best = i;
      bestD = d;
    }
  }
  memo[c] = static_cast<uint8_t>(best);
  return static_cast<uint8_t>(best);
}

}  // namespace

GraphViewModel::PrintLayout GraphViewModel::BeginPrinting(int horzRes, int vertRes) {
  printing_ = true;
  PrintLayout p;
  p.lineHeight = 6 - 3 * fontHeight_;
  p.charWidth = p.lineHeight / 2;
  p.linesPerPage = std::max(vertRes / p.lineHeight - 240 / p.lineHeight, 1);
  p.charsPerLine = std::max(horzRes / p.charWidth - 1, 1);
  // The + 1 here and in maxPage keeps both at 1 or more, so the smallest graph has a page and
  // PrintPage can divide by pagesAcross.
  p.pagesAcross = columnsFigure_ / p.charsPerLine + 1;
  p.maxPage = p.pagesAcross * (linesFigure_ / p.linesPerPage + 1);
  print_ = p;
  return p;
}

// Pages count from 1, across first and then down: with three pages across, page 5 is column 1, row
// 1, both from 0.
void GraphViewModel::PrintPage(ui::Canvas& page, int pageNo, const ui::Rect& drawRect, const std::string& now) {
  if (!printing_) return;
  const ui::Rect rect{0, 0, drawRect.right - drawRect.left, drawRect.bottom - drawRect.top};
  const int h = print_.lineHeight;
  const int c = (pageNo - 1) % print_.pagesAcross, r = (pageNo - 1) / print_.pagesAcross;
  const ui::FontSpec header{-48, true, false, {}};
  page.set_font(header);
  const int tm = page.text_extent("Ag").cy;
  if (!empty()) {
    // The cell and graph measures are kept here and put back after the drawing, so the view goes
    // on with its own.
    const int sw = cw_, sh = ch_, sW = W_, sH = H_;
    // The graph below the header: the viewport's origin two header lines down.
    printX_ = (h / 2) * print_.charsPerLine * c;
    printY_ = h * print_.linesPerPage * r - 2 * tm;
    {
      // The block ends the surface, and with it its pens, brushes and fonts, before the header is
      // written.
      CDcSurface s(&page);
      DrawGraph(s, true);
    }
    printX_ = printY_ = 0;
    cw_ = sw;
    ch_ = sh;
    W_ = sW;
    H_ = sH;
    release_tiles();
  }
  // The bands of the header and the footer stay clear of the graph.
  page.fill_rect({rect.left, rect.top, rect.right, rect.top + 2 * tm}, kWhite);
  page.fill_rect({rect.left, rect.bottom - 2 * tm, rect.right, rect.bottom}, kWhite);
  // Needed again: the surface cannot read the canvas's font, so its restore selects its own
  // default one, not the header's.
  page.set_font(header);
  char number[16];
  // Four letters, at most 11 characters of an int and the closing zero just fit the 16 bytes.
  std::snprintf(number, sizeof number, "page%4d", pageNo);
  page.text(rect.right, 48, number, ui::kAlignRight | ui::kAlignBottom, kBlack);
  page.text(rect.right, rect.bottom, now.substr(0, 24), ui::kAlignRight | ui::kAlignBottom, kBlack);
  if (pageNo == 1) page.text(0, 48, "Graph Flow", ui::kAlignLeft | ui::kAlignBottom, kBlack);
  page.text(0, rect.bottom, ui::text(3005), ui::kAlignLeft | ui::kAlignBottom, kBlack);
}

void GraphViewModel::EndPrinting() {
  printing_ = false;
  printX_ = printY_ = 0;
}

// Sizes the picture, writes the headers and colour table, then draws and writes it strip by strip.
// A failure to open, draw or write ends in fail(), which drops the work file and tells the user.
bool GraphViewModel::ExportBitmap(const std::string& path) {
  // The bitmap is the graph alone, without the room the view keeps for
  // its overview.
  struct Exporting {
    // The destructor clears the flag on each way out, early returns and exceptions included.
    bool& on;
    explicit Exporting(bool& flag) : on(flag) { on = true; }
    ~Exporting() { on = false; }
  } exporting(exporting_);
  long long w, h;
  if (state_.twoDirection) {
    w = (2LL * widest() + 1) * W_;
    h = 2LL * H_ * (T() + state_.downRowCount);
  } else {
    w = (2LL * state_.downWidth + 1) * W_;
    h = (2LL * state_.downRowCount + 1) * H_;
  }
  // A graph larger than L() is cut off there; the lower bound keeps the division by w below from
  // meeting zero.
  w = std::clamp<long long>(w, 1, L());
  h = std::clamp<long long>(h, 1, L());
  // Rows of a bitmap file fill whole groups of four bytes: a width of 101 takes 104.
  const long long stride = (w + 3) / 4 * 4;
  const long long image = stride * h;
  // Written under the platform's own work name, renamed over the target
  // once whole: a file beside it is never taken for the work file, and a
  // target that is a FIFO, a device or a folder is refused.
  plat::OutputFile out;
  auto fail = [&] {
    out.discard();
    ui::message_box(ui::text(kTextExportFailed), ui::Icon::kNone, ui::Buttons::kOk);
    return false;
  };
  // 1078 is the 14-byte file header, the 40-byte info header and 256 colours of four bytes. The
  // file's size field has 32 bits, so a larger file is refused before anything is opened.
  if (image + 1078 > 0xFFFFFFFFLL) return fail();
  if (!out.open(path, "wb")) return fail();
  bool written = true;
  // After the first failure written stays false, later calls write nothing and the loops below
  // stop.
  auto write = [&](const void* data, size_t n) {
    written = written && std::fwrite(data, 1, n, out.stream()) == n;
  };
  std::vector<uint8_t> head;
  head.reserve(1078);
  put16(head, 0x4D42);
  put32(head, static_cast<uint32_t>(image + 1078));
  put16(head, 0);
  put16(head, 0);
  put32(head, 1078);
  put32(head, 40);
  put32(head, static_cast<uint32_t>(w));
  // A positive height tells readers that the rows run from the bottom up.
  put32(head, static_cast<uint32_t>(h));
  put16(head, 1);
  put16(head, 8);
  put32(head, 0);
  put32(head, static_cast<uint32_t>(image));
  for (int i = 0; i < 4; ++i) put32(head, 0);
  for (int i = 0; i < 256; ++i) {
    const PaletteColour p = i < static_cast<int>(std::size(kExportPalette)) ? kExportPalette[i] : PaletteColour{0, 0, 0};
    head.push_back(p.blue);
    head.push_back(p.green);
    head.push_back(p.red);
    head.push_back(0);
  }
  write(head.data(), head.size());
  // The graph in strips of about four million pixels, from the bottom:
  // the file's rows run bottom-up.
  const int width = static_cast<int>(w), height = static_cast<int>(h);
  // A width of 2000 gives strips of 2000 rows; 500 would give 8000 and is held to 4000; above four
  // million it is one row.
  const int strip = static_cast<int>(std::clamp<long long>(4000000LL / w, 1, 4000));
  std::unordered_map<ui::Colorref, uint8_t> memo;
  // Only the first width bytes are overwritten, so the padding at the end stays zero.
  std::vector<char> row(static_cast<size_t>(stride), 0);
  try {
    COffscreenBitmap bitmap(tiles_factory());
    // With a height of 5000 and strips of 2000 the passes cover 3000 to 5000, 1000 to 3000 and 0
    // to 1000.
    for (int bottom = height; bottom > 0 && written; bottom -= strip) {
      const int top = std::max(bottom - strip, 0);
      bitmap.setRect({0, top, width, bottom});
      bitmap.Create();
      bitmap.Erase();
      CTileSurface s;
      s.Attach(bitmap.canvas(), bitmap.rect());
      DrawGraph(s, false);
      s.RestoreAll();
      const BitmapBacking* b = bitmap.backing();
      for (int y = bottom - top - 1; y >= 0 && written; --y) {
        for (int x = 0; x < width; ++x) row[static_cast<size_t>(x)] = static_cast<char>(palette_index(b->pixel(x, y), memo));
        write(row.data(), row.size());
      }
    }
  } catch (const DrawError&) {
    return fail();
  }
  // finish comes after the last write and its own failure counts too, so true means that both
  // succeeded.
  if (!out.finish(written) || !written) return fail();
  release_tiles();
  return true;
}

}  // namespace cinspect

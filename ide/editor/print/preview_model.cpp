/*
 * Keeps the preview's page, zoom and scroll positions within their bounds. A letter becomes a
 * button through ButtonOfLetter, and Command turns the button into a step that reports whether
 * anything changed, so a caller can tell when a redraw is needed.
 */
#include "ide/editor/print/preview_model.h"

#include <cctype>

namespace uxo {

bool PreviewModel::enabled(int button) const {
  switch (button) {
    case kPreviewNext: return page_ != last_ && last_ != 1;
    case kPreviewPrevious: return page_ != 1 && last_ != 1;
    case kPreviewZoomIn: return zoom_ != 3;
    case kPreviewZoomOut: return zoom_ != 1;
    default: return true;
  }
}

bool PreviewModel::NextPage() {
  if (page_ >= last_) return false;
  ++page_;
  return true;
}

bool PreviewModel::PreviousPage() {
  if (page_ <= 1) return false;
  --page_;
  return true;
}

// zoom_ must stay within 1 to 3, because the header's size and offset tables are indexed by zoom_
// - 1.
bool PreviewModel::ZoomIn() {
  if (zoom_ == 3) return false;
  ++zoom_;
  return true;
}

bool PreviewModel::ZoomOut() {
  if (zoom_ == 1) return false;
  --zoom_;
  hpos_ = vpos_ = 0;
  return true;
}

// Does not ask enabled(): each step checks its own bound. Print, settings and close give false,
// since they change nothing in this model.
bool PreviewModel::Command(int button) {
  switch (button) {
    case kPreviewNext: return NextPage();
    case kPreviewPrevious: return PreviousPage();
    case kPreviewZoomIn: return ZoomIn();
    case kPreviewZoomOut: return ZoomOut();
    default: return false;
  }
}

int PreviewModel::ButtonOfLetter(char letter) {
  switch (std::toupper(static_cast<unsigned char>(letter))) {
    case 'P': return kPreviewPrint;
    case 'S': return kPreviewSettings;
    case 'N': return kPreviewNext;
    case 'V': return kPreviewPrevious;
    case 'I': return kPreviewZoomIn;
    case 'O': return kPreviewZoomOut;
    case 'C': return kPreviewClose;
    default: return 0;
  }
}

namespace {

// floor is the lowest position a step back may leave: below it the bar
// goes to 0 (11 for a page left, 1 otherwise).
int scrolled(PreviewModel::Scroll s, int pos, int step, int client, int limit, int thumb, int page_floor) {
  using S = PreviewModel::Scroll;
  switch (s) {
    case S::kLineBack: return pos - step >= 1 ? pos - step : 0;
    case S::kLineOn: return pos + step <= limit ? pos + step : limit;
    // From 110 with client 100 a step back would leave 10: the horizontal bar, with floor 11, goes
    // to 0, while the vertical one stays at 10.
    case S::kPageBack: return pos - client < page_floor ? 0 : pos - client;
    case S::kPageOn: return pos + client > limit ? limit : pos + client;
    case S::kThumb: return thumb < 0 ? 0 : thumb > limit ? limit : thumb;
  }
  return pos;
}

}  // namespace

void PreviewModel::VScroll(Scroll s, int step, int client, int limit, int thumb) {
  vpos_ = scrolled(s, vpos_, step, client, limit, thumb, 1);
}

void PreviewModel::HScroll(Scroll s, int step, int client, int limit, int thumb) {
  hpos_ = scrolled(s, hpos_, step, client, limit, thumb, 11);
}

}  // namespace uxo

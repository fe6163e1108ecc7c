// The print preview's state without Qt: the zoom with its page offsets,
// the page shown, the buttons' enable rules, the letters and their
// commands, and the scroll positions.
#pragma once

namespace uxo {

enum PreviewButton : int {
  kPreviewPrint = 1044,
  kPreviewSettings = 1045,
  kPreviewNext = 1046,
  kPreviewPrevious = 1047,
  kPreviewZoomIn = 1048,
  kPreviewZoomOut = 1049,
  kPreviewClose = 1050,
};

// The screen fonts' cell heights by zoom.
inline constexpr int kPreviewFontHeight[] = {4, 8, 12};
inline constexpr int kPreviewLeftOffset[] = {75, 50, 25};
inline constexpr int kPreviewTopOffset = 50;

class PreviewModel {
 public:
  int zoom() const { return zoom_; }
  int left_offset() const { return kPreviewLeftOffset[zoom_ - 1]; }
  int top_offset() const { return kPreviewTopOffset; }
  int font_height() const { return kPreviewFontHeight[zoom_ - 1]; }
  int page() const { return page_; }
  int last_page() const { return last_; }
  void set_last_page(int last) {
    last_ = last < 1 ? 1 : last;
    if (page_ > last_) page_ = last_;
  }
  bool enabled(int button) const;
  // Each false when it changes nothing.
  bool NextPage();
  bool PreviousPage();
  bool ZoomIn();
  // Back to the origin of both scroll bars.
  bool ZoomOut();
  // A button's command, as its click or its letter gives it.
  bool Command(int button);
  // The button of a letter key (P S N V I O C, either case), else 0.
  static int ButtonOfLetter(char letter);

  enum class Scroll { kLineBack, kLineOn, kPageBack, kPageOn, kThumb };
  int hpos() const { return hpos_; }
  int vpos() const { return vpos_; }
  // A scroll of the bar by one line (step), a page (client), or to the
  // thumb; limit is the page's size in pixels.
  void VScroll(Scroll s, int step, int client, int limit, int thumb = 0);
  void HScroll(Scroll s, int step, int client, int limit, int thumb = 0);

 private:
  int zoom_ = 1;
  int page_ = 1;
  int last_ = 1;
  int hpos_ = 0, vpos_ = 0;
};

}  // namespace uxo

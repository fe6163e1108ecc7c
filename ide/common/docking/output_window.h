// The output window as a model (COutputView): the text as the modules
// write it (bytes, lines ended by CR LF), bounded by MaxTextLength, the
// help keyword of each new line coloured through the manager's error scan,
// coloured texts, the selection and the scroll position the view shows,
// the error-line searches and the jump to a source line, and the find.
// The view follows it through OutputObserver: every change is a run of
// lines replaced by another, so the view appends and cuts blocks and never
// sets the whole text again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ide/common/shell/dll_manage.h"

namespace plat {
class AppProfile;
}

namespace cmn {

// A colour as the Windows calls number it: 0x00BBGGRR.
using ColourRef = uint32_t;
inline constexpr ColourRef kRed = 0x0000FF;

struct ColourRun {
  size_t begin, end;  // byte offsets of the text
  ColourRef colour;
};

class OutputObserver {
 public:
  virtual ~OutputObserver() = default;
  // Lines [first, first + removed) of the old text are now lines [first,
  // first + inserted) of the model.
  virtual void replaced(int first, int removed, int inserted) = 0;
  virtual void selection_changed() = 0;
  virtual void scrolled() = 0;
  virtual void focus_wanted() = 0;
  virtual void font_changed() {}
  // The caret at the end and the scroll that follow appended text: a view
  // may take them once for all the text of one turn of its event loop.
  virtual void followed() {
    selection_changed();
    scrolled();
  }
};

struct OutputFont {
  int height = 18;
  std::string face = "System";
};

class COutputView {
 public:
  static constexpr int kDefaultMaxText = 0xFFFFF;
  static constexpr size_t kLineLimit = 1024;      // GetCurrentLine
  static constexpr size_t kScanLineLimit = 511;   // an error line as scanned

  COutputView();

  void set_observer(OutputObserver* observer) { observer_ = observer; }
  // Settings of "Common\Output" and its font; the font goes back at close.
  void LoadSettings(plat::AppProfile& profile);
  void SaveFont(plat::AppProfile& profile) const;

  int max_text_length = kDefaultMaxText;
  ColourRef keyword_colour = kRed;
  bool keyword_colouring = true;
  // Every text shown, for the log (the docking manager's AddString).
  std::function<void(const std::string&)> log;

  // Null or empty text: with clear the window is cleared, else nothing.
  void DisplayString(const char* text, bool clear, std::optional<ColourRef> colour = std::nullopt);
  void ClearAll();
  const char* GetSelectString();
  const char* GetSelectAllString(bool select);
  const char* GetCurrentLine(bool select);
  // Each true when it found an error line (and selected it).
  bool SearchTopErrorLine();
  bool SearchNextErrorLine();
  bool SearchPreviewErrorLine();
  bool SearchBottomErrorLine();
  // The start of the match, selected; -1 (selection unchanged) when none.
  int FindText(std::string_view text, bool forward, bool match_case, bool whole_word);
  // The view's double click (after its own handling) on the caret's line.
  void OnDoubleClick();
  // The left button's release: the search follows the click.
  void OnLeftButtonUp() { GetCurrentLine(false); }
  // F1: the help keyword of the caret's line, when the scan finds one.
  std::optional<std::string> HelpKeyword() const;

  // The text as the view reads it.
  const std::string& text() const { return text_; }
  size_t length() const { return text_.size(); }
  int line_count() const { return static_cast<int>(starts_.size()); }
  size_t line_start(int line) const { return starts_[static_cast<size_t>(line)]; }
  // The line's text without its CR LF.
  std::string_view line(int line) const;
  int line_of(size_t offset) const;
  // The colour runs within a line, as offsets into its text.
  std::vector<ColourRun> runs_of_line(int line) const;
  const std::vector<ColourRun>& runs() const { return runs_; }

  // The selection (caret at start when empty), in byte offsets.
  size_t selection_start() const { return sel_start_; }
  size_t selection_end() const { return sel_end_; }
  // The view's own selection, taken without a notice.
  void set_selection(size_t start, size_t end);
  void Select(size_t start, size_t end);
  int first_visible() const { return first_visible_; }
  // The view's own scrolling, taken without a notice.
  void set_first_visible(int line) { first_visible_ = line; }
  void set_visible_lines(int lines) { visible_lines_ = lines > 0 ? lines : 1; }
  int visible_lines() const { return visible_lines_; }
  int error_line() const { return error_line_; }
  // The next error search starts from the top.
  void reset_error_line() { error_line_ = 0; }

  OutputFont font;
  void SetOutputFont(const OutputFont& f);

 private:
  void bound(size_t incoming, std::string& text);
  void cut_once();
  void append(std::string text, std::optional<ColourRef> colour);
  void paint(size_t begin, size_t end, std::optional<ColourRef> colour);
  // The line tested for an error position; true when the scan matched.
  bool TryJumpLine(int line);
  void show_line(int line);
  void scroll_to(int first);
  int last_first_visible() const;
  void notify_replaced(int first, int removed, int inserted);

  OutputObserver* observer_ = nullptr;
  std::string text_;
  std::vector<size_t> starts_{0};
  std::vector<ColourRun> runs_;  // sorted, not overlapping
  size_t sel_start_ = 0, sel_end_ = 0;
  int first_visible_ = 0;
  int visible_lines_ = 10;
  int error_line_ = 0;
  std::string selection_copy_, line_copy_;
};

// The text the process hands out for GetSelectAllString.
const char* output_all_text(const std::string& text);

}  // namespace cmn

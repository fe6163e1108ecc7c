// The one progress box of long operations, with its abort button: an
// interface the host gives a form to. The console form shows nothing and
// takes an abort from an interrupt signal (Ctrl-C) or from a script; the
// IDE's dialog form comes with the windows.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class ProgressBox {
 public:
  virtual ~ProgressBox() = default;
  virtual void set_title(const std::string& title) { title_ = title; }
  virtual void set_text(const std::string& text, int progress) { text_ = text, progress_ = progress; }
  virtual void set_range(int range) { range_ = range; }
  virtual void set_position(int position) { position_ = position; }
  // Pumps (when asked), shows the box when hidden; non-zero when the user
  // pressed an abort button.
  virtual int poll(int pump) = 0;
  // How long a run's wait may go before it asks the box again; -1 leaves
  // that to the wait.
  virtual int64_t poll_interval_ms() const { return -1; }
  virtual void mark_aborted() { aborted_ = true; }
  virtual void hide() { shown_ = false; }
  bool shown() const { return shown_; }
  const std::string& title() const { return title_; }
  const std::string& text() const { return text_; }
  int range() const { return range_; }
  int position() const { return position_; }

 protected:
  std::string title_, text_;
  int progress_ = 0, range_ = 0, position_ = 0;
  bool shown_ = false, aborted_ = false;
};

class ConsoleProgressBox : public ProgressBox {
 public:
  // The script's abort: called at each poll, true to abort.
  using AbortScript = std::function<bool()>;
  explicit ConsoleProgressBox(AbortScript script = {}) : script_(std::move(script)) {}
  int poll(int pump) override;
  // A script counts its polls, not time: a wait asks it almost at once
  // rather than at a person's pace.
  int64_t poll_interval_ms() const override { return script_ ? 1 : -1; }

 private:
  AbortScript script_;
};

// Makes the form of the box for the core: the console form unless the
// host registered another.
using ProgressBoxMaker = std::function<std::unique_ptr<ProgressBox>(int buttons)>;
void set_progress_box_maker(ProgressBoxMaker maker);
std::unique_ptr<ProgressBox> make_progress_box(int buttons);

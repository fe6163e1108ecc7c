// The tip of the day: one tip a line of a text file; lines that begin
// with a blank, a tab, an empty line or ';' are comments. The place in
// the file and the file's time are kept (section Tip) so that the next
// dialog goes on after the last tip shown, and starts over once the file
// has changed.
#pragma once

#include <cstdio>
#include <optional>
#include <string>

#include "platform/registry_store.h"

namespace cverify {

class TipsFile {
 public:
  // Reads ColdStart and StartUp (show_at_start), FilePos and TimeStamp.
  TipsFile(plat::AppProfile& profile, std::string path);
  ~TipsFile();  // keeps the read position when the file was open
  TipsFile(const TipsFile&) = delete;
  TipsFile& operator=(const TipsFile&) = delete;

  bool open() const { return file_ != nullptr; }
  // The next tip, wrapping at the end; nullopt without a file or when the
  // file holds no tip at all.
  std::optional<std::string> next();
  // OK: the box's state becomes Tip\StartUp.
  void accept(bool show_at_start);
  bool show_at_start() const { return show_at_start_; }

  // Whether start-up shows the dialog.
  static bool wanted(const plat::AppProfile& profile);

 private:
  plat::AppProfile& profile_;
  std::FILE* file_ = nullptr;
  bool show_at_start_ = true;
};

}  // namespace cverify

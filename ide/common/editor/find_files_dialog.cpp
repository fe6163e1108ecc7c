/*
 * Drives a search through files that a hidden editor control carries out, and turns its events
 * into output window lines. Start hands the boxes to the control and enters the searching state;
 * HitText then reports the hits, and FindResultCreated ends the run. searching_ and start_enabled_
 * hold the button states, and enter_idle is the way back from searching to idle. HitLine and
 * ParseHitLine have to agree on one format, since a line written by the first is read back by the
 * second. FindText and ReadHistory also serve the find dialog.
 */
#include "ide/common/editor/find_files_dialog.h"

#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "ide/common/binders/binders.h"
#include "ide/common/docking/dock_prj.h"
#include "ide/common/editor/editor_docs.h"
#include "ide/common/editor/editor_module.h"
#include "ide/common/editor/find_dialog.h"
#include "ide/common/module/exports.h"
#include "ide/common/shell/module_shell.h"

namespace cmn {

std::string FindText(int id) { return std::string(text(id)); }

// Numbered inserts pick their argument directly, while each "%s" takes the next one from a counter
// of its own. For "%1!s! x" with {"ab"}, the digit gives index 0, the scan skips to the closing
// '!' and the result is "ab x". An insert without an argument vanishes; a '%' before any other
// character is kept.
std::string FindTextWith(int id, const std::vector<std::string>& args) {
  const std::string f = FindText(id);
  std::string out;
  size_t next = 0;
  for (size_t i = 0; i < f.size(); ++i) {
    if (f[i] != '%' || i + 1 >= f.size()) {
      out += f[i];
      continue;
    }
    const char c = f[i + 1];
    size_t n;
    if (c >= '1' && c <= '9') {
      n = static_cast<size_t>(c - '1');
      ++i;
      if (i + 1 < f.size() && f[i + 1] == '!') {
        const size_t close = f.find('!', i + 2);
        if (close != std::string::npos) i = close;
      }
    } else if (c == 's') {
      n = next++;
      ++i;
    } else {
      out += f[i];
      continue;
    }
    if (n < args.size()) out += args[n];
  }
  return out;
}

std::vector<std::string> ReadHistory(int (*get)(int, char*, int)) {
  std::vector<std::string> out;
  std::vector<char> buffer(512);
  for (int i = 0;; ++i) {
    int need = get(i, buffer.data(), static_cast<int>(buffer.size()));
    if (need < 0) break;
    // The result is the length the entry needs, so a larger one means that the buffer holds only
    // part of it. A failing second fetch ends the list without that entry.
    if (need > static_cast<int>(buffer.size())) {
      std::vector<char> whole(static_cast<size_t>(need) + 1);
      if (get(i, whole.data(), static_cast<int>(whole.size())) < 0) break;
      out.emplace_back(whole.data());
    } else {
      out.emplace_back(buffer.data());
    }
  }
  return out;
}

FindFilesServices module_find_services() {
  FindFilesServices s;
  s.display = [](const std::string& t) { UviCmnDisplayString(t.c_str(), 1); };
  s.output_has_focus = [] { return UviCmnOutputIsFocus() != 0; };
  s.output_selection = [] { return std::string(UviCmnGetSelectString()); };
  s.editor_selection = []() -> std::optional<std::string> {
    CEditorDocs* d = editor_docs();
    CUxoEdDoc* doc = d ? d->active() : nullptr;
    // No value means no editor, whereas an editor without a selection gives an empty string;
    // Prepare asks the debugger only in the first case.
    if (!doc || !doc->ctrl().exists()) return std::nullopt;
    return doc->ctrl().d().GetSelText();
  };
  s.debugger_selection = []() -> std::optional<std::string> {
    if (!debugger_window_active()) return std::nullopt;
    return debugger_selection_text();
  };
  s.find_box_text = [] { return dock() ? dock()->GetFindString() : std::string(); };
  s.project_dir = [] {
    char buffer[PATH_MAX] = {};
    if (const CUviManWrap* m = manager_binder(); m && m->DLLGetProjectDir(buffer, sizeof buffer) > 0) return std::string(buffer);
    return std::string();
  };
  s.history = [](int which) {
    return ReadHistory(which == 0   ? &UviFrmGetFindHistoryString
                       : which == 1 ? &UviFrmGetFindHistoryDirectory
                                    : &UviFrmGetFindHistoryFileType);
  };
  s.add_history = [](int which, const std::string& t) {
    if (which == 0) UviFrmAddFindHistoryString(t.c_str());
    else if (which == 1) UviFrmAddFindHistoryDirectory(t.c_str());
    else UviFrmAddFindHistoryFileType(t.c_str());
  };
  s.add_find_box_history = [](const std::string& t) {
    if (dock()) dock()->AddFindHistoryString(t.c_str());
  };
  return s;
}

FindFilesDialog::FindFilesDialog(FindFilesServices services) : s_(std::move(services)) {}

void FindFilesDialog::SetControl(uxo::DUxoEd2* control, bool japanese, int32_t max_size) {
  control_ = control;
  if (!control_) return;
  // The control's flag runs the other way round: false stands for Japanese.
  control_->SetLang(japanese ? uxo::kFalse : uxo::kTrue);
  if (max_size != 0) control_->SetFileFindMaxSize(max_size);
}

void FindFilesDialog::Show() {
  // The order matters: Prepare always sets the text itself, but it fills the folder and the types
  // only when the histories left them empty.
  RefillHistories();
  Prepare();
  visible = true;
}

void FindFilesDialog::Prepare() {
  enter_idle();
  std::string t;
  // The first source that applies decides, even if its selection is empty; only the find box is
  // then tried as a fallback.
  if (s_.output_has_focus && s_.output_has_focus()) {
    t = s_.output_selection ? s_.output_selection() : std::string();
  } else if (auto e = s_.editor_selection ? s_.editor_selection() : std::nullopt) {
    t = *e;
  } else if (auto d = s_.debugger_selection ? s_.debugger_selection() : std::nullopt) {
    t = *d;
  }
  if (t.empty() && s_.find_box_text) t = s_.find_box_text();
  text = t;
  if (types.empty()) types = "*.*";
  if (folder.empty()) {
    folder = s_.project_dir ? s_.project_dir() : std::string();
    if (folder.empty()) {
      char cwd[PATH_MAX];
      if (::getcwd(cwd, sizeof cwd)) folder = cwd;
    }
  }
  Changed();
}

void FindFilesDialog::RefillHistories() {
  if (!s_.history) return;
  text_history = s_.history(0);
  folder_history = s_.history(1);
  type_history = s_.history(2);
  if (!text_history.empty()) text = text_history.front();
  if (!folder_history.empty()) folder = folder_history.front();
  if (!type_history.empty()) types = type_history.front();
}

void FindFilesDialog::Changed() {
  // Edits during a search must not enable Start again; enter_idle clears searching_ before it
  // calls this, so the boxes are judged anew then.
  if (searching_) return;
  start_enabled_ = !text.empty() && !types.empty() && !folder.empty();
}

void FindFilesDialog::FolderChosen(const std::optional<std::string>& chosen) {
  if (!chosen || chosen->empty()) return;
  folder = *chosen;
  Changed();
}

bool FindFilesDialog::Start() {
  if (!control_ || searching_ || !start_enabled_) return false;
  // The text is kept apart from its box, which can be edited during the search, because the
  // closing message names it again.
  searched_ = text;
  const bool started =
      control_->FindAtFilesStart(searched_, folder, types, match_case ? 1 : 0, whole_word ? 1 : 0, "") == uxo::kTrue;
  if (started) {
    if (s_.display) s_.display(FindTextWith(kStrFindFilesStarted, {searched_}));
    searching_ = true;
    start_enabled_ = false;
  }
  // The histories get the entries even when the control refused to start.
  if (s_.add_history) {
    s_.add_history(0, searched_);
    s_.add_history(1, folder);
    s_.add_history(2, types);
  }
  if (s_.add_find_box_history) s_.add_find_box_history(searched_);
  const std::string keep_text = text, keep_folder = folder, keep_types = types;
  RefillHistories();
  // The boxes keep what was searched when the histories are the module's stand-ins.
  if (text_history.empty()) text = keep_text;
  if (folder_history.empty()) folder = keep_folder;
  if (type_history.empty()) types = keep_types;
  return started;
}

void FindFilesDialog::Abort() {
  if (!control_) return;
  if (control_->GetFindAtFilesProc()) {
    // The abort is only a request: searching_ stays set until FindResultCreated arrives. With no
    // search running in the control, the other branch just resets the buttons.
    if (control_->FindAtFilesAbort() && s_.display) s_.display(FindText(kStrFindFilesAborting));
  } else {
    enter_idle();
  }
}

void FindFilesDialog::Cancel() {
  if (control_ && control_->GetFindAtFilesProc()) control_->FindAtFilesAbort();
  visible = false;
}

std::string FindFilesDialog::HitLine(const std::string& path, int32_t line, const std::string& t) {
  // The line number is printed as unsigned, so -1 comes out as 4294967295.
  return path + "(" + std::to_string(static_cast<unsigned long>(static_cast<uint32_t>(line))) + ") : " + t + "\n";
}

// Tries each '(' in turn, since a path may hold the form itself. In "/p/a(1).c(12) : x" the first
// one fails because ")." follows the digit; the second gives "/p/a(1).c" and 12, provided that
// this is a regular file. The outputs are written only on success.
bool FindFilesDialog::ParseHitLine(const std::string& line, std::string& path, int32_t& number) {
  for (size_t open = line.find('('); open != std::string::npos && open > 0; open = line.find('(', open + 1)) {
    size_t i = open + 1;
    // 64 bits leave room for one digit beyond the 32-bit range: the loop stops there and the
    // number is rejected below.
    uint64_t n = 0;
    while (i < line.size() && line[i] >= '0' && line[i] <= '9' && n <= 0xFFFFFFFFu) n = n * 10 + static_cast<unsigned>(line[i++] - '0');
    // The text after ") : " may be empty and its blank trimmed away.
    const bool form = line.compare(i, 3, ") :") == 0 && (i + 3 == line.size() || line[i + 3] == ' ');
    if (i == open + 1 || n > 0xFFFFFFFFu || !form) continue;
    struct stat st;
    const std::string candidate = line.substr(0, open);
    if (::stat(candidate.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    path = candidate;
    // HitLine can print values above the signed range, so they are capped: 4294967295 reads back
    // as 2147483647.
    number = static_cast<int32_t>(std::min<uint64_t>(n, 0x7FFFFFFF));
    return true;
  }
  return false;
}

void FindFilesDialog::HitText(const std::string& path, int32_t line, const std::string& t) {
  if (s_.display) s_.display(HitLine(path, line, t));
}

void FindFilesDialog::FindResultCreated(const std::string& path, int32_t total) {
  // A hidden dialog keeps its state here; the next Show goes idle through Prepare.
  if (visible) enter_idle();
  if (s_.display)
    s_.display(FindTextWith(kStrFindFilesDone, {searched_, std::to_string(static_cast<uint32_t>(total))}));
  // The result file is deleted once the total is shown, so nothing may count on it after this
  // event.
  if (!path.empty()) std::remove(path.c_str());
}

void FindFilesDialog::enter_idle() {
  searching_ = false;
  Changed();
}

}  // namespace cmn

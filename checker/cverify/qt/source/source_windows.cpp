/*
 * Connects the checker to the shared editor windows: opens sources at a line, saves them under
 * chosen names, and describes the open documents to runs and change checks. The constructor hands
 * the editor template a setup whose callbacks lead back here. Opening a file anew or saving it
 * under a chosen name passes through remember, which updates the recent files and then tells the
 * frame. Windows are looked up afresh on each call, so no list of them is kept.
 */
#include "checker/cverify/qt/source/source_windows.h"

#include <QApplication>
#include <QClipboard>
#include <QMdiArea>
#include <QMimeData>

#include "checker/cverify/model/customize/editor_page.h"
#include "checker/cverify/model/file_dialogs.h"
#include "checker/cverify/model/ids.h"
#include "checker/cverify/model/save_sources.h"
#include "checker/cverify/model/source_commands.h"
#include "common/srcgui/editor/qt/interim_editor.h"
#include "common/ui/model/resources.h"
#include "common/ui/qt/file_chooser.h"
#include "platform/paths.h"

namespace cverify::qt {

SourceWindows::SourceWindows(CheckerApp& app, QMdiArea* area)
    : app_(app),
      display_(editor_display_of(app.profile(), plat::join(app.settings_folder(), kDefaultFuncFile))),
      editors_(area, [this] {
        srcgui::qt::EditorSetup s;
        s.english = ui::language() == ui::Language::kEnglish;
        s.keyword_folder = [this](short) { return app_.settings_folder(); };
        s.help_file = app_.m_strHelpFile;
        // The editors get a pointer to display_, so it must outlive them; its declaration before
        // editors_ ensures that.
        s.settings = &display_;
        // The callback is tested when the command runs, not now, so the owner may set it after
        // construction; popup_menu works the same way.
        s.find_in_files = [this] {
          if (find_in_files) find_in_files();
        };
        s.control_id = source_ids::kEditorControl;
        s.tags_are_bookmarks = true;
        s.make_menu = [this](QWidget* parent) { return popup_menu ? popup_menu(parent) : nullptr; };
        s.made = [this](srcgui::qt::EditorWindow& w) {
          add_source_commands(w.view(), *w.control(), [] {
            const QMimeData* m = QApplication::clipboard()->mimeData();
            return m != nullptr && m->hasText();
          });
          // Save of a source never saved, and the question before closing
          // one, choose its name here.
          w.doc().save_as = [this, &w] { return save_as(w); };
          w.view().on_command(ids::kFileSaveAs, [this, &w] { save_as(w); });
        };
        return s;
      }()) {}

// A file already open is only activated, without moving up in the recent files. A line of 0 or
// less leaves the position alone.
srcgui::qt::EditorWindow* SourceWindows::open_at(const std::string& path, long line, bool error) {
  srcgui::qt::EditorWindow* w = editors_.find(path);
  if (w == nullptr) {
    w = editors_.open(path);
    if (w == nullptr) return nullptr;
    remember(w->doc().path());
  }
  editors_.activate(w);
  if (line > 0) w->view().ShowLine(line, error);
  return w;
}

std::optional<run::ActiveSource> SourceWindows::active_source() {
  srcgui::qt::EditorWindow* w = editors_.active();
  if (w == nullptr) return std::nullopt;
  run::ActiveSource s;
  s.path = w->doc().path();
  s.title = w->doc().title();
  // Drops the change mark from the title: "a.c *" becomes "a.c". The size test keeps a title from
  // ending up empty.
  if (s.title.size() > 2 && s.title.ends_with(" *")) s.title.resize(s.title.size() - 2);
  s.modified = w->doc().modified();
  // Both callbacks hold the window by pointer, so the result is to be used only while that window
  // stays open.
  s.save_as = [this, w](const std::string& path, bool recent) {
    if (!w->doc().OnSaveDocument(path)) return false;
    if (recent) remember(path);
    return true;
  };
  s.other_documents = [this, w] {
    std::vector<std::string> paths;
    for (srcgui::qt::EditorWindow* other : editors_.windows())
      if (other != w && !other->doc().path().empty()) paths.push_back(other->doc().path());
    return paths;
  };
  return s;
}

bool SourceWindows::save_as(srcgui::qt::EditorWindow& w) {
  CExUxoFileDlg model = source_save_as_dialog(w.doc().path(), std::string(ui::text(ids::kOpenFilter)));
  model.open_documents = [this] {
    std::vector<std::string> paths;
    // This window's own path is in the list too, unlike in other_documents above; documents
    // without a path are left out.
    for (srcgui::qt::EditorWindow* other : editors_.windows())
      if (!other->doc().path().empty()) paths.push_back(other->doc().path());
    return paths;
  };
  model.DoModalPlain();
  ui::qt::FileChooser chooser(model, &w);
  if (chooser.run() != ui::kOk || model.path().empty()) return false;
  if (!w.doc().OnSaveDocument(model.path())) return false;
  // Reached only after a successful save, so a cancelled or failed one leaves the recent files
  // unchanged.
  remember(model.path());
  return true;
}

void SourceWindows::remember(const std::string& path) {
  if (path.empty()) return;
  app_.AddRecentFile(path);
  if (recent_changed) recent_changed();
}

bool SourceWindows::save_modified_before_run() {
  std::vector<OpenSourceDocument> docs;
  // Unchanged documents are passed too, with their modified flag. The save callbacks hold window
  // pointers, so the windows must stay open during the call.
  for (srcgui::qt::EditorWindow* w : editors_.windows())
    docs.push_back({w->doc().path(), w->doc().modified(), [w] { return w->doc().OnSaveDocument(w->doc().path()); }});
  return SaveModifiedSources(docs);
}

std::vector<OpenSource> SourceWindows::open_sources() const {
  std::vector<OpenSource> out;
  for (srcgui::qt::EditorWindow* w : editors_.windows()) out.push_back({w->doc().path(), w->doc().loaded_mtime()});
  return out;
}

bool SourceWindows::discard(const std::string& path) {
  srcgui::qt::EditorWindow* w = editors_.find(path);
  if (w == nullptr) return false;
  editors_.discard(w);
  return true;
}

void SourceWindows::apply_settings() {
  // Assigned in place, so the pointer the editors hold stays valid. The function file in use is
  // passed on, and the views are updated afterwards.
  display_ = editor_display_of(app_.profile(), display_.user_func_file);
  editors_.update_all_views();
}

}  // namespace cverify::qt

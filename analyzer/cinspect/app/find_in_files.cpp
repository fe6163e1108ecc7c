/*
 * Runs a text search through the editor control and shows the hits in the message bar, and keeps
 * the three search histories in the registry. find_in_files_host ties both to the dialog: its
 * callbacks load and save the application's histories and start find_in_files with the control
 * they are given. The control writes its hits to a temporary file, which is then copied line by
 * line into the bar under a size limit.
 */
#include "analyzer/cinspect/app/find_in_files.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "analyzer/cinspect/app/application.h"
#include "common/srcgui/model/find_text.h"
#include "common/ui/model/resources.h"
#include "platform/paths.h"
#include "platform/tempfile.h"

namespace cinspect {

namespace {

// Loading and saving both pick by position: strings, folders, file types. A changed order would
// mix up histories already stored.
constexpr const char* kSections[] = {"IntEditor\\Find\\String", "IntEditor\\Find\\Directory", "IntEditor\\Find\\FileType"};

void load_one(const plat::RegistryStore& store, const char* section, FindHistory& h) {
  h.load([&](const std::string& name) { return store.get_string(section, name).value_or(""); });
}

void save_one(plat::RegistryStore& store, const char* section, const FindHistory& h) {
  h.save([&](const std::string& name, const std::string* value) {
    if (value) store.set_string(section, name, *value);
    else store.remove_value(section, name);
  });
}

}  // namespace

void load_find_histories(const plat::RegistryStore& store, FindHistory& strings, FindHistory& folders,
                         FindHistory& types) {
  load_one(store, kSections[0], strings);
  load_one(store, kSections[1], folders);
  load_one(store, kSections[2], types);
}

void save_find_histories(plat::RegistryStore& store, const FindHistory& strings, const FindHistory& folders,
                         const FindHistory& types) {
  save_one(store, kSections[0], strings);
  save_one(store, kSections[1], folders);
  save_one(store, kSections[2], types);
}

void add_bounded_line(CMessageFrm& frame, std::string_view line, size_t bound) {
  // Strictly below the bound: 10 bytes held, 5 added and a bound of 15 already takes the trimming
  // path.
  if (frame.log().size() + line.size() < bound) {
    frame.AddText(line, false);
    return;
  }
  // A copy, because ClearAll empties the log before the shortened text is put back.
  std::string text = frame.log();
  srcgui::append_bounded(text, line, bound);
  frame.ClearAll();
  frame.AddText(text, false);
}

long find_in_files(srcgui::CUxoEd2& control, CMessageFrm& frame, const srcgui::FindInFilesRequest& r) {
  frame.ClearAll();
  frame.AddText(std::string(ui::text(kFindResultsHeader)) + "\n\n", false);
  // The results file is ours: made here, read and removed here.
  const std::string dir = plat::temp_dir();
  const std::optional<std::string> results = plat::make_temporary(dir);
  if (!results) return -1;
  const long found = control.FindAtFiles(r.text, r.folder, r.types, r.match_case, r.whole_word, *results);
  std::ifstream in(*results, std::ios::binary);
  long lines = 0;
  for (std::string line; std::getline(in, line); ++lines) add_bounded_line(frame, line + "\n");
  in.close();
  plat::remove_temporary(*results);
  // The control's own number serves only to show failure; the result is the count of lines read.
  return found < 0 ? -1 : lines;
}

// The callbacks hold references to app and frame, so both must outlive the returned host.
srcgui::FindInFilesHost find_in_files_host(CInspectApp& app, CMessageFrm& frame,
                                           std::function<srcgui::CUxoEd2*()> control) {
  srcgui::FindInFilesHost h;
  h.texts = &app.find_strings;
  h.folders = &app.find_folders;
  h.types = &app.find_file_types;
  h.load_histories = [&app] {
    load_find_histories(app.store(), app.find_strings, app.find_folders, app.find_file_types);
  };
  h.save_histories = [&app] {
    save_find_histories(app.store(), app.find_strings, app.find_folders, app.find_file_types);
  };
  h.search = [&frame, control = std::move(control)](const srcgui::FindInFilesRequest& r) {
    // Asked for at each search, so the editor active at that moment is used.
    srcgui::CUxoEd2* c = control ? control() : nullptr;
    if (c == nullptr) return false;
    find_in_files(*c, frame, r);
    return true;
  };
  return h;
}

std::string find_in_files_folder(const CInspectApp& app) {
  return app.project_open ? plat::directory_of(app.project.project_file) : app.start_folder;
}

}  // namespace cinspect

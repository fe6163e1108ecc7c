/*
 * Keeps the three search histories in the registry store and runs a search over files, showing its
 * results in the message window. The search writes to a temporary file, which is then copied line
 * by line into the window under a size bound.
 */
#include "analyzer/gui/app/find_in_files.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "common/srcgui/model/find_text.h"
#include "common/ui/model/resources.h"
#include "platform/tempfile.h"

namespace cinspect {

namespace {

// Load and save both pick sections by index, so the order must stay strings, folders, file types.
constexpr const char* kSections[] = {"IntEditor\\Find\\String", "IntEditor\\Find\\Directory", "IntEditor\\Find\\FileType"};

// Missing and empty values are skipped, so a gap in the numbering closes up. The previous contents
// of h are replaced.
void load_one(const plat::RegistryStore& store, const char* section, FindHistory& h, bool fold_case) {
  std::vector<std::string> values;
  for (size_t i = 0; i < FindHistory::kLimit; ++i)
    if (auto v = store.get_string(section, "Index#" + std::to_string(i)); v && !v->empty()) values.push_back(*v);
  h = FindHistory();
  // Added oldest first, so the newest ends in front as it was.
  for (auto it = values.rbegin(); it != values.rend(); ++it) h.add(*it, fold_case);
}

// Slots past the end are removed; otherwise a shortened history would bring old entries back on
// the next load. With three entries, Index#3 and up are cleared.
void save_one(plat::RegistryStore& store, const char* section, const FindHistory& h) {
  for (size_t i = 0; i < FindHistory::kLimit; ++i) {
    const std::string name = "Index#" + std::to_string(i);
    if (i < h.entries().size()) store.set_string(section, name, h.entries()[i]);
    else store.remove_value(section, name);
  }
}

}  // namespace

void load_find_histories(const plat::RegistryStore& store, FindHistory& strings, FindHistory& folders,
                         FindHistory& types) {
  load_one(store, kSections[0], strings, false);
  load_one(store, kSections[1], folders, true);
  load_one(store, kSections[2], types, true);
}

void save_find_histories(plat::RegistryStore& store, const FindHistory& strings, const FindHistory& folders,
                         const FindHistory& types) {
  save_one(store, kSections[0], strings);
  save_one(store, kSections[1], folders);
  save_one(store, kSections[2], types);
}

// With a bound of 100 and 90 characters in the log, a line of 9 is simply appended, but one of 10
// takes the slower path that rebuilds the text.
void add_bounded_line(CMessageFrm& frame, std::string_view line, size_t bound) {
  if (frame.log().size() + line.size() < bound) {
    frame.AddText(line, false);
    return;
  }
  // The log is copied first because ClearAll empties it.
  std::string text = frame.log();
  srcgui::append_bounded(text, line, bound);
  frame.ClearAll();
  frame.AddText(text, false);
}

// Returns the number of result lines shown, not the count from the search, or -1 on failure.
long find_in_files(srcgui::CUxoEd2& control, CMessageFrm& frame, const FindInFilesRequest& r) {
  frame.ClearAll();
  frame.AddText(std::string(ui::text(kFindResultsHeader)) + "\n\n", false);
  // The results file is ours: made here, read and removed here.
  const std::string dir = plat::temp_dir();
  const std::optional<std::string> results = plat::make_temporary(dir);
  if (!results) return -1;
  const long found = control.FindAtFiles(r.text, r.folder, r.types, r.match_case, r.option, *results);
  std::ifstream in(*results, std::ios::binary);
  long lines = 0;
  // getline drops the newline, so it is put back. Lines written before a failed search are shown
  // too.
  for (std::string line; std::getline(in, line); ++lines) add_bounded_line(frame, line + "\n");
  in.close();
  plat::remove_temporary(*results);
  return found < 0 ? -1 : lines;
}

}  // namespace cinspect

/*
 * Runs the project pane: which page shows, and the moves that keep the source tree, the summary
 * tree, the project file's member sections and the member-list files in step. Loading goes from
 * the project file into the trees, saving goes back from the source tree alone, since its entries
 * also carry the summary names. LoadProjectTrees has to come before LoadSourceList, as it makes
 * the roots and folders the files hang under.
 */
#include "checker/cverify/model/project/project_frame.h"

#include <cerrno>

#include "checker/cverify/model/project/paths.h"
#include "checker/cverify/model/project/summary.h"
#include "platform/profile_file.h"

namespace cverify::project {

namespace {

// The key names in which the source and the header sections differ; the summary keys are the same
// in both, so they stand in the code.
struct ListSection {
  const char* section;  // "CSourceFile"
  const char* count;    // "CFileCnt"
  const char* stem;     // "CFile"
  const char* short_key;
  const char* long_key;
};
inline constexpr ListSection kSourceList{"CSourceFile", "CFileCnt", "CFile", "CShortName", "CLongName"};
inline constexpr ListSection kHeaderList{"HSourceFile", "HFileCnt", "HFile", "HShortName", "HLongName"};

// Entry 0 of the sources is the section "CSourceFile\CFile0"; numbers start at 0.
std::string section_of(const ListSection& l, int i) { return std::string(l.section) + "\\" + l.stem + std::to_string(i); }

}  // namespace

// With a client height of 200 the strip starts at y 182. There x 40 is 37 past the left edge, and
// 37 / 36 + 1 is tab 2, or -1 while just one tab exists.
int CPrjFrame::HitTest(int x, int y, int client_height) const {
  if (y < client_height - kTabStripHeight) return 0;
  const int dx = x - kTabLeft;
  if (dx < 0 || dx >= kTabWidth * tabs_) return -1;
  return dx / kTabWidth + 1;
}

bool CPrjFrame::press_tab(int x, int y, int client_height) {
  const int tab = HitTest(x, y, client_height);
  // Tabs count from 1 and pages from 0. A press on the tab already shown changes nothing and sends
  // no notice.
  if (tab <= 0 || tab - 1 == page_) return false;
  SetActiveView(tab - 1);
  return true;
}

// Any number but 1 selects the source page. The count of tabs is not looked at here; HitTest and
// OnViewPane do that.
void CPrjFrame::SetActiveView(int page) {
  page_ = page == 1 ? 1 : 0;
  if (on_page_changed) on_page_changed();
}

void CPrjFrame::OnViewPane() {
  if (tabs_ == 2) SetActiveView(1 - page_);
}

void CPrjFrame::LoadProjectTrees(const std::string& project_name, const std::string& summary_root_label) {
  src_.LockRedraw(true);
  src_.InsertRoot(project_name);
  src_.InsertFolders();
  src_.LockRedraw(false);
  sum_.LockUpdate(true);
  sum_.InsertRoot(summary_root_label);
  sum_.InsertFolders();
  sum_.LockUpdate(false);
  tabs_ = 2;
  if (on_page_changed) on_page_changed();
}

void CPrjFrame::ClearProjectTrees(plat::ProfileFile* project) {
  // Has to come before the trees are emptied, since the lists are written from the tree. A caller
  // that has saved already passes null.
  if (project != nullptr) SaveSourceList(*project);
  src_.DeleteAllFiles();
  sum_.DeleteAllSummaries();
  tabs_ = 1;
  page_ = 0;
  if (on_page_changed) on_page_changed();
}

void CPrjFrame::LoadSourceList(const plat::ProfileFile& project) {
  src_.LockRedraw(true);
  sum_.LockUpdate(true);
  for (const ListSection* l : {&kSourceList, &kHeaderList}) {
    const bool source = l == &kSourceList;
    const int32_t count = project.get_int(l->section, l->count, 0);
    for (int32_t i = 0; i < count; ++i) {
      const std::string s = section_of(*l, i);
      // A count larger than the sections written (a damaged file) stops at
      // the first that is missing.
      if (!project.has(s, l->short_key) && !project.has(s, l->long_key)) break;
      SrcFileEntry e;
      e.short_name = project.get_string(s, l->short_key);
      e.summary_short = project.get_string(s, "SShortName");
      e.long_name = project.get_string(s, l->long_key);
      e.summary_long = project.get_string(s, "SLongName");
      // An entry without a short name is passed over, and the ones after it are still read.
      if (e.short_name.empty()) continue;
      // The summary goes in first, because the source entry keeps its item and RemoveMarked later
      // uses that to find it.
      e.summary_item = sum_.InsertSummary(e.summary_short, e.summary_long, source ? ".c" : ".h");
      src_.InsertFile(e, source);
    }
  }
  sum_.LockUpdate(false);
  src_.LockRedraw(false);
  src_.MarkFirstFile();
}

void CPrjFrame::SaveSourceList(plat::ProfileFile& project) const {
  int n[2] = {0, 0};
  // Sources and headers are numbered apart, without gaps. After a removal the entries move up and
  // the smaller count ends the list, so an old section beyond it is not read again.
  for (TreeItem item : src_.files()) {
    const SrcFileEntry* e = src_.entry(item);
    const bool source = src_.is_source(item);
    const ListSection& l = source ? kSourceList : kHeaderList;
    const std::string s = section_of(l, n[source ? 0 : 1]++);
    project.set_string(s, l.short_key, e->short_name);
    project.set_string(s, "SShortName", e->summary_short);
    project.set_string(s, l.long_key, e->long_name);
    project.set_string(s, "SLongName", e->summary_long);
  }
  project.set_int(kSourceList.section, kSourceList.count, n[0]);
  project.set_int(kHeaderList.section, kHeaderList.count, n[1]);
}

std::vector<std::string> CPrjFrame::listed_summaries(const plat::ProfileFile& project) {
  std::vector<std::string> out;
  for (const ListSection* l : {&kSourceList, &kHeaderList}) {
    const int32_t count = project.get_int(l->section, l->count, 0);
    for (int32_t i = 0; i < count; ++i) {
      const std::string s = section_of(*l, i);
      if (!project.has(s, "SLongName") && !project.has(s, l->long_key)) break;
      out.push_back(project.get_string(s, "SLongName"));
    }
  }
  return out;
}

// "foo.h" gets "foo.sum" in the headers folder and "foo.c" gets "foo.sum" in the sources folder,
// so they do not meet. Two headers of one base would, which is why short_name_for gives the second
// a name like "foo#1.h".
bool CPrjFrame::AddSourceFile(const std::string& short_name, const std::string& long_name, bool source,
                              const SummaryFolders& folders) {
  SrcFileEntry e;
  e.short_name = short_name;
  e.long_name = long_name;
  e.summary_short = stem_of(short_name) + ".sum";
  e.summary_long = with_slash(source ? folders.sources : folders.headers) + e.summary_short;
  e.summary_item = sum_.InsertSummary(e.summary_short, e.summary_long, source ? ".c" : ".h");
  if (e.summary_item == kNoItem) return false;
  if (!src_.InsertFile(e, source)) return false;
  std::string failed;
  // A failed count is told, but the member stays and the result is still true.
  if (!CountSourceSteps(long_name, e.summary_long, failed) && on_file_error) on_file_error(failed, errno);
  return true;
}

// Works file by file: the entry leaves the trees, its lines leave both member-list files, and the
// memory lists are built again from the lines kept. An error ends the loop, with the files not yet
// reached still marked in the tree.
bool CPrjFrame::RemoveMarked(MemberLists& members, const std::string& long_file, const std::string& short_file) {
  SrcFileEntry e;
  std::string ext;
  bool ok = true;
  while (ok && src_.TakeNextMarked(e, ext)) {
    if (e.summary_item == kNoItem) continue;
    sum_.DeleteItem(e.summary_item);
    std::vector<std::string> longs, shorts;
    if (!drop_lines(long_file, e.long_name, longs)) {
      if (on_file_error) on_file_error(long_file, errno);
      ok = false;
    } else if (!drop_lines(short_file, e.short_name, shorts)) {
      if (on_file_error) on_file_error(short_file, errno);
      ok = false;
    }
    if (!ok) {
      // The lists follow what the files hold now.
      members.load(long_file, short_file);
      break;
    }
    members.clear();
    for (size_t i = 0; i < std::min(longs.size(), shorts.size()); ++i) members.add(longs[i], shorts[i]);
  }
  src_.MarkFirstFile();
  return ok;
}

std::vector<std::string> CPrjFrame::marked_paths() const {
  std::vector<std::string> out;
  for (TreeItem i : src_.marked_files()) out.push_back(src_.entry(i)->long_name);
  return out;
}

}  // namespace cverify::project

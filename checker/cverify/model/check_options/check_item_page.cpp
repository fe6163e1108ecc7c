// The check-item page: the checker's message groups and, under them,
// every message of the message-list file. A ticked item is listed in the
// option file's --Xmessage, so the checker does not report it; a group
// ticked covers everything below it (marks 2 and 3), each covered item
// keeping its own state under the cover.
#include <cerrno>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

#include "checker/cverify/model/check_options/check_option_ids.h"
#include "checker/cverify/model/check_options/message_list.h"
#include "checker/cverify/model/check_options/option_sheet.h"
#include "checker/cverify/model/compile_options/option_keys.h"
#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"
#include "common/ui/model/template_registry.h"
#include "platform/input_file.h"

namespace cverify::chkopt {

namespace {

using K = ui::ControlKind;
constexpr ui::ControlSpec kControls[] = {
    {K::kLabel, ids::kItemHeading, nullptr, 8, 8, 294, 20},
    {K::kCustom, ids::kItemTree, nullptr, 8, 30, 294, 194},
};
constexpr ui::DialogSpec kSpec = {ids::kItemPage, 0, "Check Items", "Sans Serif", 9, 310, 232, kControls};
const ui::TemplateRegistration kSpecRegistered{kSpec};

// A list file bigger than this is no message list.
constexpr size_t kListLimit = size_t{4} << 20;

// A target out of range falls back to the first family's section.
const char* check_section(COptionSheet& sheet) {
  const int f = sheet.page1.target();
  return kCheckSections[static_cast<size_t>(f >= 0 && f < kFamilies ? f : 0)];
}

}  // namespace

COptionPage5::COptionPage5(COptionSheet& sheet) : OptionPage(kSpec, sheet) {}
const ui::DialogSpec& COptionPage5::spec() { return kSpec; }

// Items refer to each other by index, not by pointer, because items_ may move as it grows. A
// parent must be inserted before its children; a negative parent makes a root.
int COptionPage5::insert(int parent, std::string label, std::string key, int mark) {
  const int at = static_cast<int>(items_.size());
  items_.push_back({std::move(label), std::move(key), mark, parent, {}});
  if (parent < 0) roots_.push_back(at);
  else items_[static_cast<size_t>(parent)].children.push_back(at);
  return at;
}

// Builds the tree anew: the groups first, then the messages under them. Returns false when the
// message list cannot be read, though the groups are then still in place.
bool COptionPage5::OnInitDialog() {
  items_.clear();
  roots_.clear();
  group_items_.clear();
  const std::string section = check_section(sheet_);
  // With a file waiting and no project open, the groups take their marks from that file, and no
  // "Old" copies are written for them.
  const bool from_file = load_pending && !sheet_.host().options().project_open();
  KeySession session(sheet_.host().options());
  compopt::OptionKeys& keys = session.keys();
  std::unique_ptr<compopt::ProjectKeys> info;
  if (from_file) info = std::make_unique<compopt::ProjectKeys>(sheet_.info_file);
  for (const ItemGroup& g : kGroups) {
    int mark = 0;
    if (info) {
      mark = info->get_int(kOptionsSection, g.key, 0);
    } else {
      mark = keys.get_int(section, g.key, 0);
      // The "Old" copy is the mark that RestoreItems brings back on cancel.
      keys.set_int(section, std::string("Old") + g.key, mark);
    }
    // Looks up a group already inserted, so kGroups must list each parent ahead of its children.
    const int parent = g.parent < 0 ? -1 : group_items_[static_cast<size_t>(g.parent)];
    group_items_.push_back(insert(parent, std::string(ui::text(g.caption)), g.key, mark));
  }
  const std::string path = message_list_path(install_folder(sheet_.host()), sheet_.japanese());
  struct stat st{};
  bool read = false;
  if (::stat(path.c_str(), &st) != 0) {
    ui::message_box(ui::format_text(ids::kNoMessageList, path), ui::Icon::kError);
  } else {
    // Neither a FIFO nor a device in the list's place is read or waited for.
    std::string bytes;
    int error = 0;
    // The limit of 4 << 20 is 4194304 bytes.
    const plat::InputFault fault = plat::read_user_file(path, bytes, kListLimit, &error);
    if (fault != plat::InputFault::kNone) {
      sheet_.host().options().report_file_error(path, plat::input_fault_errno(fault, error));
    } else {
      for (MessageLine& line : parse_message_list(bytes)) {
        const int mark = keys.get_int(section, line.code, 0);
        keys.set_int(section, "Old" + line.code, mark);
        const int g = group_of(line.number);
        // A line numbered 0 or belonging to no group is not shown, yet its "Old" copy has been
        // written by then.
        if (line.number != 0 && g >= 0)
          insert(group_items_[static_cast<size_t>(g)], std::move(line.label), line.code, mark);
      }
      read = true;
    }
  }
  session.commit();
  // The messages took their marks from the option keys above, so a waiting file is now laid over
  // the whole tree. Clearing the flag keeps OnSetActive from loading it again.
  if (load_pending) {
    LoadFromFile();
    load_pending = false;
  } else if (reset_pending) {
    ResetItems();
    reset_pending = false;
  }
  return read;
}

bool COptionPage5::OnSetActive() {
  first_visit();
  if (load_pending) {
    LoadFromFile();
    load_pending = false;
  }
  // Comes after the load, so with both waiting the marks end up cleared.
  if (reset_pending) {
    ResetItems();
    reset_pending = false;
  }
  return true;
}

void COptionPage5::OnMarkClicked(int item) {
  if (item < 0 || item >= static_cast<int>(items_.size())) return;
  CheckItem& it = items_[static_cast<size_t>(item)];
  // A covered item, marked 2 or 3, does not react to a click; its group has to be unticked first.
  if (it.mark != 0 && it.mark != 1) return;
  it.mark = 1 - it.mark;
  set_modified(true);
  if (!it.children.empty()) PropagateMark(item, it.mark);
}

// Covering adds 2 and uncovering takes it off again, so each item's own tick survives: 0 becomes 2
// and returns to 0, 1 becomes 3 and returns to 1.
void COptionPage5::PropagateMark(int group, int mark) {
  const CheckItem& g = items_[static_cast<size_t>(group)];
  for (const int child : g.children) {
    CheckItem& c = items_[static_cast<size_t>(child)];
    if (mark == 1) {
      if (c.mark == 0 || c.mark == 1) c.mark += 2;
    } else if (g.mark != 1 && (c.mark == 2 || c.mark == 3)) {
      c.mark -= 2;
    }
    if (!c.children.empty()) PropagateMark(child, mark);
  }
}

// Changes the marks in memory; the option keys follow when the page is applied.
void COptionPage5::ResetItems() {
  for (CheckItem& it : items_) it.mark = 0;
}

void COptionPage5::SaveItems() {
  const std::string section = check_section(sheet_);
  KeySession session(sheet_.host().options());
  // In tree order, so of two lines with one code the later one's mark stays.
  std::vector<int> order;
  // A std::function, because the lambda has to call itself. A parent comes before its children.
  std::function<void(int)> walk = [&](int i) {
    order.push_back(i);
    for (int c : items_[static_cast<size_t>(i)].children) walk(c);
  };
  for (int r : roots_) walk(r);
  // Stores the marks 2 and 3 as they are, so the cover and the item's own tick both come back at
  // the next load.
  for (int i : order) session.keys().set_int(section, items_[static_cast<size_t>(i)].key, items_[static_cast<size_t>(i)].mark);
  session.commit();
}

void COptionPage5::RestoreItems() {
  const std::string section = check_section(sheet_);
  KeySession session(sheet_.host().options());
  // An item without an "Old" value gets 0. The session is only read, so nothing is committed.
  for (CheckItem& it : items_) it.mark = session.keys().get_int(section, "Old" + it.key, 0);
}

void COptionPage5::LoadFromFile() {
  if (sheet_.info_file.empty()) return;
  compopt::ProjectKeys info(sheet_.info_file);
  // Replaces every mark, so a key the file lacks becomes 0; with no file named, the marks stay as
  // they were.
  for (CheckItem& it : items_) it.mark = info.get_int(kOptionsSection, it.key, 0);
}

bool COptionPage5::OnApply() {
  // Without items there is nothing to store, and false tells the caller that nothing was applied.
  if (items_.empty()) return false;
  set_modified(false);
  SaveItems();
  return true;
}

void COptionPage5::OnCancel() { RestoreItems(); }

}  // namespace cverify::chkopt

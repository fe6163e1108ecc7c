// The check-option information file (.cif): one family's check options
// in section Options, carried from one project or machine to another.
// Export copies the store (the sheet lets it only while no edits are
// pending); Import fills the sheet's block, which the pages store.
#include <cerrno>

#include "checker/cverify/model/check_options/check_option_ids.h"
#include "checker/cverify/model/check_options/option_sheet.h"
#include "checker/cverify/model/compile_options/persistence.h"
#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"

namespace cverify::chkopt {

namespace {

ui::FileRequest info_request(bool save, const std::string& initial) {
  ui::FileRequest r;
  r.save = save;
  r.title = std::string(ui::text(save ? ids::kExportTitle : ids::kImportTitle));
  r.filter = std::string(ui::text(ids::kInfoFilter));
  r.default_ext = "cif";
  r.initial = initial;
  // Only an export can replace a file, so only then does the dialog ask about overwriting.
  r.overwrite_prompt = save;
  return r;
}

// Texts pass a 4096-byte buffer on the way out.
std::string cut(std::string s) {
  // 4095 bytes and a closing zero fill the buffer; a text of 5000 bytes keeps its first 4095.
  if (s.size() > 4095) s.resize(4095);
  return s;
}

void export_list(compopt::OptionKeys& from, compopt::OptionKeys& to, const std::string& section,
                 const char* count_key, const char* stem) {
  const int32_t count = from.get_int(section, count_key, 0);
  const std::vector<std::string> list = compopt::read_list(from, section, stem, count);
  // The count written is the size of the list really read, not the stored count, so it agrees with
  // the entries that follow. These are numbered from 0, as in User_Inc0 and User_Inc1.
  to.set_int(kOptionsSection, count_key, static_cast<int32_t>(list.size()));
  for (size_t i = 0; i < list.size(); ++i) to.set_string(kOptionsSection, stem + std::to_string(i), cut(list[i]));
}

}  // namespace

void COptionSheet::OnExport() {
  const std::optional<std::string> path = ui::runner().file_dialog(info_request(true, info_file));
  if (!path) return;
  info_file = *path;
  export_to(info_file);
}

bool COptionSheet::export_to(const std::string& path) {
  KeySession store(host_.options());
  compopt::OptionKeys& from = store.keys();
  // The family comes from the stored Target and not from the target page, in line with the other
  // values, which are read from the store too.
  const int32_t f = from.get_int(kOptionsSection, "Target", 0);
  if (f < 0 || f >= kFamilies) {
    ui::message_box(ui::format_text(ids::kExportNoFamily, std::to_string(f)), ui::Icon::kWarning);
    return false;
  }
  // Keys it does not write stay in a file that is there already.
  compopt::ProjectKeys to(path);
  // The store splits a family between two sections, but the file puts both into Options. Only
  // Target tells which family the values belong to, so import has to read it first.
  const std::string check = kCheckSections[static_cast<size_t>(f)], common = common_section(f);
  to.set_int(kOptionsSection, "Target", f);
  to.set_string(kOptionsSection, "Chip", cut(from.get_string(common, "Chip", default_chip(f))));
  to.set_string(kOptionsSection, "CpuType", cut(from.get_string(common, "CpuType", default_cpu(f))));
  for (const KindKey& k : kKindKeys) to.set_int(kOptionsSection, k.key, from.get_int(check, k.key, k.reader_default));
  export_list(from, to, common, "IPathCnt", "User_Inc");
  export_list(from, to, common, "MacCnt", "User_Mac");
  for (const ItemGroup& g : kGroups) to.set_int(kOptionsSection, g.key, from.get_int(check, g.key, 0));
  for (const char* key : kMessageKeys) to.set_int(kOptionsSection, key, from.get_int(check, key, 0));
  if (to.commit()) return true;
  host_.options().report_file_error(path, errno);
  return false;
}

void COptionSheet::OnImport() {
  const std::optional<std::string> path = ui::runner().file_dialog(info_request(false, info_file));
  if (!path) return;
  compopt::ProjectKeys from(*path);
  // This test and the family test below come before anything in the sheet changes, so a refused
  // file leaves the blocks and info_file as they were. EIO stands in when errno holds no reason.
  if (!from.readable()) {
    host_.options().report_file_error(*path, errno != 0 ? errno : EIO);
    return;
  }
  const int32_t f = from.get_int(kOptionsSection, "Target", 0);
  if (f < 0 || f >= kFamilies) {
    ui::message_box(ui::format_text(ids::kImportNoFamily, *path), ui::Icon::kWarning);
    return;
  }
  info_file = *path;
  // The page is left while it still names the earlier family, ahead of set_target.
  // validate_on_leave is 0 for just this call and must be set back to 1 after it.
  if (GetActivePage() == &page1) {
    validate_on_leave = 0;
    page1.OnKillActive();
    validate_on_leave = 1;
  }
  // The target has to change before the refresh below, since the folder page takes its family from
  // page1.target().
  page1.set_target(f);
  FamilyBlock& b = block(f);
  b.chip = cut(from.get_string(kOptionsSection, "Chip", default_chip(f)));
  b.cpu = cut(from.get_string(kOptionsSection, "CpuType", default_cpu(f)));
  for (int s = 0; s < kKindSlots; ++s) {
    const KindKey& k = kKindKeys[static_cast<size_t>(s)];
    // The ansi-32 family gets 0 for CheckArch whatever the file says; the other slots come from
    // the file or their defaults.
    if (s == kArch && f == kAnsi32) b.kinds[static_cast<size_t>(s)] = 0;
    else b.kinds[static_cast<size_t>(s)] = from.get_int(kOptionsSection, k.key, s == kLanguage ? 0 : k.reader_default);
  }
  b.includes = compopt::read_list(from, kOptionsSection, "User_Inc", from.get_int(kOptionsSection, "IPathCnt", 0));
  b.macros = compopt::read_list(from, kOptionsSection, "User_Mac", from.get_int(kOptionsSection, "MacCnt", 0));
  for (std::string& t : b.includes) t = cut(std::move(t));
  for (std::string& t : b.macros) t = cut(std::move(t));
  // A FamilyBlock has no room for the message keys, so page5 is told to load again. The flag must
  // be set before its OnSetActive runs below.
  page5.load_pending = true;
  page1.warn_again();
  // The pages show what came in, the active one last.
  const int active = GetActiveIndex();
  // A page without a window is skipped here; the folder page, for one, reads the block anew
  // whenever it becomes active.
  auto refresh = [](ui::PropertyPage& p) {
    if (p.has_window()) p.OnSetActive();
  };
  // page1 is refreshed once, before page5 or after it. With index 1 active the order is page1,
  // page5, page2; with index 0 it is page5, page1.
  if (active != 0) refresh(page1);
  refresh(page5);
  if (active == 0) refresh(page1);
  else if (active == 1) refresh(page2);
  else if (active == 2) refresh(page3);
  // The imported values are so far only in the sheet's block, so the active page is marked as
  // modified to let them be applied.
  if (auto* p = dynamic_cast<OptionPage*>(GetActivePage())) p->set_modified(true);
}

}  // namespace cverify::chkopt

/*
 * Builds the data behind two dialogs without touching any window. new_file_kinds walks the
 * manager's module slots and lets each module's export fill a vector through a list-box adapter.
 * file_info_texts turns a file's status into display strings, with info_time for the modification
 * time. Neither keeps state between calls.
 */
#include "ide/common/docking/file_dialogs.h"

#include <sys/stat.h>

#include <cstdio>

#include "ide/common/shell/dll_manage.h"
#include "ide/common/shell/module_shell.h"
#include "ide/common/shell/texts.h"
#include "platform/shared_library.h"

namespace cmn {
namespace {

constexpr const char* kDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};

// Poses as a list box so that a module's AddMenuItem fills a vector; the vector is held by
// reference and must outlive it.
class KindList : public ide::FileListBox {
 public:
  explicit KindList(std::vector<NewFileKind>& out) : out_(out) {}
  int add(const std::string& text, ide::FileListEntry entry) override {
    out_.push_back(NewFileKind{text, entry});
    return static_cast<int>(out_.size()) - 1;
  }
  void select(int) override {}

 private:
  std::vector<NewFileKind>& out_;
};

}  // namespace

std::vector<NewFileKind> new_file_kinds() {
  std::vector<NewFileKind> out;
  KindList list(out);
  const CDllManage* m = manage();
  if (!m) return out;
  for (int slot = 0; slot < m->count() && slot < kModuleSlots; ++slot) {
    void* module = m->instance(slot);
    if (!module) continue;
    // The cast to the base comes before the conversion to void*, since the receiver can only
    // recover the pointer type that went in.
    if (auto add = reinterpret_cast<void (*)(int, void*)>(plat::library_symbol(module, "AddMenuItem")))
      add(0, static_cast<ide::FileListBox*>(&list));
  }
  return out;
}

std::string info_time(std::time_t t) {
  std::tm tm{};
  localtime_r(&t, &tm);
  char buf[96];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d %s,%s %02d,%d", tm.tm_hour, tm.tm_min, tm.tm_sec,
                kDays[tm.tm_wday % 7], kMonths[tm.tm_mon % 12], tm.tm_mday, tm.tm_year + 1900);
  return buf;
}

std::optional<FileInfoTexts> file_info_texts(const std::string& path, int tab_width) {
  struct stat st;
  if (path.empty() || ::stat(path.c_str(), &st) != 0) return std::nullopt;
  FileInfoTexts t;
  t.name = path;
  char buf[64];
  // The resource text is itself the format, so it must take one long.
  std::snprintf(buf, sizeof buf, std::string(text(kStrBytes)).c_str(), static_cast<long>(st.st_size));
  t.size = buf;
  t.time = info_time(st.st_mtime);
  t.tab = std::to_string(tab_width);
  return t;
}

}  // namespace cmn

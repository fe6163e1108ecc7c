/*
 * Builds the system-information report as one string and writes it to a file. SystemReport
 * collects the product line, the CPU file's data from CpuInfo, a block for each slot that holds a
 * module, and the current state of the application. WriteSystemReport takes the finished text and
 * changes only its line ends.
 */
#include "ide/main/about/system_report.h"

#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstring>

#include "common/ui/model/help.h"
#include "ide/main/about/version_text.h"
#include "ide/main/app/ide_app.h"
#include "ide/main/modules/binders/manager_binder.h"
#include "ide/main/modules/fan_outs.h"
#include "ide/main/texts/strings.h"
#include "platform/output_file.h"

namespace hq {
namespace {

inline constexpr size_t kCsvPathBuffer = 520, kFirstLineLimit = 10000;
inline constexpr const char* kRule = "=======================================================";
inline constexpr const char* kModuleRule = "-------------------------------------------------------";
inline constexpr const char* kAboutRule = "- - - - - - - - - - - - - - - - - - - - - - - - - - - -";

// Empty when getcwd fails, for instance because the path does not fit the buffer or the folder was
// removed.
std::string current_folder() {
  std::array<char, 4096> b{};
  return ::getcwd(b.data(), b.size()) ? std::string(b.data()) : std::string();
}

}  // namespace

bool GetModuleInfo(const ModuleSlots& slots, int slot, ModuleInfo& info) {
  // On false info is left untouched, so the caller must not use it.
  if (slot < 0 || slot >= kSlotCount || !slots.handle(slot)) return false;
  VersionRecord r;
  ReadVersionRecord(slots.record(slot).path, r);
  info.path = r.path;
  info.version = VersionText(r);
  info.product_name = r.product_name;
  info.internal_name = r.internal_name;
  return true;
}

// When the manager gives no path, the one from the last successful call stays. strnlen keeps the
// copy inside the buffer even if the path fills it without a terminating zero.
const std::string& CpuInfo::FilePath() {
  std::array<char, kCsvPathBuffer> b{};
  if (CallUviManDLLGetCsvfile(b.data(), static_cast<int>(b.size())) && b[0])
    path_.assign(b.data(), strnlen(b.data(), b.size()));
  return path_;
}

// Works on the path the last FilePath call stored, so that must come first. The file is read anew
// on each call; without a path the version stays as it was, empty at first.
const std::string& CpuInfo::FileVersion() {
  if (path_.empty()) return version_;
  // Set before the file is opened, so a failed open and a line with nothing left after trimming
  // both end in this text.
  version_ = "---";
  std::FILE* f = std::fopen(path_.c_str(), "rb");
  if (!f) return version_;
  std::string line;
  // The limit bounds the read when the file has no line feed near its start.
  for (int c; line.size() < kFirstLineLimit && (c = std::fgetc(f)) != EOF && c != '\n';) line += static_cast<char>(c);
  std::fclose(f);
  // Blanks, commas and line ends at the end are not part of the version.
  while (!line.empty() && static_cast<unsigned char>(line.back()) < '0') line.pop_back();
  if (!line.empty()) version_ = line;
  return version_;
}

std::string SystemReport(CIdeApp& app, CpuInfo& cpu) {
  std::string text;
  auto line = [&](const std::string& s) { text += s + "\r\n"; };
  line(ProductLine());
  line(std::string(string_resource(8005)));
  line(std::string(string_resource(8006)));
  line(kRule);
  line("Cpu information file path    = " + cpu.FilePath());
  // This has to follow the line above, whose FilePath call fetches the path.
  line("Cpu information file version = " + cpu.FileVersion());
  line(kRule);
  line("Add in DLLs");
  const ModuleSlots& slots = app.module_slots();
  for (int slot = 0; slot < slots.count(); ++slot) {
    ModuleInfo info;
    if (!GetModuleInfo(slots, slot, info)) continue;
    line(kModuleRule);
    line(" " + info.internal_name);
    line(" Product name : " + info.product_name);
    line(" File Path    : " + info.path);
    line(" Version      : " + info.version);
    const int count = SlotAboutMsgCount(slots, slot);
    if (count > 0) {
      line(kAboutRule);
      for (int i = 0; i < count; ++i)
        if (std::string about = SlotAboutMsg(slots, slot, i); !about.empty()) line(about);
    }
  }
  line(kRule);
  line("Current path   = " + current_folder());
  line(std::string("Language       = ") + (app.englishUi() ? "English" : "Japanese"));
  line("Help file path = " + ui::help_file());
  return text;
}

bool WriteSystemReport(const std::string& path, const std::string& report) {
  std::string text;
  text.reserve(report.size());
  for (size_t i = 0; i < report.size(); ++i) {
    // Only a CR directly before LF is dropped; a lone CR is kept.
    if (report[i] == '\r' && i + 1 < report.size() && report[i + 1] == '\n') continue;
    text += report[i];
  }
  plat::OutputFile out;
  if (!out.open(path, "wb")) return false;
  const bool written = std::fwrite(text.data(), 1, text.size(), out.stream()) == text.size();
  // finish is called first, so it runs after a short write too and is told of the failure.
  return out.finish(written) && written;
}

}  // namespace hq

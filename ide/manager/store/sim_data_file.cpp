// The simulator data file: the tool-option entries of a project's
// configurations, in one block per CPU series (the blocks of other series
// are kept as they stand), or those of the one configuration of the
// single-configuration form.
#include <cerrno>
#include <cstdio>
#include <map>
#include <set>
#include <sys/stat.h>

#include "ide/manager/model/config/config.h"
#include "ide/manager/model/member/file_member.h"
#include "ide/manager/model/project/project.h"
#include "ide/manager/profile/macros.h"
#include "ide/manager/series/cpu_series_info.h"
#include "ide/manager/store/prj_file.h"
#include "ide/manager/store/sim_data.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/mbcs.h"
#include "ide/manager/util/messages.h"
#include "ide/manager/util/paths.h"
#include "platform/textfile.h"

namespace {

constexpr uint32_t kManMsgBadToolData = 8026;

std::vector<std::string> split_lines(std::string_view text) {
  std::vector<std::string> lines;
  std::string_view line;
  for (plat::LineCutter cut(text); cut.next(line);) lines.emplace_back(line);
  return lines;
}

bool starts_with(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

// A stamp line: a decimal number of any width, blanks at both ends;
// anything else (a sign included) is the missing stamp.
int64_t stamp_of(std::string_view line) {
  const std::string t = ManTrim(line);
  if (t.empty() || t.size() > 259) return kManStampNow;
  int64_t v = 0;
  for (char c : t) {
    if (c < '0' || c > '9') return kManStampNow;
    if (v > (INT64_MAX - (c - '0')) / 10) return kManStampNow;
    v = v * 10 + (c - '0');
  }
  return v;
}

bool is_marker(std::string_view line) { return line == "$other" || line == "$time" || line == "$end"; }

// The text in front of this series' block and the text behind it, the
// block found by its lines as the reader takes them, so that what the
// reader read is what a write replaces. A further block of the series (an
// earlier writer's that did not find the first) goes from the text behind:
// the reader never takes it, and a file keeps one. Without the block the
// whole text stands in front.
struct KeptText {
  std::string front, behind;
};

KeptText around_own_block(const std::string& text, const std::string& own) {
  KeptText kept;
  enum class At { kFront, kOwn, kBehind, kFurther } at = At::kFront;
  plat::LineCutter cut(text);
  std::string_view line;
  size_t kept_from = 0;
  for (size_t begin = 0; cut.next(line); begin = cut.taken()) {
    const size_t next = cut.taken();
    if (line == own && at != At::kOwn && at != At::kFurther) {
      if (at == At::kFront) kept.front = text.substr(0, begin);
      else kept.behind.append(text, kept_from, begin - kept_from);
      at = at == At::kFront ? At::kOwn : At::kFurther;
    } else if (line == "$CPUSERIESEND" && (at == At::kOwn || at == At::kFurther)) {
      at = At::kBehind;
      kept_from = next;
    }
  }
  if (at == At::kFront) kept.front = text;
  else if (at == At::kBehind) kept.behind.append(text, kept_from, std::string::npos);
  return kept;
}

std::string trim_block(const std::string& text) {
  std::string t = ManTrim(text);
  if (!t.empty()) t += "\r\n";
  return t;
}

void write_entry(std::string& out, const std::string& header, const std::string& option, const std::string& additional,
                 int64_t stamp) {
  out += header + "\r\n";
  if (!option.empty()) {
    out += option;
    if (option.size() < 2 || option.compare(option.size() - 2, 2, "\r\n") != 0) out += "\r\n";
  }
  out += "$other\r\n";
  if (!additional.empty()) out += additional + "\r\n";
  out += "$time\r\n" + std::to_string(stamp) + "\r\n$end\r\n";
}

// A text's line ends, whichever form the reader takes, as the data file
// writes them: CR LF.
std::string crlf(const std::string& text) {
  std::string out;
  std::string_view line;
  plat::LineCutter cut(text);
  for (bool first = true; cut.next(line); first = false) {
    if (!first) out += "\r\n";
    out += line;
  }
  if (!text.empty() && (text.back() == '\n' || text.back() == '\r')) out += "\r\n";
  return out;
}

std::string config_block(CManProject& project, CManConfig* config, int form) {
  std::string out;
  CManToolOptionEntryList* list = config->GetToolOptionList();
  if (list == nullptr) return out;
  for (ManPos p = list->GetHeadPosition(); p != nullptr;) {
    CManToolOptionEntry* e = list->GetNext(p);
    if (e->GetKind() < 0 || e->GetKind() >= kManToolKindCount) continue;
    std::string header = "$";
    if (CManPrjMember* m = e->GetMember()) {
      header += (form ? m->GetStoredPath() : m->GetFullPath()) + ",";
    }
    header += std::to_string(e->GetKind());
    std::string option = e->GetOptionText(), additional = e->GetAdditionalText();
    if (!form) {
      std::string expanded;
      if (ManExpandMacrosLimited(option, expanded, {}, nullptr, config, nullptr)) option = expanded;
      if (ManExpandMacrosLimited(additional, expanded, {}, nullptr, config, nullptr)) additional = expanded;
    }
    write_entry(out, header, crlf(option), crlf(additional), e->GetStamp());
  }
  (void)project;
  return out;
}

}  // namespace

int ManReadSimDataFile(CManProject& project, int mode) {
  const std::string path = project.GetDataFileEntry().GetFullPath();
  // A device, a FIFO or a folder in its place is not read, nor waited for.
  std::string text;
  int error = 0;
  const plat::InputFault fault = plat::read_user_file(path, text, kManLargestStoreFile, &error);
  if (fault != plat::InputFault::kNone) {
    if (fault != plat::InputFault::kMissing &&
        ManReportReadFault(fault, error, path, 0, kManBoxOkCancel) != kManAnswerOk)
      return 0;
    for (ManPos p = project.GetFirstConfigPos(); p != nullptr;)
      if (!project.GetNextConfig(p)->ResetToolOptionDefaults()) return 0;
    project.SetOptionEntriesChanged(1);
    ManMessageBox(kManMsgBadToolData, {}, "\r\"" + project.GetName() + "\"");
    return 1;
  }
  const std::vector<std::string> lines = split_lines(text);
  const std::string series = "$CPUSERIES-" + ManGetHost().series_text();

  bool single = true;
  for (const std::string& l : lines)
    if (!l.empty() && l[0] == '$') {
      single = !starts_with(l, "$CPUSERIES-");
      break;
    }
  CManConfig* config = nullptr;
  bool started = single;
  if (single) {
    config = project.GetCurrentConfig();
    if (config == nullptr) return 0;
  }
  std::map<CManConfig*, std::set<int>> read_kinds;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& l = lines[i];
    if (!started) {
      started = l == series;
      continue;
    }
    if (l == "$CPUSERIESEND") break;
    if (!single && starts_with(l, "$Prj-")) {
      config = project.FindConfig(l.substr(5));
      continue;
    }
    if (!single && l == "$Prjend") {
      config = nullptr;
      continue;
    }
    if (config == nullptr || l.size() < 2 || l[0] != '$' || is_marker(l)) continue;
    // The entry's header and body.
    const std::string head = l.substr(1);
    const size_t comma = head.rfind(',');
    std::string member_path, kind_text;
    if (comma == std::string::npos) {
      kind_text = head;
    } else {
      member_path = head.substr(0, comma);
      kind_text = head.substr(comma + 1, 1);
    }
    std::string option, additional;
    int64_t stamp = kManStampNow;
    bool in_additional = false, first_additional = true;
    const auto add_line = [&](const std::string& b) {
      if (!in_additional) {
        option += b + "\r\n";
        return;
      }
      if (!first_additional) additional += "\r\n";
      additional += b;
      first_additional = false;
    };
    // The last "$time" gives the stamp; an earlier one, with the line that
    // held its value, stays text of the entry.
    const std::string* stamp_line = nullptr;
    static const std::string kNoValue;
    size_t j = i + 1;
    for (; j < lines.size(); ++j) {
      const std::string& b = lines[j];
      if (b == "$end") break;
      if (b == "$time") {
        if (stamp_line != nullptr) {
          add_line("$time");
          add_line(*stamp_line);
        }
        stamp_line = j + 1 < lines.size() ? &lines[++j] : &kNoValue;
        stamp = stamp_of(*stamp_line);
        continue;
      }
      if (!in_additional && (b == "$other" || b == "$")) {
        in_additional = true;
        continue;
      }
      add_line(b);
    }
    i = j;
    if (kind_text.size() != 1 || kind_text[0] < '0' || kind_text[0] > '5') continue;
    const int kind = kind_text[0] - '0';
    if (stamp == kManStampNow) project.SetOptionEntriesChanged(1);
    if (comma == std::string::npos) {
      config->SetToolOptionEntry(nullptr, option, kind, additional, stamp);
      read_kinds[config].insert(kind);
      continue;
    }
    ManFileEntryPair entry(ManSlashed(member_path), project.GetFolder(), 1, &project);
    const std::string full = entry.GetFullPath();
    CManPrjMember* member =
        project.FindMemberInList(full, nullptr, project.HashMemberName(full), mode == 1 ? kManFindByPath : kManFindByName, nullptr, 0, 0);
    if (member == nullptr || !ManIsCompileInput(member->GetKind())) continue;
    config->SetToolOptionEntry(member, option, kind, additional, stamp);
  }
  for (ManPos p = project.GetFirstConfigPos(); p != nullptr;) {
    CManConfig* c = project.GetNextConfig(p);
    for (int kind = 0; kind < kManToolKindCount; ++kind) {
      if (read_kinds[c].count(kind) != 0) continue;
      if (!c->ResetToolOptionDefault(kind)) return 0;
      project.SetOptionEntriesChanged(1);
      ManMessageBox(kManMsgBadToolData, {}, c->GetToolOptionTitle(kind));
    }
  }
  return 1;
}

int ManWriteSimDataFile(CManProject& project, const std::string& target, int form) {
  ManHost& host = ManGetHost();
  if (host.can_save_file(target) == 0) {
    host.remove_backup_file("SIMDAT");
    host.create_backup_file("SIMDAT", target);
  }
  std::string front, behind;
  if (form) {
    // The blocks of the other series are kept from the file as it stands:
    // one that is there but cannot be read is not written over.
    std::string old;
    int error = 0;
    const plat::InputFault fault = plat::read_user_file(target, old, kManLargestStoreFile, &error);
    if (fault != plat::InputFault::kNone && fault != plat::InputFault::kMissing)
      return ManReportReadFault(fault, error, target, 0, kManBoxOkCancel) == kManAnswerOk ? 1 : 0;
    if (old.find("$CPUSERIES-") != std::string::npos) {
      const KeptText kept = around_own_block(old, "$CPUSERIES-" + host.series_text());
      front = trim_block(kept.front);
      behind = trim_block(kept.behind);
    }
  }
  std::string body;
  if (project.GetConfigCount() > 0) {
    if (form) {
      std::string blocks;
      for (ManPos p = project.GetFirstConfigPos(); p != nullptr;) {
        CManConfig* c = project.GetNextConfig(p);
        blocks += "$Prj-" + c->GetName() + "\r\n" + config_block(project, c, 1) + "$Prjend\r\n";
      }
      if (!blocks.empty()) body = "$CPUSERIES-" + host.series_text() + "\r\n" + blocks + "$CPUSERIESEND\r\n";
    } else if (CManConfig* c = project.GetCurrentConfig()) {
      body = config_block(project, c, 0);
    }
  }
  const std::string text = project.GetConfigCount() > 0 ? front + body + behind : std::string();
  int error = 0;
  const bool ok = ManSaveWholeFile(target, text, &error) != 0;
  if (!ok) {
    // OK goes on as if written: the file on disk is then the old one.
    return ManReportFileFault(error != 0 ? error : EIO, target, 0, kManBoxOkCancel) == kManAnswerOk ? 1 : 0;
  }
  host.remove_backup_file("SIMDAT");
  return 1;
}

int ManIsOptionDataNewer(CManProject& project) {
  // The status keeps nanoseconds, the stamps whole seconds.
  const int64_t seen = project.GetDataFileStatus().modified / 1000000000;
  const auto newer = [seen](const CManConfig* c) {
    const CManToolOptionEntryList* entries = c != nullptr ? c->GetToolOptionList() : nullptr;
    if (entries == nullptr) return false;
    for (ManPos p = entries->GetHeadPosition(); p != nullptr;)
      if (entries->GetNext(p)->GetStamp() > seen) return true;
    return false;
  };
  if (project.GetFileFormat() == kManFormatOld) return newer(project.GetCurrentConfig()) ? 1 : 0;
  for (ManPos p = project.GetFirstConfigPos(); p != nullptr;)
    if (newer(project.GetNextConfig(p))) return 1;
  return 0;
}

int ManReadDataFileDefaults(const std::string& path, int kind, std::string& option, std::string& additional) {
  std::string text;
  if (plat::read_user_file(path, text, kManLargestStoreFile) != plat::InputFault::kNone) return -1;
  const std::vector<std::string> lines = split_lines(text);
  bool single = true;
  for (const std::string& l : lines)
    if (!l.empty() && l[0] == '$') {
      single = !starts_with(l, "$CPUSERIES-");
      break;
    }
  const std::string series = "$CPUSERIES-" + ManGetHost().series_text();
  bool started = single;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& l = lines[i];
    if (!started) {
      started = l == series;
      continue;
    }
    if (l.size() < 2 || l[0] != '$' || is_marker(l) || l.find(',') != std::string::npos) continue;
    if (l == "$CPUSERIESEND" || l == "$Prjend" || starts_with(l, "$Prj-") || starts_with(l, "$CPUSERIES")) continue;
    const int64_t number = stamp_of(l.substr(1));
    if (number != kind) continue;
    option.clear();
    additional.clear();
    size_t j = i + 1;
    const auto ends = [](const std::string& b) {
      return b == "$time" || b == "$end" || starts_with(b, "$Prj-") || b == "$CPUSERIESEND";
    };
    for (; j < lines.size() && lines[j] != "$other" && lines[j] != "$"; ++j) {
      if (ends(lines[j])) return 0;
      option += lines[j] + "\r\n";
    }
    for (++j; j < lines.size() && !ends(lines[j]); ++j) {
      if (!additional.empty()) additional += ' ';
      additional += lines[j];
    }
    additional = ManTrimRight(additional);
    return 0;
  }
  return -2;
}

namespace {

std::string defaults_file_in(std::string root) {
  ManEnsureTrailingBackslash(root);
  const std::string series = ManGetHost().series_text();
  return root + "lib/" + series + "/uxman" + series + ".dat";
}

}  // namespace

std::string ManDataFileDefaultsPath() { return defaults_file_in(ManGetHost().tool_root()); }

int ManLoadSeriesDefaults() {
  std::string program = ManGetHost().module_dir();
  ManEnsureTrailingBackslash(program);
  for (const std::string& path : {ManDataFileDefaultsPath(), defaults_file_in(program + "../")}) {
    if (!ManCheckFileExists(path, 0)) continue;
    CCpuSeriesBase& series = ManGetCpuSeries();
    int taken = 0;
    for (int kind = 0; kind < kManToolKindCount; ++kind) {
      std::string option, additional;
      if (ManReadDataFileDefaults(path, kind, option, additional) != 0) continue;
      series.SetDefaultToolOptions(kind, option);
      series.SetSecondToolOptions(kind, additional);
      ++taken;
    }
    return taken;
  }
  return -1;
}

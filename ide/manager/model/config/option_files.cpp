// The option files a configuration writes for its tools: named by the
// option objects, expanded for the configuration and the member, written
// whole or not at all.
#include <cerrno>
#include <cstdio>

#include "ide/manager/model/config/config.h"
#include "ide/manager/model/project/project.h"
#include "ide/manager/options/tool_option.h"
#include "ide/manager/setup/cpu_series_info.h"
#include "ide/manager/util/macros.h"
#include "ide/manager/util/messages.h"
#include "ide/manager/util/paths.h"

namespace {

void replace_all(std::string& text, std::string_view what, std::string_view with) {
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
}

}  // namespace

int ManExpandResponseMacros(std::string_view text, std::string& out, CManConfig* config, CManPrjMember* member) {
  if (config == nullptr || config->GetProject() == nullptr) {
    out = std::string(text);
    return 0;
  }
  std::string t(text);
  replace_all(t, "%(MCU)", config->GetChipName());
  const std::string outname = member != nullptr ? member->GetOutputBaseName() : std::string();
  replace_all(t, "%(OUTNAME)", !outname.empty() ? outname : ManSplitPathParts(config->GetProject()->GetName(), kManPartName));
  ManExpandMacros(t, out, member != nullptr ? member->GetFullPath() : std::string(), nullptr, config, nullptr);
  return 1;
}

int CManConfigOptions::GetToolFileName(CToolOption* option, CManPrjMember* member, std::string& out, int which) {
  out.clear();
  if (option == nullptr) return 0;
  std::string pattern;
  if (!option->GetFileName(pattern, kManNameBuffer, which, member == nullptr ? 1 : 0) || pattern.empty()) return 0;
  ManExpandResponseMacros(pattern, out, static_cast<CManConfig*>(this), member);
  if (out.empty()) return 0;
  return 1;
}

std::string CManConfigOptions::RenderOptionText(CToolOption* option, CManPrjMember* member, int a, int b, int c) {
  if (option == nullptr) return {};
  std::string out;
  ManExpandResponseMacros(option->RenderOptions(a, b, c), out, static_cast<CManConfig*>(this), member);
  return out;
}

int CManConfigOptions::WriteOptionFiles(int mode, int kind, CManPrjMember* member) {
  if (!entries_) return 0;
  int result = 0;
  for (ManPos p = entries_->GetHeadPosition(); p != nullptr;) {
    CManToolOptionEntry* e = entries_->GetNext(p);
    if (kind != kManToolAll && e->GetKind() != kind) continue;
    if (mode == kManEntriesConfig && e->GetMember() != nullptr) continue;
    if (mode == kManEntriesMember && e->GetMember() != member) continue;
    if (mode == kManEntriesMembers && e->GetMember() == nullptr) continue;
    std::unique_ptr<CToolOption> option = GetToolOption(e->GetKind(), e->GetMember(), 1);
    if (!option) continue;
    std::string file;
    if (!GetToolFileName(option.get(), e->GetMember(), file, kManFileOption)) {
      // A kind whose tool reads no option file has nothing to write.
      std::string pattern;
      if (option->GetFileName(pattern, kManNameBuffer, kManFileOption, e->GetMember() == nullptr ? 1 : 0)) result = -1;
      continue;
    }
    CToolOption::WriteTextFile(file, RenderOptionText(option.get(), e->GetMember(), 0, 0, 0));
  }
  return result;
}

void CManConfigOptions::DeleteOptionFiles(int kind) {
  for (int k = 0; k < kManToolKindCount; ++k) {
    if (kind != kManToolAll && k != kind) continue;
    std::unique_ptr<CToolOption> option = ManGetCpuSeries().CreateToolOption(k);
    if (!option) continue;
    std::string file;
    if (GetToolFileName(option.get(), nullptr, file, kManFileOption)) ManDeleteFiles(file, 0);
  }
}

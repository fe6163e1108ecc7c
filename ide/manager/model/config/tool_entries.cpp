// A configuration's tool-option entries and the option objects made from
// them: an object is made for each use, loaded from its entry, stored
// back when changed and thrown away; the model never keeps one.
#include "ide/manager/model/config/tool_entries.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iterator>

#include <unistd.h>

#include "ide/manager/model/config/config.h"
#include "ide/manager/model/item/kinds.h"
#include "ide/manager/model/project/project.h"
#include "ide/manager/options/series_options.h"
#include "ide/manager/options/tool_option.h"
#include "ide/manager/series/cpu_series_info.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/mbcs.h"
#include "ide/manager/util/messages.h"
#include "ide/manager/util/paths.h"

namespace {

constexpr uint32_t kManMsgBadToolOptions = 8026;

constexpr const char* kTitles[] = {"Compiler", "Assembler", "Linker", "Librarian", "Converter", "Debug"};
static_assert(std::size(kTitles) == kManToolKindCount);

CManConfigOptions::LinkerChipDefaults g_linker_hooks;

// A member's own options exist for the compiler of a C or C++ source and
// the assembler of an assembler source.
bool member_fits(const CManPrjMember* member, int kind) {
  return (kind == kManToolCompiler && ManIsCSource(member->GetKind())) ||
         (kind == kManToolAssembler && member->GetKind() == kManKindAsm);
}

}  // namespace

const char* ManToolKindTitle(int kind) { return kind >= 0 && kind < kManToolKindCount ? kTitles[kind] : ""; }

CManToolOptionEntry::CManToolOptionEntry(CManItem* config, CManPrjMember* member, int32_t kind,
                                         std::string option_text, std::string additional_text)
    : CManItem(config),
      member_(member),
      kind_(kind),
      option_text_(std::move(option_text)),
      additional_text_(std::move(additional_text)) {}

CManToolOptionEntry::CManToolOptionEntry(const CManToolOptionEntry& other, CManItem* config)
    : CManItem(config),
      member_(other.member_),
      kind_(other.kind_),
      option_text_(other.option_text_),
      additional_text_(other.additional_text_),
      stamp_(ManNowSeconds()) {}

CManConfigOptions::~CManConfigOptions() = default;

void CManConfigOptions::SetLinkerChipDefaults(const LinkerChipDefaults& hooks) { g_linker_hooks = hooks; }

ManPos CManConfigOptions::member_entry(CManPrjMember* member) const {
  return member != nullptr ? member->GetOptionEntry(GetConfigIndex()) : nullptr;
}

int CManConfigOptions::AddDefaultToolOptionEntry(int kind) {
  if (!entries_) return 0;
  entries_->Insert(new CManToolOptionEntry(this, nullptr, kind, {}, {}));
  return 1;
}

int CManConfigOptions::ResetToolOptionDefault(int kind) {
  const CCpuSeriesBase& series = ManGetCpuSeries();
  if (SetToolOptionEntry(nullptr, series.GetDefaultToolOptions(kind), kind, series.GetSecondToolOptions(kind),
                         kManStampNow) == nullptr)
    return 0;
  if (kind == kManToolLinker) ApplyStoredLinkerChipDefaults();
  return 1;
}

int CManConfigOptions::ApplyStoredLinkerChipDefaults() {
  std::unique_ptr<CToolOption> linker = GetToolOption(kManToolLinker, nullptr, 1);
  if (!linker) return 0;
  if (linker_chip_defaults(*linker)) StoreToolOption(linker.get(), nullptr, kManToolLinker);
  return 1;
}

int CManConfigOptions::ResetToolOptionDefaults() {
  for (int kind = 0; kind < kManToolKindCount; ++kind)
    if (!ResetToolOptionDefault(kind)) return 0;
  return 1;
}

bool CManConfigOptions::linker_chip_defaults(CToolOption& linker) {
  if (g_linker_hooks.offers_chip_checks == nullptr || g_linker_hooks.apply == nullptr ||
      !g_linker_hooks.offers_chip_checks(linker))
    return false;
  LoadWorkingChipInfo({});
  g_linker_hooks.apply(*this, linker);
  return true;
}

ManPos CManConfigOptions::SetToolOptionEntry(CManPrjMember* member, std::string option_text, int kind,
                                             std::string additional_text, int64_t stamp) {
  if (!entries_) entries_ = std::make_unique<CManToolOptionEntryList>();
  ManPos pos = nullptr;
  CManToolOptionEntry* entry = nullptr;
  if (member != nullptr) {
    pos = member_entry(member);
    entry = CManToolOptionEntryList::GetAt(pos);
  } else {
    entry = FindToolOptionEntryExact(nullptr, kind, &pos);
  }
  if (entry != nullptr) {
    entry->SetOptionText(std::move(option_text));
    entry->SetAdditionalText(std::move(additional_text));
  } else {
    entry = new CManToolOptionEntry(this, member, kind, std::move(option_text), std::move(additional_text));
    pos = entries_->Insert(entry);
    if (member != nullptr) member->SetOptionEntry(GetConfigIndex(), pos);
  }
  if (stamp != kManStampNow) {
    entry->SetStamp(stamp);
  } else {
    entry->SetStamp(ManNowSeconds());
    // Options stamped now while a project is read (defaults put back for
    // an entry that did not load) keep the project to be saved.
    if (CManProject* project = GetProject()) project->SetOptionEntriesChanged(1);
  }
  MarkModified();
  return pos;
}

int CManConfigOptions::SetToolOptionEntryAt(ManPos pos, std::string option_text, std::string additional_text,
                                            int64_t stamp) {
  CManToolOptionEntry* entry = GetToolOptionEntryAt(pos);
  if (entry == nullptr) return 0;
  entry->SetOptionText(std::move(option_text));
  entry->SetAdditionalText(std::move(additional_text));
  entry->SetStamp(stamp != kManStampNow ? stamp : ManNowSeconds());
  MarkModified();
  return 1;
}

CManToolOptionEntry* CManConfigOptions::FindToolOptionEntry(CManPrjMember* member, int kind) const {
  if (member != nullptr) return CManToolOptionEntryList::GetAt(member_entry(member));
  return FindToolOptionEntryExact(nullptr, kind);
}

CManToolOptionEntry* CManConfigOptions::FindToolOptionEntryExact(CManPrjMember* member, int kind,
                                                                 ManPos* pos) const {
  if (pos != nullptr) *pos = nullptr;
  if (!entries_ || kind < 0 || kind >= kManToolKindCount) return nullptr;
  for (ManPos p = entries_->FirstOfKind(kind); p != nullptr;) {
    const ManPos here = p;
    CManToolOptionEntry* e = entries_->GetNext(p);
    if (e->GetKind() != kind) break;
    if (e->GetMember() == member) {
      if (pos != nullptr) *pos = here;
      return e;
    }
  }
  return nullptr;
}

int CManConfigOptions::GetToolOptionTexts(CManPrjMember* member, int kind, std::string& option_text,
                                          std::string& additional_text) const {
  option_text.clear();
  additional_text.clear();
  const CManToolOptionEntry* e = FindToolOptionEntry(member, kind);
  if (e == nullptr) return 0;
  option_text = e->GetOptionText();
  additional_text = e->GetAdditionalText();
  return 1;
}

int CManConfigOptions::RemoveToolOptionEntry(ManPos pos) {
  CManToolOptionEntry* e = GetToolOptionEntryAt(pos);
  if (e == nullptr || e->GetMember() == nullptr) return 0;
  e->GetMember()->SetOptionEntry(GetConfigIndex(), nullptr);
  entries_->Remove(pos);
  delete e;
  MarkModified();
  return 1;
}

CManToolOptionEntry* CManConfigOptions::GetToolOptionEntryAt(ManPos pos) const {
  return entries_ && pos != nullptr ? CManToolOptionEntryList::GetAt(pos) : nullptr;
}

ManPos CManConfigOptions::GetFirstToolOptionEntryPos(int kind) const {
  return entries_ ? entries_->FirstOfKind(kind) : nullptr;
}

CManToolOptionEntry* CManConfigOptions::GetNextToolOptionEntry(ManPos& pos) const {
  return entries_ && pos != nullptr ? entries_->GetNext(pos) : nullptr;
}

int64_t CManConfigOptions::GetToolOptionStamp(CManPrjMember* member, int kind) const {
  const CManToolOptionEntry* e = member != nullptr ? CManToolOptionEntryList::GetAt(member_entry(member)) : nullptr;
  if (e == nullptr) e = FindToolOptionEntryExact(nullptr, kind);
  return e != nullptr ? e->GetStamp() : kManStampNever;
}

void CManConfigOptions::UpdateOptionTimestamps(int mode, int kind, CManPrjMember* member) {
  if (!entries_) return;
  const int64_t now = ManNowSeconds();
  switch (mode) {
    case kManEntriesAll:
    case kManEntriesMembers: {
      bool any = false;
      for (ManPos p = entries_->GetHeadPosition(); p != nullptr;) {
        CManToolOptionEntry* e = entries_->GetNext(p);
        if (mode == kManEntriesMembers && e->GetMember() == nullptr) continue;
        e->SetStamp(now);
        any = true;
      }
      if (any) MarkModified();
      break;
    }
    case kManEntriesConfig:
      if (CManToolOptionEntry* e = FindToolOptionEntryExact(nullptr, kind)) {
        MarkModified();
        e->SetStamp(now);
      }
      break;
    case kManEntriesMember:
      // A source's own stamp changes what it is compiled with, not the
      // project.
      if (CManToolOptionEntry* e = CManToolOptionEntryList::GetAt(member_entry(member))) e->SetStamp(now);
      break;
    default: break;
  }
}

std::unique_ptr<CToolOption> CManConfigOptions::GetToolOption(int kind, CManPrjMember* member, int load) {
  // A kind the series makes no object of has no options to give.
  std::unique_ptr<CToolOption> option = ManSeriesToolOption(kind);
  if (!option) return nullptr;
  if (!load) return option;
  std::string text, other;
  int project_level = 1;
  bool own = false;
  if (member != nullptr) {
    if (!member_fits(member, kind)) return nullptr;
    own = GetToolOptionTexts(member, kind, text, other) != 0;
    if (own) project_level = 0;
  }
  if (!own && !GetToolOptionTexts(nullptr, kind, text, other)) return nullptr;
  int extra = 0;
  if (kind == kManToolConverter) extra = GetConverterFormat();
  if (kind == kManToolLinker) extra = GetProject() != nullptr ? GetProject()->GetKind() : 0;
  if (option->LoadOptions(text, other, project_level, extra, GetAbiTypeRef())) return option;

  // The entry was empty or damaged: the object's defaults replace it, so
  // that the user gets options the tool reads, and is told.
  if (kind == kManToolLinker && linker_chip_defaults(*option)) text = option->RenderOptions(1, 0, 0);
  CManPrjMember* owner = own ? member : nullptr;
  SetToolOptionEntry(owner, text, kind, other, kManStampNow);
  WriteOptionFiles(owner != nullptr ? kManEntriesMember : kManEntriesConfig, kind, owner);
  ManMessageBox(kManMsgBadToolOptions, {}, GetToolOptionTitle(kind));
  return option;
}

void CManConfigOptions::StoreToolOption(CToolOption* option, CManPrjMember* member, int kind) {
  if (option == nullptr) return;
  if (member != nullptr && !member_fits(member, kind)) return;
  SetToolOptionEntry(member, option->RenderOptions(1, 0, 0), kind, option->GetOtherOptions(), kManStampNow);
  std::string file;
  if (GetToolFileName(option, member, file, kManFileOption)) {
    const std::string text = RenderOptionText(option, member, 0, 0, 0);
    int written;
    while ((written = CToolOption::WriteTextFile(file, text)) == kManAnswerRetry) {
    }
    if (written != 1) {
      // The old file would be taken for the new options by the next make,
      // which writes a file only when it is missing: it must go.
      if (::unlink(file.c_str()) != 0 && errno != ENOENT && errno != EISDIR)
        ManReportFileFault(errno, file);
    }
  }
  MarkModified();
}

void CManConfigOptions::RefreshToolOptionEntries(int mode, int keep_stamp, int kind) {
  if (!entries_) return;
  for (ManPos p = entries_->GetHeadPosition(); p != nullptr;) {
    CManToolOptionEntry* e = entries_->GetNext(p);
    if (mode == kManEntriesConfig && (e->GetMember() != nullptr || e->GetKind() != kind)) continue;
    if (mode == kManEntriesMembers && e->GetMember() == nullptr) continue;
    std::unique_ptr<CToolOption> option = GetToolOption(e->GetKind(), e->GetMember(), 1);
    if (!option) continue;
    SetToolOptionEntry(e->GetMember(), option->RenderOptions(1, 0, 0), e->GetKind(), option->GetOtherOptions(),
                       keep_stamp ? kManStampNow : e->GetStamp());
    if (mode == kManEntriesConfig) break;
  }
}

std::string CManConfigOptions::GetToolOptionTitle(int kind) const {
  const CManProject* p = GetProject();
  std::string title = "\n";
  title += ManToolKindTitle(kind);
  title += " - \"";
  title += p != nullptr ? p->GetName() : std::string();
  title += '"';
  const std::string shown = GetName(1);
  if (!shown.empty()) title += "[" + shown + "]";
  return title;
}

int CManConfigOptions::MoveIncludePath(std::string_view from, std::string_view to) {
  int moved = 0;
  for (int kind : {kManToolCompiler, kManToolAssembler}) {
    std::unique_ptr<CToolOption> option = GetToolOption(kind, nullptr, 1);
    if (!option || option->GetIncludeCount() <= 0) continue;
    std::vector<std::string> folders;
    bool changed = false, have_to = false;
    for (int i = 0; i < option->GetIncludeCount(); ++i) {
      std::string folder = option->GetInclude(i);
      std::string bare = folder;
      ManRemoveTrailingBackslash(bare);
      bool match = false;
      // from lists its spellings of one folder, tab between them.
      for (size_t start = 0; start <= from.size();) {
        const size_t tab = from.find('\t', start);
        std::string alternative(from.substr(start, tab == std::string_view::npos ? tab : tab - start));
        ManRemoveTrailingBackslash(alternative);
        if (!alternative.empty() && alternative == bare) match = true;
        if (tab == std::string_view::npos) break;
        start = tab + 1;
      }
      if (match) {
        folder = std::string(to);
        changed = true;
      }
      if (folder == to) {
        if (have_to) {
          changed = true;
          continue;
        }
        have_to = true;
      }
      folders.push_back(std::move(folder));
    }
    if (!changed) continue;
    option->SetIncludeList(folders);
    StoreToolOption(option.get(), nullptr, kind);
    moved = 1;
  }
  return moved;
}

void CManConfigOptions::copy_entries_from(const CManConfigOptions& source) {
  entries_ = std::make_unique<CManToolOptionEntryList>();
  if (!source.entries_) return;
  for (ManPos p = source.entries_->GetHeadPosition(); p != nullptr;) {
    const CManToolOptionEntry* e = source.entries_->GetNext(p);
    // The configuration's own entries come first in every run, so the
    // copies keep the runs in their order.
    CManToolOptionEntry* copy = new CManToolOptionEntry(*e, this);
    const ManPos pos = e->GetMember() == nullptr ? entries_->Insert(copy) : entries_->AddTail(copy);
    if (e->GetMember() != nullptr) e->GetMember()->SetOptionEntry(GetConfigIndex(), pos);
  }
}

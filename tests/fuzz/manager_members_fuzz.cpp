// Fuzz target of the project manager's member store (libFuzzer): each
// line of the input is one operation on a project, its first byte picking
// the operation and the kind, the rest a path or a name: insert, rename,
// move to a folder, find, remove, and an entry made from the text and
// resolved every way. After each operation every member must be found by
// its own path and the kind walks must count what the store counts.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ide/manager/model/project/project.h"

namespace {

void check(CManProject& p) {
  int walked = 0;
  for (int kind = 0; kind < kManKindCount; ++kind) {
    if (!ManKindHasRun(kind)) continue;
    int n = 0;
    for (ManPos pos = p.GetFirstMemberOfKind(kind); pos != nullptr;) {
      CManPrjMember* m = p.GetNextMemberOfKind(pos, kind);
      if (m == nullptr) break;
      if (m->GetKind() != kind) std::abort();
      ++n;
    }
    if (n != p.GetMemberCount(kind)) std::abort();
    walked += n;
  }
  if (walked != p.GetMemberCount(kManKindAll)) std::abort();
  for (ManPos pos = p.GetMemberListHead(); pos != nullptr;) {
    CManPrjMember* m = p.GetNextNamedMember(pos);
    if (m != nullptr && m->GetKind() != kManKindFolder && p.FindMember(m->GetFullPath(), 0) == nullptr) std::abort();
  }
}

CManPrjMember* nth(CManProject& p, size_t n) {
  CManPrjMember* last = nullptr;
  size_t i = 0;
  for (ManPos pos = p.GetMemberListHead(); pos != nullptr; ++i) {
    last = p.GetNextNamedMember(pos);
    if (i == n) break;
  }
  return last;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CManProject project(nullptr, "/fuzz/project/p.prj");
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  size_t start = 0;
  for (int lines = 0; start < input.size() && lines < 256; ++lines) {
    size_t end = input.find('\n', start);
    if (end == std::string_view::npos) end = input.size();
    const std::string_view line = input.substr(start, end - start);
    start = end + 1;
    if (line.empty()) continue;
    const unsigned op = static_cast<unsigned char>(line[0]);
    const std::string text(line.substr(1));
    const int kind = static_cast<int>(op >> 3) % (kManKindCount + 2) - 1;
    switch (op & 7) {
      case 0:
      case 1: {
        ManFileEntryPair entry(text, project.GetFolder(), op & 1, &project);
        project.InsertMember(entry, kind, 1, op & 1);
        break;
      }
      case 2: project.RenameMember(nth(project, op >> 3), text, 0); break;
      case 3: {
        ManFileEntry folder(text, project.GetFolder(), 0, nullptr);
        project.MoveMemberFolder(nth(project, op >> 3), &folder, 0);
        break;
      }
      case 4: project.FindMember(text, op >> 7); break;
      case 5: project.RemoveMember(nth(project, op >> 3)); break;
      default: {
        ManFileEntryPair entry(text, (op & 8) != 0 ? "" : "/fuzz/base/", (op >> 4) & 1, &project);
        entry.GetFullPath();
        entry.GetRelativePath(1);
        entry.GetStoredPath();
        entry.SetBaseFolder(text);
        entry.GetFullFolder();
        CManProjectBase::HashMemberName(text);
        break;
      }
    }
    check(project);
  }
  return 0;
}

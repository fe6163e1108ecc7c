/*
 * Turns project node kinds into class values, finds working copies in maps, and passes messages
 * and debugger queries on to the manager's own functions. Select stores a new selection and then
 * calls LoadPages, and PageRecord gives access to the record behind a page. The lookups hand out
 * plain pointers into storage that the maps or the work object own, with null for a miss.
 */
#include "ide/manager/settings/work/prjset_work.h"

#include "ide/manager/model/project/project.h"
#include "ide/manager/shell/forward/forwarders.h"
#include "ide/manager/util/messages.h"

// An empty name and the name "(null)" give the same key. The Find methods below look up the key
// exactly as passed, without this mapping.
std::string ManPrjSetConfigKey(std::string_view name) { return name.empty() ? "(null)" : std::string(name); }

uint32_t ManPrjSetClassOfKind(int kind) {
  switch (kind) {
    case 10: return kPrjSetClassProject;
    case 17: return kPrjSetClassFolder;
    case 1: return kPrjSetClassC;
    case 14: return kPrjSetClassCpp;
    case 2: return kPrjSetClassAsm;
    case 3: return kPrjSetClassObject;
    case 5: return kPrjSetClassLibrary;
    case 4: return kPrjSetClassRelocatable;
    case 8: return kPrjSetClassConfigSource;
    default: return 0;
  }
}

ManPrjSetConfigEntry* ManPrjSetProjectCopy::Find(std::string_view key) const {
  auto it = entries.find(std::string(key));
  return it == entries.end() ? nullptr : it->second.get();
}

ManPrjSetMemberEntry* ManPrjSetMemberCopy::Find(std::string_view key) const {
  auto it = entries.find(std::string(key));
  return it == entries.end() ? nullptr : it->second.get();
}

int ManPrjSetHost::Message(uint32_t id, std::string_view tail) { return ManMessageBox(id, {}, tail); }
int ManPrjSetHost::PathMessage(uint32_t id, std::string_view path) {
  return ManMessageBox(id, {}, std::string("\n").append(path));
}
std::string ManPrjSetHost::DebuggerDllType() {
  // The pointer returned may lead into this local buffer, so the text is copied into a string
  // before the buffer goes away.
  char buffer[256] = {};
  const char* type = ManDebGetDebuggerDLLType(buffer);
  return type != nullptr ? std::string(type) : std::string();
}
bool ManPrjSetHost::IsDebugging() { return ManDebCheckDebug() != 0; }

ManPrjSetWork::ManPrjSetWork(ManPrjSetHost* host) : host_(host) {}
// Called from a destructor, this runs this class's own Release, even if a derived class has
// another.
ManPrjSetWork::~ManPrjSetWork() { Release(); }
ManPrjSetHost* ManPrjSetWork::host() { return host_ != nullptr ? host_ : &default_host_; }

int ManPrjSetWork::Build(CManWorkspace*) { return 1; }
// The members are set before LoadPages runs, because it is passed only the mask.
void ManPrjSetWork::Select(std::vector<ManPrjSetLeaf> leaves, uint32_t mask, std::vector<std::string> configs) {
  leaves_ = std::move(leaves);
  mask_ = mask;
  configs_ = std::move(configs);
  LoadPages(mask_);
}
void ManPrjSetWork::LoadPages(uint32_t) {}
void ManPrjSetWork::ApplyPageChanges(int) {}
// The caller must cast the result to the record type of that same page.
void* ManPrjSetWork::PageRecord(int page) {
  switch (page) {
    case kPrjSetPageGeneral: return &records_.gen;
    case kPrjSetPageMcu: return &records_.mcu;
    case kPrjSetPageCompiler: return &records_.cpl;
    case kPrjSetPageAssembler: return &records_.asm_;
    case kPrjSetPageLinker: return &records_.lnk;
    case kPrjSetPageLibrarian: return &records_.lib;
    case kPrjSetPageConverter: return &records_.cnv;
    case kPrjSetPageDebug: return &records_.dbg;
    default: return nullptr;
  }
}
int ManPrjSetWork::OnChord(char) { return 0; }
int ManPrjSetWork::Commit() { return kPrjSetCommitDone; }
void ManPrjSetWork::Release() { released_ = true; }
ManPrjSetProjectCopy* ManPrjSetWork::FindProject(const CManProject* project) const {
  auto it = project_map_.find(project);
  return it == project_map_.end() ? nullptr : it->second.get();
}
ManPrjSetMemberCopy* ManPrjSetWork::FindMember(const CManPrjMember* member) const {
  auto it = member_map_.find(member);
  return it == member_map_.end() ? nullptr : it->second.get();
}

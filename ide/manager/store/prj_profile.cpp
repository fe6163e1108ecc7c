#include "ide/manager/store/prj_profile.h"

namespace {

CProfileFunc& profile() {
  static CProfileFunc holder;
  return holder;
}

constexpr int64_t kNumberBuffer = 2048;

int64_t get_string(CPrjFile* store, std::string_view section, const char* key, std::string_view def,
                   std::string& out, int64_t size) {
  out.clear();
  CSectionKey* s = store != nullptr ? store->FindSection(section) : nullptr;
  int64_t n = s != nullptr ? s->GetValue(key, out, size) : size - 2;
  if (s == nullptr || n == size - 2 || n == size - 1) {
    out.assign(def);
    n = static_cast<int64_t>(out.size());
  }
  return n;
}

int32_t get_int(CPrjFile* store, std::string_view section, const char* key, int32_t def) {
  if (store == nullptr) return def;
  std::string value;
  size_t at = 0;
  for (CSectionKey* s = store->FindSection(section, 0, &at); s != nullptr; s = store->FindSection(section, at + 1, &at))
    if (s->GetValue(key, value, kNumberBuffer) != kNumberBuffer - 2) return ManProfileTextToInt(value);
  return def;
}

int64_t get_section(CPrjFile* store, std::string_view section, std::string& out, int64_t size) {
  out.clear();
  if (store == nullptr) return size - 2;
  size_t at = 0;
  for (CSectionKey* s = store->FindSection(section, 0, &at); s != nullptr;
       s = store->FindSection(section, at + 1, &at)) {
    const int64_t n = s->GetAllValues(out, size);
    if (n != size - 2) return n;
  }
  return size - 2;
}

}  // namespace

int ManProfileOpen(const std::string& file) {
  profile().Replace(std::make_unique<CPrjFile>(file));
  return profile().Current()->Load(file);
}

void ManProfileNew(const std::string& file) { profile().Replace(std::make_unique<CPrjFile>(file)); }
void ManProfileClose() { profile().Replace(nullptr); }
CPrjFile* ManProfileCurrent() { return profile().Current(); }

int ManProfileSave(const std::string& file) {
  return profile().Current() != nullptr ? profile().Current()->Save(file) : 0;
}

std::string ManProfileGetPath() { return profile().Current() != nullptr ? profile().Current()->GetPath() : ""; }

int ManProfileWriteString(std::string_view section, const char* key, const char* value) {
  if (profile().Current() == nullptr) return 0;
  profile().Current()->FindOrAddSection(section)->SetValue(key, value);
  return 1;
}

int ManProfileAddString(std::string_view section, const char* key, const char* value) {
  return ManPrjFileAddString(profile().Current(), section, key, value);
}

int64_t ManProfileGetString(std::string_view section, const char* key, std::string_view def, std::string& out,
                            int64_t size) {
  return get_string(profile().Current(), section, key, def, out, size);
}

int32_t ManProfileGetInt(std::string_view section, const char* key, int32_t def) {
  return get_int(profile().Current(), section, key, def);
}

int64_t ManProfileGetSection(std::string_view section, std::string& out, int64_t size) {
  return get_section(profile().Current(), section, out, size);
}

void ManProfileDeleteSection(std::string_view section) {
  if (profile().Current() != nullptr) profile().Current()->DeleteSection(section);
}

void ManProfileDeleteSectionsWithPrefix(std::string_view prefix) {
  if (profile().Current() != nullptr) profile().Current()->DeleteSectionsWithPrefix(prefix);
}

CPrjFile* ManPrjFileOpen(const std::string& file, int read) {
  auto* store = new CPrjFile(file);
  if (read != 0) store->Load(file);
  return store;
}

int ManPrjFileAddString(CPrjFile* store, std::string_view section, const char* key, const char* value) {
  if (store == nullptr) return 0;
  store->FindOrAddSection(section)->AddValue(key, value);
  return 1;
}

int64_t ManPrjFileGetString(CPrjFile* store, std::string_view section, const char* key, std::string_view def,
                            std::string& out, int64_t size) {
  return get_string(store, section, key, def, out, size);
}

int32_t ManPrjFileGetInt(CPrjFile* store, std::string_view section, const char* key, int32_t def) {
  return get_int(store, section, key, def);
}

int64_t ManPrjFileGetSection(CPrjFile* store, std::string_view section, std::string& out, int64_t size) {
  return get_section(store, section, out, size);
}

void ManPrjFileDeleteSection(CPrjFile* store, std::string_view section) {
  if (store != nullptr) store->DeleteSection(section);
}

void ManPrjFileDeleteSectionsWithPrefix(CPrjFile* store, std::string_view prefix) {
  if (store != nullptr) store->DeleteSectionsWithPrefix(prefix);
}

int ManPrjFileSave(CPrjFile* store) { return store != nullptr ? store->Save(store->GetPath()) : 0; }
void ManPrjFileClose(CPrjFile* store) { delete store; }

int64_t ManPrjFileGetSectionSize(const CPrjFile* store, std::string_view section) {
  const CSectionKey* s = store != nullptr ? store->FindSection(section) : nullptr;
  return s != nullptr ? static_cast<int64_t>(s->Entries().size()) : 0;
}

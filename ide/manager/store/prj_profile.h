// The two ways the file formats reach the INI store: functions on the
// module's one current store (the project file's) and functions on a
// store the caller holds (the workspace file's). Text reads take the
// buffer size the formats were written against: a value that does not fit
// it, or that is one or two bytes shorter, reads as the default.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ide/manager/store/prj_file.h"

int ManProfileOpen(const std::string& file);
void ManProfileNew(const std::string& file);
void ManProfileClose();
int ManProfileSave(const std::string& file);
std::string ManProfileGetPath();
// The current store (none between a close and the next open or new).
CPrjFile* ManProfileCurrent();
int ManProfileWriteString(std::string_view section, const char* key, const char* value);
int ManProfileAddString(std::string_view section, const char* key, const char* value);
int64_t ManProfileGetString(std::string_view section, const char* key, std::string_view def, std::string& out,
                            int64_t size);
int32_t ManProfileGetInt(std::string_view section, const char* key, int32_t def);
int64_t ManProfileGetSection(std::string_view section, std::string& out, int64_t size);
void ManProfileDeleteSection(std::string_view section);
void ManProfileDeleteSectionsWithPrefix(std::string_view prefix);

// How many entries the first section of the name holds (0 for none): the
// bound of a count read from a file, which may promise more entries than
// it holds.
int64_t ManPrjFileGetSectionSize(const CPrjFile* store, std::string_view section);
// The count a section's entries can describe: at most size + slack.
inline int32_t ManBoundCount(int32_t count, int64_t size, int64_t slack = 16) {
  return count > size + slack ? static_cast<int32_t>(size + slack) : count;
}

CPrjFile* ManPrjFileOpen(const std::string& file, int read);
int ManPrjFileAddString(CPrjFile* store, std::string_view section, const char* key, const char* value);
int64_t ManPrjFileGetString(CPrjFile* store, std::string_view section, const char* key, std::string_view def,
                            std::string& out, int64_t size);
int32_t ManPrjFileGetInt(CPrjFile* store, std::string_view section, const char* key, int32_t def);
int64_t ManPrjFileGetSection(CPrjFile* store, std::string_view section, std::string& out, int64_t size);
void ManPrjFileDeleteSection(CPrjFile* store, std::string_view section);
void ManPrjFileDeleteSectionsWithPrefix(CPrjFile* store, std::string_view prefix);
int ManPrjFileSave(CPrjFile* store);
void ManPrjFileClose(CPrjFile* store);

// The sections of the project file, each read from or written into the
// current store: the readers and writers the project-file layer runs in
// its order. Per-configuration ones take the suffix flag: set, the
// section word is followed by "-" and the configuration's name.
#pragma once

#include <charconv>
#include <string>
#include <string_view>
#include <memory>
#include <vector>

class CManConfig;
class CManProject;
class ManToolEntry;

// The buffer a checked text read is made into.
inline constexpr int64_t kManCheckedReadSize = 10001;
inline constexpr const char* kManNoSet = "NOSET";

// "NOSET" or a missing key read as missing: 0 and out empty (with report,
// 8064 and the file, section and key); else 1 and the value.
int ManPrjReadChecked(std::string_view section, const char* key, std::string& out, const std::string& path,
                      int report);
// 8064 with "%s [%s]-[%s]" of the three.
void ManPrjReportFormat(const std::string& path, std::string_view section, std::string_view key);
// "CPUTYPE" or "CPUTYPE-Debug".
std::string ManPrjSectionName(std::string_view word, const CManConfig* config, int suffix);

// The kind letters of member lines ("c", "a", ...; " " for a kind
// without one) and back (0 for an unknown letter, compared with case).
std::string ManMemberKindLetter(int kind);
int ManMemberKindFromLetter(std::string_view letter);
// "%d %s %s": 1 and the parts; 0 after 8064 "MEMBER" for a line without
// its blanks.
int ManParseMemberLine(std::string_view line, int& number, int& kind, std::string& name);
// "%d %s %d %s".
int ManParseConfigMemberLine(std::string_view line, int& count, int& kind, int& flag, std::string& name);
// "- %s".
int ManParseDependencyLine(std::string_view line, int& kind, std::string& path);

int ManPrjWriteMemberSection(CManProject& project, const std::string& path);
int ManPrjReadMemberSection(CManProject& project, const std::string& path);
int ManPrjWriteConfigMemberSection(CManProject& project, const std::string& path, CManConfig* config);
int ManPrjReadConfigMemberSection(CManProject& project, const std::string& path, CManConfig* config);

int ManPrjWriteCpuType(CManProject& project, const std::string& path, CManConfig* config, int suffix);
int ManPrjReadCpuType(CManProject& project, const std::string& path, CManConfig* config, int suffix);
int ManSelectCpuInfoFile(CManConfig* config, std::string& path);
int ManPrjWriteDirInfo(CManProject& project, const std::string& path, CManConfig* config, int suffix);
// key is "CONFIG", "OPT", "OBJ" or "LST".
int ManPrjReadFolder(CManProject& project, const std::string& path, CManConfig* config, int suffix,
                     const char* key);

int ManPrjReadPrjKind(CManProject& project, const std::string& path);
int ManPrjWritePrjInfo(CManProject& project, const std::string& path);
int ManPrjReadPrjInfo(CManProject& project, const std::string& path);
int ManPrjWriteOptionFile(CManProject& project, const std::string& path);
int ManPrjReadOptionFile(CManProject& project, const std::string& path, int mode);
int ManPrjWriteBuildMode(CManProject& project, const std::string& path, CManConfig* config, int suffix);
void ManPrjReadBuildMode(CManProject& project, const std::string& path, CManConfig* config, int suffix);
int ManPrjWriteRunSet(CManProject& project, const std::string& path, CManConfig* config, int suffix);
void ManPrjReadRunSet(CManProject& project, const std::string& path, CManConfig* config, int suffix);
int ManPrjWriteDebState(CManProject& project, const std::string& path, CManConfig* config, int suffix);
void ManPrjReadDebState(CManProject& project, const std::string& path, CManConfig* config, int suffix);

// The twelve customize-build sections, in the order they are written.
inline constexpr const char* kManCustomizeSections[12] = {
    "AsmBefore", "AsmAfter", "CcBefore",  "CcAfter",  "LnkBefore",    "LnkAfter",
    "LibBefore", "LibAfter", "CnvBefore", "CnvAfter", "ConfigBefore", "ConfigAfter"};
int ManPrjWriteCustomizeBuild(CManProject& project, const std::string& path);
int ManPrjReadCustomizeBuild(CManProject& project, const std::string& path);

// The module version a writer puts into DLLVer: "02.3007.00.1".
std::string ManModuleVersionText();

// One command list into, or appended from, its section.
using ManToolList = std::vector<std::unique_ptr<ManToolEntry>>;
int ManWriteCommandList(const std::string& path, std::string_view section, const ManToolList* list);
int ManReadCommandList(CManProject& project, const std::string& path, std::string_view section, ManToolList* list);

// The parts joined into one text (numbers in decimal).
inline void ManCatPart(std::string& out, std::string_view part) { out.append(part); }
inline void ManCatPart(std::string& out, const char* part) { out.append(part); }
inline void ManCatPart(std::string& out, const std::string& part) { out.append(part); }
inline void ManCatPart(std::string& out, long long n) {
  char digits[24];
  out.append(digits, std::to_chars(digits, digits + sizeof digits, n).ptr);
}
inline void ManCatPart(std::string& out, int n) { ManCatPart(out, static_cast<long long>(n)); }
template <class... T>
std::string ManCat(const T&... parts) {
  std::string out;
  (ManCatPart(out, parts), ...);
  return out;
}

// The member section of the single-configuration form: read in place,
// read while converting, written.
int ManPrjReadFlatMemberSection(CManProject& project, const std::string& path, CManConfig* config);
int ManPrjReadOldMemberSection(CManProject& project, const std::string& path, CManConfig* config);
int ManPrjWriteFlatMemberSection(CManProject& project, const std::string& path, CManConfig* config);

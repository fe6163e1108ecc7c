// The application profile the common module reads and writes: the IDE's
// key "Software\Kelvora\Meridax\Meridax513" of the user's registry store,
// its sections as keys below it ("Common", "Common\Output", ...). The
// host keeps its own view of the same store; both merge on flush.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/registry_store.h"

namespace cmn {

inline constexpr const char* kRegistryKey = "Kelvora\\Meridax";
inline constexpr const char* kAppName = "Meridax513";
// The application's key below the user's hive.
std::string application_key();

plat::AppProfile& profile();
// The store behind the profile.
plat::RegistryStore& registry();
// Another store in its place (tests); null goes back to the user's.
void use_registry(std::unique_ptr<plat::RegistryStore> store);

// The profile's section names.
inline constexpr const char* kSectionCommon = "Common";
inline constexpr const char* kSectionOutput = "Common\\Output";
inline constexpr const char* kSectionOutputFont = "Common\\Output\\LOGFONT";
inline constexpr const char* kSectionProject = "Common\\Project";
inline constexpr const char* kSectionTools = "Common\\Tools";
inline constexpr const char* kSectionBackups = "Common\\BackupFiles";

}  // namespace cmn

// The kind numbers every part of the manager uses: the kinds of a
// project's members and tree items (with the pseudo-kinds of walks and
// counts), and the kinds of projects.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

enum ManMemberKind : int {
  kManKindNone = 0,
  kManKindC = 1,
  kManKindAsm = 2,
  kManKindObject = 3,
  kManKindRelocatable = 4,
  kManKindLibrary = 5,
  kManKindOther = 6,
  kManKindUnused = 7,
  kManKindConfigSource = 8,  // the VANTOS kernel configuration source
  kManKindDependency = 9,    // an include file a configuration records
  kManKindTarget = 10,       // a project's name entry, a configuration's load module
  kManKindKernelObject = 11,
  kManKindSources = 12,  // walks: kinds 1, 2, 3, 11, 14
  kManKindAll = 13,      // walks: every member
  kManKindCpp = 14,
  kManKindSetupFile = 15,
  kManKindHeader = 16,
  kManKindFolder = 17,
  kManKindBuildable = 18,  // walks: kinds 1, 2, 3, 4, 5, 8, 11, 14
  kManKindWorkspace = 19,
};
inline constexpr int kManKindCount = 20;

struct ManKindRow {
  int kind;
  const char* letter;  // in the project file; null for a kind never written
  uint32_t label;      // the label of the file properties; 0 for none
  bool listed;         // a member of the project's member list
  bool run;            // the member list keeps a run of the kind
};
inline constexpr ManKindRow kManKinds[kManKindCount] = {
    {kManKindNone, nullptr, 8292, false, false},
    {kManKindC, "c", 8284, true, true},
    {kManKindAsm, "a", 8283, true, true},
    {kManKindObject, "o", 8293, true, true},
    {kManKindRelocatable, "e", 8290, true, true},
    {kManKindLibrary, "l", 8287, true, true},
    {kManKindOther, "*", 8288, true, true},
    {kManKindUnused, nullptr, 0, false, false},
    {kManKindConfigSource, "r", 8289, true, true},
    {kManKindDependency, "-", 8285, false, false},
    {kManKindTarget, "m", 8291, false, false},
    {kManKindKernelObject, "k", 8286, true, true},
    {kManKindSources, nullptr, 0, false, false},
    {kManKindAll, nullptr, 0, false, false},
    {kManKindCpp, "cc", 8575, true, true},
    {kManKindSetupFile, nullptr, 0, false, false},
    {kManKindHeader, "h", 8285, true, true},
    {kManKindFolder, "f", 0, true, true},
    {kManKindBuildable, nullptr, 0, false, false},
    {kManKindWorkspace, nullptr, 8608, false, false},
};
constexpr bool kinds_in_order() {
  for (int i = 0; i < kManKindCount; ++i)
    if (kManKinds[i].kind != i) return false;
  return true;
}
static_assert(kinds_in_order());

constexpr bool ManIsKindNumber(int kind) { return kind >= 0 && kind < kManKindCount; }
// A kind whose member list keeps a run (the kinds a member can have).
constexpr bool ManKindHasRun(int kind) { return ManIsKindNumber(kind) && kManKinds[kind].run; }
// C and C++ sources.
constexpr bool ManIsCSource(int kind) { return kind == kManKindC || kind == kManKindCpp; }
// What the Compile command takes: C, C++ and assembler sources.
constexpr bool ManIsCompileInput(int kind) { return ManIsCSource(kind) || kind == kManKindAsm; }
// The members of pseudo-kind 12, whose base names give object files.
constexpr bool ManIsSourceKind(int kind) {
  return kind == kManKindC || kind == kManKindAsm || kind == kManKindObject || kind == kManKindKernelObject ||
         kind == kManKindCpp;
}
// The members of pseudo-kind 18: the file members, with build data per
// configuration.
constexpr bool ManIsBuildableKind(int kind) {
  return ManIsSourceKind(kind) || kind == kManKindRelocatable || kind == kManKindLibrary ||
         kind == kManKindConfigSource;
}
// The members whose adding or removing changes what the linker gets.
constexpr bool ManIsBuildInputKind(int kind) { return ManIsBuildableKind(kind) && kind != kManKindConfigSource; }
// Whether a member of kind belongs to a walk of walk_kind (a plain kind
// or one of the pseudo-kinds).
constexpr bool ManKindInWalk(int kind, int walk_kind) {
  switch (walk_kind) {
    case kManKindSources: return ManIsSourceKind(kind);
    case kManKindAll: return true;
    case kManKindBuildable: return ManIsBuildableKind(kind);
    default: return kind == walk_kind;
  }
}

// The kind of a file added to a project of the file format, by its
// extension without case: ".h" is an other file in the older format.
int ManGetMemberKindOfFile(std::string_view path, int file_format);

enum ManProjectKind : int {
  kManProjectAbsolute = 1,
  kManProjectRelocatable = 2,
  kManProjectLibrary = 3,
  kManProjectVantos = 4,  // at most one in a workspace
};
// The display text of each project kind.
inline constexpr std::array<uint32_t, 4> kManProjectKindLabels = {8528, 8531, 8529, 8530};

// The project file formats: the older one without folders, the current.
inline constexpr int kManFormatOld = 1, kManFormatCurrent = 2;

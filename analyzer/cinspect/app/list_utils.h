// Path and list utilities of the analyser: extension removal and
// replacement, normalised paths, looking a path up in the project's
// entries or a string list, macros by name, numbered names, sorted
// lists, and the chain of texts the database loader registers.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "analyzer/cinspect/database/project_file.h"

namespace cinspect {

// The path without its extension, looked for in the last component only
// ("a.b/c" stays as it is); unchanged without a dot.
std::string RemoveExtension(std::string_view path);
// The path without its old extension (the text after the whole path's
// last dot), then a dot and ext: "x.c" gives "x.q", "x" and "x." give
// "x.q" and "x..q".
std::string ReplaceExtension(std::string_view path, std::string_view ext);
// Every separator made '/', "/./" made one separator, then absolute
// against the current folder (links are not resolved).
void NormalizePath(std::string& path);

// Paths compare exactly (this file system tells case apart), with '\'
// and '/' the same separator.
bool same_path(std::string_view a, std::string_view b);

// The first entry whose full path is the path; its index into *index
// (-1 when none), which may be null.
using ProjectFiles = std::vector<std::unique_ptr<CProjectFile>>;
CProjectFile* FindProjectFile(const ProjectFiles& list, std::string_view path, int* index);
// The first string equal to the path ('/' and '\' alike): exact asks
// for equal case, else case is ignored.
const std::string* FindPathInList(const std::vector<std::string>& list, std::string_view path, bool exact, int* index);
// The first entry that begins with the name (exact or without case).
const std::string* FindMacroByName(const std::vector<std::string>& list, std::string_view name, bool exact,
                                   int* index);

std::string BuildNumberedString(std::string_view text, long long number);
// Sorted without case; strings that differ only in case keep their order.
void SortStringList(std::vector<std::string>& list);

// The texts the database loader allocates while it loads, freed together
// when the database is.
struct LoadedTextNode {
  LoadedTextNode* next = nullptr;
  char* text = nullptr;  // malloc'ed; the chain owns it
};
// Appends a node made with new (the chain owns it from now on).
LoadedTextNode* RegisterLoadedText(LoadedTextNode* node, char* text);
void FreeRegisteredText(LoadedTextNode* node);
// Frees every node and text from first on; the chain is empty after.
void FreeRegisteredTexts(LoadedTextNode* first);
LoadedTextNode* registered_texts();

}  // namespace cinspect

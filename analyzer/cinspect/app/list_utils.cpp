#include "analyzer/cinspect/app/list_utils.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "analyzer/cinspect/app/paths.h"
#include "platform/kanji.h"
#include "platform/nocase.h"
#include "platform/paths.h"

namespace cinspect {

namespace {

char folded(char c, bool fold_case) {
  if (c == '\\') return '/';
  if (fold_case && c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
  return c;
}

// Byte by byte with '\' as '/', the second byte of a double-byte
// character taken as it is.
bool equal_paths(std::string_view a, std::string_view b, bool fold_case) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size();) {
    const size_t n = plat::name_char_length(a, i);
    if (n == 2) {
      if (a.substr(i, 2) != b.substr(i, 2)) return false;
    } else if (folded(a[i], fold_case) != folded(b[i], fold_case)) {
      return false;
    }
    i += n;
  }
  return true;
}

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

struct Chain {
  LoadedTextNode* head = nullptr;
  LoadedTextNode* tail = nullptr;
};
Chain g_texts;

}  // namespace

std::string RemoveExtension(std::string_view path) {
  const size_t dot = plat::extension_dot(path);
  return dot == std::string_view::npos ? std::string(path) : std::string(path.substr(0, dot));
}

std::string ReplaceExtension(std::string_view path, std::string_view ext) {
  const std::string old_ext = GetFileExtension(path);
  const size_t cut = old_ext.empty() ? 0 : old_ext.size() + 1;
  return std::string(path.substr(0, path.size() - cut)) + "." + std::string(ext);
}

void NormalizePath(std::string& path) {
  std::replace(path.begin(), path.end(), '\\', '/');
  for (size_t at; (at = path.find("/./")) != std::string::npos;) path.erase(at, 2);
  if (!path.empty() && path[0] != '/') {
    char cwd[plat::kPathMax];
    if (::getcwd(cwd, sizeof cwd) != nullptr) path = plat::join(cwd, path);
  }
}

bool same_path(std::string_view a, std::string_view b) { return equal_paths(a, b, false); }

CProjectFile* FindProjectFile(const ProjectFiles& list, std::string_view path, int* index) {
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i] && same_path(list[i]->path(), path)) {
      if (index) *index = static_cast<int>(i);
      return list[i].get();
    }
  }
  if (index) *index = -1;
  return nullptr;
}

const std::string* FindPathInList(const std::vector<std::string>& list, std::string_view path, bool exact, int* index) {
  for (size_t i = 0; i < list.size(); ++i) {
    if (equal_paths(list[i], path, !exact)) {
      if (index) *index = static_cast<int>(i);
      return &list[i];
    }
  }
  if (index) *index = -1;
  return nullptr;
}

const std::string* FindMacroByName(const std::vector<std::string>& list, std::string_view name, bool exact,
                                   int* index) {
  for (size_t i = 0; i < list.size(); ++i) {
    const std::string& e = list[i];
    if (e.size() < name.size()) continue;
    const std::string_view head(e.data(), name.size());
    if (exact ? head == name : plat::equal_nocase(head, name)) {
      if (index) *index = static_cast<int>(i);
      return &e;
    }
  }
  if (index) *index = -1;
  return nullptr;
}

std::string BuildNumberedString(std::string_view text, long long number) {
  return std::string(text) + std::to_string(number);
}

void SortStringList(std::vector<std::string>& list) {
  std::stable_sort(list.begin(), list.end(), [](const std::string& a, const std::string& b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
      const char x = lower(a[i]), y = lower(b[i]);
      if (x != y) return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    }
    return a.size() < b.size();
  });
}

LoadedTextNode* RegisterLoadedText(LoadedTextNode* node, char* text) {
  node->next = nullptr;
  node->text = text;
  if (g_texts.head == nullptr) g_texts.head = node;
  else g_texts.tail->next = node;
  g_texts.tail = node;
  return node;
}

void FreeRegisteredText(LoadedTextNode* node) {
  std::free(node->text);
  node->text = nullptr;
}

void FreeRegisteredTexts(LoadedTextNode* first) {
  if (first == nullptr) return;
  for (LoadedTextNode* n = first->next; n != nullptr;) {
    LoadedTextNode* next = n->next;
    FreeRegisteredText(n);
    delete n;
    n = next;
  }
  FreeRegisteredText(first);
  delete first;
  g_texts = {};
}

LoadedTextNode* registered_texts() { return g_texts.head; }

}  // namespace cinspect

// The user's bookmarks: lines of source files and ranges of memory, each
// with an optional label, an expression naming the place, by which a
// bookmark follows its symbol when the program is rebuilt and loaded
// again. The set-up record keeps one store and saves it in the set-up
// file's "Book Mark" section.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "targets/iface/records.h"

class CDebSetupFile;

struct SourceBookmark {
  std::string text;  // what the bookmark list shows
  std::string file;  // the full file name
  uint32_t line = 0;  // from 1
  std::string label;  // may be empty
  bool operator==(const SourceBookmark&) const = default;
};
// One file's bookmarks in ascending line order; several may share a line.
using SourceBookmarkList = std::vector<SourceBookmark>;

struct MemoryBookmark {
  std::string text;
  deb_addr start{};
  uint32_t end = 0;  // the address word only
  int32_t mark = 0;  // memory mark colour 0 to 6
  std::string label;
};

// How a search goes from a line or an address.
inline constexpr int kBookmarkHere = 0;       // on the line / containing the address
inline constexpr int kBookmarkAfter = 1;      // the first after it
inline constexpr int kBookmarkBefore = -1;    // the last before it
inline constexpr int kBookmarkHereOrAfter = 2;    // memory only
inline constexpr int kBookmarkHereOrBefore = -2;  // memory only

class CDebBookmarks {
 public:
  // ---- Source bookmarks ----
  // Index in the list, or -1: how kBookmarkHere the first on exactly that
  // line, kBookmarkAfter the first on a later line, kBookmarkBefore the
  // last on an earlier line.
  static int FindSourceLine(const SourceBookmarkList& list, uint32_t line, int how);
  static const SourceBookmark* BookmarkAt(const SourceBookmarkList& list, uint32_t line);
  static const SourceBookmark* NextBookmark(const SourceBookmarkList& list, uint32_t line);
  static const SourceBookmark* PreviousBookmark(const SourceBookmarkList& list, uint32_t line);

  // A file's list (names without case), null when it has none.
  const SourceBookmarkList* SourceList(const std::string& file) const;
  SourceBookmarkList& SourceListOrAdd(const std::string& file);

  // Sorted: after the bookmarks of the same line; else appended. The
  // index of the new bookmark.
  int AddSourceBookmark(SourceBookmarkList& list, const std::string& file, const std::string& text, uint32_t line,
                        const std::string& label, bool sorted);
  // With a text the first bookmark of the line with that text and label
  // (null label: an empty one); without, every bookmark of the line.
  // The number removed.
  int RemoveSourceBookmark(SourceBookmarkList& list, uint32_t line, const std::string* text,
                           const std::string* label);
  // As above in the file's list; a file left without bookmarks is dropped.
  int RemoveSourceBookmarkOfFile(const std::string& file, uint32_t line, const std::string* text,
                                 const std::string* label);
  // A bookmark on the line: kept with keep, else the line's removed. None:
  // one added, named by the symbol of "file$line" when there is one.
  void ToggleSourceBookmark(const std::string& file, uint32_t line, bool keep);
  // 1 when the bookmark (found as RemoveSourceBookmark finds it) got the
  // new text.
  int SetSourceBookmarkText(const std::string& file, uint32_t line, const std::string& text,
                            const std::string* label, const std::string& new_text);
  void RemoveFile(const std::string& file);
  void ClearSourceBookmarks();

  bool HasSourceBookmarks() const { return !files_.empty(); }
  int SourceBookmarkCount(const std::string& file) const;
  // The files in the store's order (names as the bookmarks hold them);
  // empty when there is none.
  std::string FirstSourceFile() const;
  std::string LastSourceFile() const;
  std::string NextSourceFile(const std::string& file) const;
  std::string PreviousSourceFile(const std::string& file) const;
  // The bookmark a label names, null when none does.
  const SourceBookmark* SourceByLabel(const std::string& label) const;
  // Every bookmark, file by file in the store's order.
  std::vector<SourceBookmark> AllSource() const;

  // After a new load module is read: each labelled bookmark goes to the
  // file and line its label now names.
  void RelocateSourceBookmarks();

  // ---- Memory bookmarks ----
  // Index, or -1. kBookmarkHere the bookmark containing the address;
  // kBookmarkAfter the first starting after it; kBookmarkHereOrAfter the
  // containing one, else the first after; kBookmarkBefore the last ending
  // before it; kBookmarkHereOrBefore the containing one, else the last
  // starting before it.
  int FindMemory(uint32_t address, int how) const;
  // Every bookmark overlapping the range is removed first; when that
  // removed any and force is 0 the call ends there. A mark of -1 takes the
  // last mark used.
  void AddMemoryBookmark(const deb_addr_range& range, const std::string& text, const std::string& label, int32_t mark,
                         bool force);
  bool RemoveMemoryBookmark(uint32_t address);
  int32_t MarkAt(uint32_t address) const;
  // The first bookmark overlapping [from, to], or null.
  const MemoryBookmark* OverlappingMemory(uint32_t from, uint32_t to) const;
  const MemoryBookmark* MemoryAt(uint32_t address) const;
  const MemoryBookmark* Memory(int n) const;
  // The next (counting the one containing the address with current) and
  // the previous bookmark, null when none.
  const MemoryBookmark* NextMemory(uint32_t address, bool current) const;
  const MemoryBookmark* PreviousMemory(uint32_t address, bool current) const;
  int MemoryCount() const { return static_cast<int>(memory_.size()); }
  void ClearMemoryBookmarks();
  void RelocateMemoryBookmarks();
  static int32_t last_mark();

  // ---- The "Book Mark" section ----
  // Malformed values are skipped; files are kept relative to the project's
  // folder.
  void Read(const CDebSetupFile& f, const std::string& project);
  void Write(CDebSetupFile& f, const std::string& project, bool relative) const;
  static void DeleteAll(CDebSetupFile& f);

 private:
  void index_label(const SourceBookmark& b);
  void unindex_label(const SourceBookmark& b);
  void erase_memory(size_t at);

  // Lower-cased file name to the file's list.
  std::map<std::string, SourceBookmarkList> files_;
  std::unordered_map<std::string, SourceBookmark> source_labels_;
  std::vector<MemoryBookmark> memory_;  // by start, never overlapping
  std::unordered_map<std::string, MemoryBookmark> memory_labels_;
};

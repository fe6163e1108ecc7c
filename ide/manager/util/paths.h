// The manager's path helpers. Paths are accepted with '/' or '\' between
// their parts and built with '/'; an absolute path begins with a
// separator, and a drive or share prefix ("C:", "\\server\share") is plain
// relative text. Every character test steps by whole Shift-JIS pairs.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

// The part flags of ManSplitPathParts. A drive is never found on this
// system; the flag stays so that callers keep their numbers.
inline constexpr int kManPartDrive = 1, kManPartFolder = 2, kManPartName = 4, kManPartExt = 8;
inline constexpr int kManPartsDriveFolder = 3, kManPartsNameExt = 12, kManPartsNoExt = 7, kManPartsNoDrive = 14;

// The parts named by flags joined in the order folder (with its trailing
// separator), name, extension (with its dot). A name beginning with a dot
// and holding no other is a hidden name without an extension.
std::string ManSplitPathParts(std::string_view path, int flags);
// The path without its extension, followed by text.
std::string ManPathWithNewName(std::string_view path, std::string_view text);
// The folder of path, then name, then the extension of path.
std::string ManPathWithNewBaseName(std::string_view path, std::string_view name);

// In place: a separator appended unless the text is empty or ends with one;
// trailing blanks are dropped when a separator stands before them.
void ManEnsureTrailingBackslash(std::string& text);
// In place: one trailing separator removed; the root "/" stays.
void ManRemoveTrailingBackslash(std::string& text);

// 1 the folder exists, 0 it is well formed but missing, -1 malformed (an
// empty component, "." or "..", one beginning or ending with a blank or
// ending with a dot).
int ManCheckDirectoryPath(std::string_view path);
// Makes every missing level: 1 when all exist at the end, 0 after the
// message (8041 for a path that cannot be one, 8042 for a level).
int ManCreateDirectoryPath(std::string_view path);

// 1 for an existing file that is not a folder; message 8057 when report
// and it is missing.
int ManCheckFileExists(std::string_view path, int report);
// 1 when the file may be written: a missing one is made (empty) first,
// then the host's save check must answer 0.
int ManCheckFileWritable(const std::string& path);
// True when the file is read-only: its owner may not write it, or this
// user may not.
bool ManIsReadOnly(const std::string& path);

// Each entry of lists is a list of folders split at any character of
// separators; the first folder holding name as a file wins, and name
// becomes that path (1). 0 when none holds it.
int ManFindFileInFolders(std::string& name, const std::vector<std::string>& lists,
                         std::string_view separators = ";");

// The files (not folders) of the pattern's folder whose names match its
// last part ('*' and '?', letters without case), sorted by name: their
// names, or their paths (the pattern's folder in front). An empty pattern,
// or one longer than the system's path limit, matches nothing.
void ManListFileNames(std::string_view pattern, std::vector<std::string>& names);
void ManListFilePaths(std::string_view pattern, std::vector<std::string>& paths);
// Deletes the files of the pattern. 1, or 0 at the first that access
// forbids deleting (a read-only file among them), reported to the output
// window with 8054 when report; other failures are passed over.
int ManDeleteFiles(std::string_view pattern, int report);

// out = path relative to the folder base where they share the root;
// otherwise path unchanged. Folders compare with case, as the system
// names them.
void ManMakeRelativePath(std::string_view path, std::string& out, std::string_view base);
// 1 and out = the full path of path against the folder base ("." and ".."
// of the folders resolved, "//" one separator); 0 when base is empty or
// not absolute for a relative path.
int ManMakeFullPath(std::string_view path, std::string& out, std::string_view base);

// The non-empty pieces of text between the separator characters.
void ManSplitAtAny(std::string_view text, std::string_view separators, std::vector<std::string>& pieces);
// -1 when text is empty or a name (a letter or "_", then letters, digits
// and "_"); else the offset of the first byte that is not.
int ManCheckIdentifier(std::string_view text);

// 1 with the size and the last-write time as "%H:%M:%S %A, %B %d, %Y";
// 0, size 0 and an empty text when the file cannot be opened for reading.
int ManGetFileSizeAndTime(const std::string& path, int64_t& size, std::string& time);
// 1 with the modification time as "%c" and the attribute letters: "R"
// read-only, "H" a name beginning with a dot, "D" a folder; else 0.
int ManGetFileTimeAndAttributes(const std::string& path, std::string& time, std::string& attributes);
// Appends text to the file, making it when missing; 0 after the file
// error message (OK and Cancel).
int ManAppendTextToFile(const std::string& path, std::string_view text);

// The value of an environment variable as the manager's tools get it:
// the manager's own variables first, then the process environment.
// LUMLANG unset is "SJIS" when the IDE runs in Japanese, else "ASCII".
// 1 when the variable has a value (the default of LUMLANG counts), else
// 0 and an empty out.
int ManGetEnvironmentVariable(std::string_view name, std::string& out);
std::string ManGetEnvironmentValue(std::string_view name);
// 1 when program is a file as given or, a bare name, a file in a folder of
// the PATH the manager's tools get (split at ":").
int ManFindToolProgram(const std::string& program);

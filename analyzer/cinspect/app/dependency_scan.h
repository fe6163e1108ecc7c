// The dependency scan: the analyser driver once per C source in its
// dependency mode, which writes the files the source includes into
// OUTPUT/NAME.dea; the source's path is then put in front of that list.
// The first failure ends the scan (the sources after it are not
// scanned). Also the reading of those files into the records of the
// sources and what they include.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "analyzer/cinspect/bars/message_bar.h"

namespace cinspect {

class CProjectFile;

struct DependencyScanSetup {
  std::string toolRoot;
  int family = 1;  // 0 742, 1 513, 2 318, 3 ANSI
  std::string outputFolder;
  std::vector<std::string> includeSwitches, macroSwitches;
  bool bSwitch = false;
  std::string optionText;
  bool echo = false;
  std::string scanningText;  // 3581, "%s" the source's name
  std::string failedText;    // 3583
  std::vector<std::string> environment;  // empty: this process's
};

std::string DependencyFilePath(std::string_view outputFolder, std::string_view sourcePath);
std::vector<std::string> DependencyScanCommand(const DependencyScanSetup& s, const std::string& source);
// The source's path as the first line, written as a new file beside it
// and renamed over it; false (the file as it was) when that fails.
bool PutSourceInFront(const std::string& dependencyFile, const std::string& source);

class CInspectApp;
// The open project's scan: its family's switches, output folder and tools.
DependencyScanSetup MakeDependencyScanSetup(const CInspectApp& app);

class CDependencyScanRunner {
 public:
  using Lines = std::function<void(const std::vector<MessageLine>&)>;
  CDependencyScanRunner(DependencyScanSetup setup, std::vector<const CProjectFile*> files, Lines lines);
  // 1 when every C source was scanned (or there is none), else 0.
  int Run();
  bool scanFailed() const { return failed_; }

 private:
  bool scanOne(const CProjectFile& f);

  DependencyScanSetup setup_;
  std::vector<const CProjectFile*> files_;
  Lines lines_;
  bool failed_ = false;
};

// One source's record: its path and the files it includes, in order.
struct DependencyRecord {
  std::string source;
  std::vector<std::string> included;
};
// The heading of a record in the message bar: the formatted text without
// its last character, padded with '-' to 78.
std::string DependencyHeading(std::string_view formatted);
// Reads one dependency file; false when it cannot be opened.
bool ReadDependencyFile(const std::string& path, DependencyRecord& record, std::string* shown);

}  // namespace cinspect

// Whether the manager's read takes a file as a project at all, judged
// before anything is made of it: for a program that takes in an IDE
// project (the checker) and must refuse what the IDE would refuse, with
// the manager's own message, before it writes anything.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct ManProjectRefusal {
  uint32_t message = 0;  // the manager's message id
  std::string detail;    // its detail, as the manager shows it after the text
};

// nullopt when the file reads as a project: a regular file of sensible size
// (else 8057 for none there, 8051 for one that cannot be read), with no
// load-module tool of the old form (RUNSET Tool), the project's CPU series
// (CPUTYPE CpuSerise), its kind (PRJKIND mode) and, in the form of several
// configurations, each configuration its count names and the active one
// (else 8064, the project file's format, with the file, the section and
// the key).
std::optional<ManProjectRefusal> ManCheckProjectFile(const std::string& path);

// The refusal as the manager's box words it: the message's code and text,
// then its detail.
std::string ManProjectRefusalText(const ManProjectRefusal& refusal, bool japanese);

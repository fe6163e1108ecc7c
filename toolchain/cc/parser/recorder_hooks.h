// Where a program that records what a unit declares, references and calls
// (the source analyzer's front end) is called by the front end. The
// compiler sets none; each call site asks first.
#pragma once

namespace cc {

struct FrontRun;
struct TreeNode;

class Recorder {
 public:
  virtual ~Recorder() = default;
  // The basic types are made, before the source is read.
  virtual void unit_start(FrontRun&) {}
  // A function body without errors, before the analysis walk inserts its
  // calls: the body as it was parsed.
  virtual void function_body(FrontRun&, TreeNode* /*first*/) {}
  // The unit parsed without errors and its procedures post-processed.
  virtual void unit_parsed(FrontRun&) {}
};

}  // namespace cc

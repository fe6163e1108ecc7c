// Where a program that records what a unit declares, references and calls
// (the source analyser's front end) is called by the front end. The
// compiler sets none; each call site asks first.
#pragma once

namespace cc {

struct FrontRun;
struct SymbolRec;
struct TreeNode;

class Recorder {
 public:
  virtual ~Recorder() = default;
  // The basic types are made, before the source is read.
  virtual void unit_start(FrontRun&) {}
  // An object or function declarator accepted by its storage class, before
  // it is entered into its scope.
  virtual void declaration(FrontRun&, SymbolRec*) {}
  // An object declared with its size settled and its variable made.
  virtual void object_allocated(FrontRun&, SymbolRec*) {}
  // A function declaration entered (the surviving symbol).
  virtual void function_declared(FrontRun&, SymbolRec*) {}
  // A function definition's parameters complete, its body beginning.
  virtual void function_begin(FrontRun&, SymbolRec*) {}
  // A function body without errors, before the analysis walk inserts its
  // calls: the body as it was parsed.
  virtual void function_body(FrontRun&, TreeNode* /*first*/) {}
  // A new struct, union or enum tag.
  virtual void tag_declared(FrontRun&, SymbolRec*) {}
  virtual void typedef_declared(FrontRun&, SymbolRec*) {}
  // An enum's list complete: its tag and its enumerators in order
  // (chained through member_next).
  virtual void enumerators_declared(FrontRun&, SymbolRec* /*tag*/, SymbolRec* /*first*/) {}
  // An extern object the unit never defined, at its end.
  virtual void extern_undefined(FrontRun&, SymbolRec*) {}
  // An initializer's address constant naming an object or function.
  virtual void address_used(FrontRun&, const SymbolRec*) {}
  // A static object's initializer settled.
  virtual void initialized(FrontRun&, SymbolRec*) {}
  // An asm statement outside every function body.
  virtual void file_asm(FrontRun&) {}
  // An identifier expression naming an enumerator.
  virtual void enumerator_used(FrontRun&, SymbolRec*) {}
  // The unit parsed without errors and its procedures post-processed.
  virtual void unit_parsed(FrontRun&) {}
};

}  // namespace cc

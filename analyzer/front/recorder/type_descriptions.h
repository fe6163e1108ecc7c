// The package text's numbered type descriptions: a type other than a
// basic one gets an id from 35 when first described and is named by it
// afterwards; pointers to one base at one depth share their id.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace cc {
struct FrontRun;
struct TypeRec;
struct TreeNode;
}

namespace ana {

class TypeDescriber {
 public:
  void describe(const cc::FrontRun& run, const cc::TypeRec* type, std::string& out);
  // Each entry's type ("." for an ellipsis), separated by ",", then ";".
  void parameters(const cc::FrontRun& run, const cc::TreeNode* list, std::string& out);

 private:
  void structure(const cc::FrontRun& run, const cc::TypeRec* type, int id, std::string& out);
  int take_id() { return next_++; }

  int next_ = 35;
  std::unordered_map<const void*, int> ids_;    // by the record described
  std::unordered_map<uint64_t, int> pointers_;  // (base identity, depth)
};

// The package file reference of an entry: "*" and the name's id, with
// "=" and its absolute path the first time. Ids count from 1.
class PackageFiles {
 public:
  void reference(std::string_view name, std::string_view cwd, std::string& out);

 private:
  std::unordered_map<std::string, int> ids_;
};

}  // namespace ana

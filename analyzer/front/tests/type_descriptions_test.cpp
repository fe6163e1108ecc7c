/*
 * Builds small type graphs by hand and compares, character for character, the text that the
 * describer, its parameter-list writer and the file-reference writer append to a string. The
 * builder owns the records and hands out raw pointers, so it has to outlive the calls that
 * describe them. The describer and the file list carry their numbering from one call to the next,
 * which makes the expected texts depend on the order of the calls.
 */
#include "analyzer/front/recorder/type_descriptions.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "toolchain/cc/common/ir/ir_kinds.h"
#include "toolchain/cc/parser/expressions/conversions.h"
#include "toolchain/cc/parser/front_run.h"

namespace ana {
namespace {

using cc::TypeRec;

// Type records made by hand, as the front end lays them out.
class Types {
 public:
  TypeRec* basic(unsigned kind, uint8_t tclass = cc::kTcIntegral) { return make(kind, tclass, nullptr); }
  TypeRec* pointer(TypeRec* base) { return make(cc::kTyPointer, cc::kTcPointer, base); }
  // The count is stored as given, not as the last index: 10 elements are described with the bounds
  // 0 and 9.
  TypeRec* array(TypeRec* element, uint32_t count) {
    TypeRec* t = make(cc::kTyArray, cc::kTcAggregate, element);
    t->upper = number(count);
    return t;
  }
  // The result type goes in base and the parameter list in upper, the field that holds the count
  // for an array and the tag for a structure.
  TypeRec* function(TypeRec* result, cc::TreeNode* parameters) {
    TypeRec* t = make(cc::kTyFunction, cc::kTcAggregate, result);
    t->upper = parameters;
    return t;
  }
  // A list is built from its end, because next must already exist: parameter(in, ellipsis()) is an
  // int followed by the ellipsis.
  cc::TreeNode* parameter(TypeRec* type, cc::TreeNode* next = nullptr) {
    cc::TreeNode* n = node(cc::kNodeParameter);
    n->type = type;
    n->next = next;
    return n;
  }
  cc::TreeNode* ellipsis() { return node(cc::kNodeEllipsis); }
  // Offset and size are bytes here but bits in the description: offset 2 and size 1 come out as
  // 16,8.
  cc::SymbolRec* member(const char* name, TypeRec* type, uint32_t offset, uint32_t size) {
    cc::SymbolRec* m = symbol(name);
    m->type = type;
    m->offset = number(offset);
    m->size = number(size);
    return m;
  }
  // The members are chained in vector order through their own member_next, so a member record can
  // belong to one structure only. A null tag_name gives a tag without an identifier.
  TypeRec* structure(const char* tag_name, std::vector<cc::SymbolRec*> members, uint32_t size) {
    cc::SymbolRec* tag = symbol(tag_name);
    tag->size = number(size);
    for (size_t i = 0; i < members.size(); ++i) {
      if (i == 0) tag->first_member = members[0];
      else members[i - 1]->member_next = members[i];
    }
    TypeRec* t = make(cc::kTyStruct, cc::kTcAggregate, nullptr);
    t->upper = tag;
    return t;
  }

 private:
  // Each record has its own allocation, so the returned pointer stays valid when the vector grows.
  TypeRec* make(unsigned kind, uint8_t tclass, TypeRec* base) {
    auto& t = types_.emplace_back(std::make_unique<TypeRec>());
    t->kind = static_cast<uint8_t>(kind);
    t->tclass = tclass;
    t->base = base;
    return t.get();
  }
  cc::CntRec* number(uint32_t v) {
    auto& c = numbers_.emplace_back(std::make_unique<cc::CntRec>());
    c->h.kind = cc::kKindCnt;
    c->w[0] = v;
    return c.get();
  }
  cc::TreeNode* node(uint8_t kind) {
    auto& n = nodes_.emplace_back(std::make_unique<cc::TreeNode>());
    n->rec_tag = cc::kTagTree;
    n->node_kind = kind;
    return n.get();
  }
  cc::SymbolRec* symbol(const char* name) {
    auto& s = symbols_.emplace_back(std::make_unique<cc::SymbolRec>());
    if (name) {
      // Header and characters share one buffer. For "point" the length is 5 and six bytes are
      // copied, the NUL included. When names_ grows, the inner vectors move but their heap bytes
      // do not, so ident->name still holds.
      auto& bytes = names_.emplace_back(sizeof(cc::IdentName) + std::strlen(name) + 1);
      auto* n = reinterpret_cast<cc::IdentName*>(bytes.data());
      n->length = static_cast<uint32_t>(std::strlen(name));
      std::memcpy(n->text(), name, n->length + 1);
      auto& ident = idents_.emplace_back(std::make_unique<cc::IdentRec>());
      ident->name = n;
      s->ident = ident.get();
    }
    return s.get();
  }
  std::vector<std::unique_ptr<TypeRec>> types_;
  std::vector<std::unique_ptr<cc::CntRec>> numbers_;
  std::vector<std::unique_ptr<cc::TreeNode>> nodes_;
  std::vector<std::unique_ptr<cc::SymbolRec>> symbols_;
  std::vector<std::unique_ptr<cc::IdentRec>> idents_;
  std::vector<std::vector<char>> names_;
};

// The descriptions of one run in order: ids from 35, a second record of
// the same pointer type named by the memo's id, each id given once.
TEST(TypeDescriptions, ExamplesInOrderOfOneRun) {
  auto run = std::make_unique<cc::FrontRun>();
  Types t;
  TypeRec* ch = t.basic(cc::kTyChar);
  TypeRec* in = t.basic(cc::kTyInt);
  TypeRec* pp = t.pointer(t.pointer(ch));
  TypeRec* pp2 = t.pointer(t.pointer(ch));
  TypeRec* ten = t.array(in, 10);
  TypeRec* fp = t.pointer(t.function(in, t.parameter(in, t.ellipsis())));
  TypeRec* anon = t.structure(nullptr, {t.member("a", in, 0, 2), t.member("b", ch, 2, 1)}, 3);
  TypeRec* point = t.structure("point", {t.member("x", in, 0, 2)}, 2);
  TypeDescriber d;
  // The order matters, as new ids follow on from earlier cases. An outer type takes its id before
  // its inner one, hence 35 around 36. The untagged structure is spelled out with its size of 3
  // and its members, while the tagged one is given by name alone.
  const struct {
    TypeRec* type;
    const char* text;
  } cases[] = {
      {pp, "35=*36=*1"},
      {pp2, "35"},
      {ten, "37=ar10;0;9;10"},
      {fp, "38=*39=p10,.;10"},
      {anon, "40=s3a:10,0,16;b:1,16,8;;"},
      {point, "41=xspoint:"},
      {point, "41"},
      {pp, "35"},
      {t.pointer(point), "42=*41"},
      {t.pointer(point), "42"},  // a second record: the memo knows struct 41 at depth 1
  };
  for (const auto& c : cases) {
    std::string out;
    d.describe(*run, c.type, out);
    EXPECT_EQ(out, c.text);
  }
}

TEST(TypeDescriptions, ParameterLists) {
  auto run = std::make_unique<cc::FrontRun>();
  Types t;
  TypeRec* in = t.basic(cc::kTyInt);
  TypeRec* vd = t.basic(cc::kTyVoid, cc::kTcVoid);
  TypeDescriber d;
  std::string out;
  // A missing list and (void) both give a bare semicolon; two ints give 10,10 and a semicolon. The
  // three results collect in one string.
  d.parameters(*run, nullptr, out);
  d.parameters(*run, t.parameter(vd), out);  // (void)
  d.parameters(*run, t.parameter(in, t.parameter(in)), out);
  EXPECT_EQ(out, ";;10,10;");
}

TEST(PackageFiles, PathOnFirstReferenceOnly) {
  PackageFiles files;
  std::string out;
  // The empty name uses up no number, so b.h gets 2. Its path is resolved against the folder
  // passed in: ../b.h from /w/src is /w/b.h.
  files.reference("a.c", "/w", out);
  files.reference("", "/w", out);
  files.reference("a.c", "/w", out);
  files.reference("../b.h", "/w/src", out);
  EXPECT_EQ(out, "*1=/w/a.c*1*2=/w/b.h");
}

}  // namespace
}  // namespace ana

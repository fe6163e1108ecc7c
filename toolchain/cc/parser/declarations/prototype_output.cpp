// The prototype lines of Fdecl1 and Fdecl2: a declaration of every
// defined function on standard output, for a header to be made from.
#include <cstdio>

#include "toolchain/cc/parser/declarations/function_definitions.h"
#include "toolchain/cc/parser/declarations/type_text.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {

void print_prototype(FrontRun& run, SymbolRec* sym, TreeNode* list) {
  const char* storage = sym->sclass == kScStatic ? "static" : "extern";
  TypeRec* type = sym->type;
  // Under Fdecl2 an old-style definition prints as the prototype its
  // parameters make; its own type keeps no list.
  const bool attach = run.sw[Named::kDecl2] && type && type->kind == kTyFunction && !type->upper && list;
  if (attach) type->upper = list;
  const std::string text = decl_text(run, sym);
  if (attach) type->upper = nullptr;
  std::fflush(run.out);
  std::fprintf(stdout, "%s %s;\n", storage, text.c_str());
  std::fflush(stdout);
}

}  // namespace cc

// The definitions of the merged view that the assembler and the compiler
// pages share: built from an object's define and undefine lists, merged
// over a selection, and the page's edits applied back to each object.
#pragma once

#include <string>
#include <vector>

#include "ide/manager/options/summary/asm_summary.h"

// One item per definition (defined), then each undefined name: an item of
// the name marked undefined, or a new one without a value.
std::vector<AsmMacroItem> ManMacroItemsOf(const std::vector<std::string>& defines,
                                          const std::vector<std::string>& undefines, bool with_undefines);
// Items of the same name and value meet; a kind that differs becomes
// mixed; an item not in every object is marked partial.
void ManMergeMacroItems(std::vector<AsmMacroItem>& mine, const std::vector<AsmMacroItem>& theirs);
// The page's edits on one object's lists; a delete takes a definition
// only with the value the page showed.
void ManApplyMacroChanges(const std::vector<AsmMacroChange>& changes, std::vector<std::string>& defines,
                          std::vector<std::string>& undefines);

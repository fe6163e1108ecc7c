// The translation tables as their modules registered them (kept by
// resources.cpp beside the process-wide table), so that a template's texts
// are read in the tables that own it (template_texts.h) whatever another
// module registered first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace ui {

// A form an English text was given: the table (numbered in the order of
// registration; a table registered again keeps its number) and its
// Japanese form.
struct TranslationForm {
  size_t table;
  const char* ja;
};
// Every form of the text, in the order of registration.
std::span<const TranslationForm> translation_forms(std::string_view en);
// Grows with every table registered: what a cache of lookups is keyed on.
uint64_t translations_generation();

}  // namespace ui

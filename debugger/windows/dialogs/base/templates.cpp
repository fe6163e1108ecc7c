/*
 * Finds dialog templates by id across the tables that each family of dialogs supplies through a
 * function. A lookup walks the families in list order and returns a pointer into a family's own
 * table, so those tables must outlive every dialog built from them. The families are listed twice,
 * once for lookup and once for registration, and a new family belongs in both lists.
 */
#include "debugger/windows/dialogs/base/templates.h"

#include <cstdio>
#include <cstdlib>

#include "common/ui/model/template_registry.h"
#include "debugger/windows/analysis_setup/analysis_templates.h"
#include "debugger/windows/analysis_setup/trace/trace_templates.h"
#include "debugger/windows/dialogs/base/dialog_model.h"
#include "debugger/windows/emulator/emulator_dialogs.h"
#include "debugger/windows/sheets/breaks/break_templates.h"
#include "debugger/windows/sheets/maps/map_templates.h"
#include "debugger/windows/sheets/trace_search/trace_search_sheet.h"

namespace {

// Holds functions rather than spans, so a table is fetched on each lookup and not while the module
// starts.
constexpr std::span<const ui::DialogSpec> (*kFamilies[])() = {
    DebVariableTemplates, DebPropertyTemplates, DebBookmarkTemplates, DebMemoryTemplates, DebLandedTemplates,
    DebEnvironmentTemplates, DebPortTemplates, DebSimulationTemplates, DebCommandTemplates,
    // The sheets' own.
    DebBreakTemplates, DebMapTemplates, DebAnalysisSetupTemplates, DebTraceSetupTemplates, DebEmulatorTemplates,
    DebVectorTemplates, DebOptionTemplates, DebSysCallTemplates, DebRMemTemplates, DebRamCheckTemplates,
    DebTraceSearchTemplates};

// Every family's, for the audits of the program's templates (their texts
// are registered as the module starts).
const ui::TemplateRegistration kRegistered[] = {
    ui::TemplateRegistration{DebVariableTemplates()},    ui::TemplateRegistration{DebPropertyTemplates()},
    ui::TemplateRegistration{DebBookmarkTemplates()},    ui::TemplateRegistration{DebMemoryTemplates()},
    ui::TemplateRegistration{DebLandedTemplates()},      ui::TemplateRegistration{DebEnvironmentTemplates()},
    ui::TemplateRegistration{DebPortTemplates()},        ui::TemplateRegistration{DebSimulationTemplates()},
    ui::TemplateRegistration{DebCommandTemplates()},     ui::TemplateRegistration{DebBreakTemplates()},
    ui::TemplateRegistration{DebMapTemplates()},         ui::TemplateRegistration{DebAnalysisSetupTemplates()},
    ui::TemplateRegistration{DebTraceSetupTemplates()},  ui::TemplateRegistration{DebEmulatorTemplates()},
    ui::TemplateRegistration{DebVectorTemplates()},      ui::TemplateRegistration{DebOptionTemplates()},
    ui::TemplateRegistration{DebSysCallTemplates()},     ui::TemplateRegistration{DebRMemTemplates()},
    ui::TemplateRegistration{DebRamCheckTemplates()},    ui::TemplateRegistration{DebTraceSearchTemplates()},
};

}  // namespace

// A linear search in which the first match wins: if two families used the same id, the one listed
// earlier would hide the other. An unknown id gives null, which DebTemplate turns into an abort.
const ui::DialogSpec* DebDialogTemplate(int id) {
  for (auto family : kFamilies)
    for (const ui::DialogSpec& s : family())
      if (s.id == id) return &s;
  return nullptr;
}

std::vector<const ui::DialogSpec*> DebAllDialogTemplates() {
  std::vector<const ui::DialogSpec*> all;
  // Keeps family order, then table order, and drops no duplicates.
  for (auto family : kFamilies)
    for (const ui::DialogSpec& s : family()) all.push_back(&s);
  return all;
}

// For callers that need a reference and have no way to go on without a template.
const ui::DialogSpec& DebTemplate(int id) {
  if (const ui::DialogSpec* s = DebDialogTemplate(id)) return *s;
  // A model names only the templates of these tables.
  std::fprintf(stderr, "no dialog template %d\n", id);
  std::abort();
}

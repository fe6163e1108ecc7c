// The source-control providers the user registered: a name and the path
// of the provider's shared object each, the one selected, and the user
// name the provider knows. Nothing registers a provider on its own.
#pragma once

#include <string>
#include <vector>

struct ManSccProvider;

inline constexpr const char* kManSccSection = "Manager\\SourceControl";

// The stored list (entries without a path left out) and the name of the
// selected provider (empty: none).
void ManReadSccProviders(std::vector<ManSccProvider>& providers, std::string& selected);
// Registers a provider (replacing one of that name) and, with select, makes
// it the selected one: 1, or 0 when the store cannot be written.
int ManRegisterSccProvider(const std::string& name, const std::string& path, bool select);

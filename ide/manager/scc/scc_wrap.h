// The provider of the selected source-control entry, loaded at its first
// use, and the pass-throughs every source-control call of the manager
// goes through: each answers -15 (SccGetVersion 0) when no provider is
// loaded or the provider lacks that function.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "ide/manager/scc/scc_api.h"

class CSccWrap {
 public:
  // The provider's functions, in this order, by their names.
  static constexpr std::array<const char*, 23> kNames = {
      "SccCloseProject", "SccGetCommandOptions", "SccGetVersion", "SccInitialize", "SccOpenProject",
      "SccSetOption",    "SccUninitialize",      "SccAdd",        "SccAddFromScc", "SccCheckin",
      "SccCheckout",     "SccDiff",              "SccGet",        "SccGetEvents",  "SccGetProjPath",
      "SccHistory",      "SccPopulateList",      "SccProperties", "SccQueryInfo",  "SccRemove",
      "SccRename",       "SccRunScc",            "SccUncheckout"};
  enum Fn : int {
    kCloseProject, kGetCommandOptions, kGetVersion, kInitialize, kOpenProject, kSetOption, kUninitialize,
    kAdd, kAddFromScc, kCheckin, kCheckout, kDiff, kGet, kGetEvents, kGetProjPath, kHistory, kPopulateList,
    kProperties, kQueryInfo, kRemove, kRename, kRunScc, kUncheckout, kCount
  };

  // Resolves every name in the loaded library.
  explicit CSccWrap(void* library);
  void* function(Fn which) const { return functions_[which]; }
  const std::vector<std::string>& missing() const { return missing_; }

 private:
  std::array<void*, kCount> functions_{};
  std::vector<std::string> missing_;
};

// The wrapper of the selected provider entry: its library loaded once; a
// load that failed is never tried again. None without a selection.
CSccWrap* ManGetSccWrap();
// Forgets every loaded provider (the libraries stay loaded, as a module's
// do for the life of the process); for a new module instance and tests.
void ManSccForgetProviders();

// The pass-throughs.
int32_t SccCloseProject(void* context);
int32_t SccGetCommandOptions(void* context, intptr_t window, int32_t command, void** options);
int32_t SccGetVersion();
int32_t SccInitialize(void** context, intptr_t window, const char* caller, char* provider_name, int32_t* capabilities,
                      char* aux_path_label, int32_t* checkout_comment_length, int32_t* comment_length);
int32_t SccOpenProject(void* context, intptr_t window, const char* user, const char* project_name,
                       const char* local_path, char* aux_path, const char* comment, SccTextOutFn text_out,
                       int32_t flags);
int32_t SccSetOption(void* context, int32_t option, intptr_t value);
int32_t SccUninitialize(void* context);
int32_t SccAdd(void* context, intptr_t window, int32_t count, const char** files, const char* comment,
               int32_t* flags, void* options);
int32_t SccAddFromScc(void* context, intptr_t window, int32_t* count, char*** files);
int32_t SccCheckin(void* context, intptr_t window, int32_t count, const char** files, const char* comment,
                   int32_t flags, void* options);
int32_t SccCheckout(void* context, intptr_t window, int32_t count, const char** files, const char* comment,
                    int32_t flags, void* options);
int32_t SccDiff(void* context, intptr_t window, const char* file, int32_t flags, void* options);
int32_t SccGet(void* context, intptr_t window, int32_t count, const char** files, int32_t flags, void* options);
int32_t SccGetEvents(void* context, char* file, int32_t* status, int32_t* events_left);
int32_t SccGetProjPath(void* context, intptr_t window, const char* user, char* project_name, char* local_path,
                       char* aux_path, int32_t allow_change, int32_t* is_new);
int32_t SccHistory(void* context, intptr_t window, int32_t count, const char** files, int32_t flags, void* options);
int32_t SccPopulateList(void* context, int32_t command, int32_t count, const char** files, SccPopulateFn callback,
                        void* user, int32_t* statuses, int32_t flags);
int32_t SccProperties(void* context, intptr_t window, const char* file);
int32_t SccQueryInfo(void* context, int32_t count, const char** files, int32_t* statuses);
int32_t SccRemove(void* context, intptr_t window, int32_t count, const char** files, const char* comment,
                  int32_t flags, void* options);
int32_t SccRename(void* context, intptr_t window, const char* old_name, const char* new_name);
int32_t SccRunScc(void* context, intptr_t window, int32_t count, const char** files);
int32_t SccUncheckout(void* context, intptr_t window, int32_t count, const char** files, int32_t flags,
                      void* options);

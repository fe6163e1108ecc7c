/*
 * Turns the path of the selected provider entry into a loaded library and sends each provider call
 * through a function pointer looked up in it. A call runs from its pass-through to fn, which asks
 * ManGetSccWrap for the current wrapper and reads one slot of its table. The selection is read
 * again on each call, so a switch of provider takes effect at the next call. Wrappers and failed
 * loads sit in one table keyed by library path, which ManSccForgetProviders empties.
 */
#include "ide/manager/scc/scc_wrap.h"

#include <map>

#include "ide/manager/profile/environment_settings.h"
#include "platform/shared_library.h"

namespace {

// What the module keeps of each provider entry it was asked for: the
// library (never closed: contexts and callbacks of it may still be held),
// its wrapper, and a load that failed.
struct Loaded {
  void* library = nullptr;
  // Set only once the library is open. ManGetSccWrap takes a non-null wrap as the sign of a
  // finished load, even if the library exports none of the functions.
  std::unique_ptr<CSccWrap> wrap;
  // Stays set for its path until ManSccForgetProviders, so a library that appears there later is
  // not picked up before that.
  bool failed = false;
};
// Built at the first call, so it does not depend on the order in which static objects are
// initialised. Inserting into a std::map leaves references to its other elements valid.
std::map<std::string, Loaded>& loaded() {
  static std::map<std::string, Loaded> table;
  return table;
}

// F must be the pointer type that belongs to which: the cast is unchecked, and a wrong pair still
// compiles. Null stands both for no provider and for a function the provider lacks, so callers
// need a single test.
template <typename F>
F fn(CSccWrap::Fn which) {
  CSccWrap* w = ManGetSccWrap();
  return w != nullptr ? reinterpret_cast<F>(w->function(which)) : nullptr;
}

}  // namespace

// Slot i is filled from kNames[i] but read by the Fn value, so both lists must keep the same
// order. A null library leaves every slot null and every name in missing_.
CSccWrap::CSccWrap(void* library) {
  for (size_t i = 0; i < kNames.size(); ++i) {
    functions_[i] = library != nullptr ? plat::library_symbol(library, kNames[i]) : nullptr;
    if (functions_[i] == nullptr) missing_.emplace_back(kNames[i]);
  }
}

// The pointer belongs to the table and dangles after ManSccForgetProviders, so fetch it for each
// use rather than keeping it.
CSccWrap* ManGetSccWrap() {
  CManSettings* settings = ManGetSettings();
  if (settings == nullptr) return nullptr;
  const int index = settings->GetSelectedProvider();
  if (index < 0) return nullptr;
  // Only a negative index is caught above; the settings must keep any other within providers().
  const ManSccProvider& p = settings->providers()[static_cast<size_t>(index)];
  // The first request for a path creates a blank entry. Two provider entries with the same path
  // share one library and one wrapper.
  Loaded& entry = loaded()[p.path];
  if (entry.wrap) return entry.wrap.get();
  if (entry.failed) return nullptr;
  std::string why;
  // An empty path never reaches the loader and counts as a failed load. The loader's reason in why
  // goes no further; callers see only null.
  entry.library = p.path.empty() ? nullptr : plat::open_library(p.path, why);
  if (entry.library == nullptr) {
    entry.failed = true;
    return nullptr;
  }
  entry.wrap = std::make_unique<CSccWrap>(entry.library);
  return entry.wrap.get();
}

// Drops the failure marks too, so a path that failed is tried again at the next call.
void ManSccForgetProviders() { loaded().clear(); }

// Like the other pass-throughs, this reaches the provider selected now, so a context must be used
// while the provider that made it is still selected.
int32_t SccCloseProject(void* context) {
  const auto f = fn<SccCloseProjectFn>(CSccWrap::kCloseProject);
  return f != nullptr ? f(context) : kSccNonSpecific;
}

int32_t SccGetCommandOptions(void* context, intptr_t window, int32_t command, void** options) {
  const auto f = fn<SccGetCommandOptionsFn>(CSccWrap::kGetCommandOptions);
  return f != nullptr ? f(context, window, command, options) : kSccNonSpecific;
}

// The fallback 0 is not a negative code, so callers must compare the version rather than test its
// sign.
int32_t SccGetVersion() {
  const auto f = fn<SccGetVersionFn>(CSccWrap::kGetVersion);
  return f != nullptr ? f() : 0;
}

// When the fallback is taken no out parameter is written, so the caller must initialise them.
int32_t SccInitialize(void** context, intptr_t window, const char* caller, char* provider_name, int32_t* capabilities,
                      char* aux_path_label, int32_t* checkout_comment_length, int32_t* comment_length) {
  const auto f = fn<SccInitializeFn>(CSccWrap::kInitialize);
  return f != nullptr ? f(context, window, caller, provider_name, capabilities, aux_path_label, checkout_comment_length,
                          comment_length)
                      : kSccNonSpecific;
}

int32_t SccOpenProject(void* context, intptr_t window, const char* user, const char* project_name,
                       const char* local_path, char* aux_path, const char* comment, SccTextOutFn text_out,
                       int32_t flags) {
  const auto f = fn<SccOpenProjectFn>(CSccWrap::kOpenProject);
  return f != nullptr ? f(context, window, user, project_name, local_path, aux_path, comment, text_out, flags)
                      : kSccNonSpecific;
}

int32_t SccSetOption(void* context, int32_t option, intptr_t value) {
  const auto f = fn<SccSetOptionFn>(CSccWrap::kSetOption);
  return f != nullptr ? f(context, option, value) : kSccNonSpecific;
}

int32_t SccUninitialize(void* context) {
  const auto f = fn<SccUninitializeFn>(CSccWrap::kUninitialize);
  return f != nullptr ? f(context) : kSccNonSpecific;
}

// Here flags points to an array with one entry per file, unlike the single value that SccCheckin
// and SccRemove take.
int32_t SccAdd(void* context, intptr_t window, int32_t count, const char** files, const char* comment, int32_t* flags,
               void* options) {
  const auto f = fn<SccAddFn>(CSccWrap::kAdd);
  return f != nullptr ? f(context, window, count, files, comment, flags, options) : kSccNonSpecific;
}

int32_t SccAddFromScc(void* context, intptr_t window, int32_t* count, char*** files) {
  const auto f = fn<SccAddFromSccFn>(CSccWrap::kAddFromScc);
  return f != nullptr ? f(context, window, count, files) : kSccNonSpecific;
}

int32_t SccCheckin(void* context, intptr_t window, int32_t count, const char** files, const char* comment,
                   int32_t flags, void* options) {
  const auto f = fn<SccCheckinFn>(CSccWrap::kCheckin);
  return f != nullptr ? f(context, window, count, files, comment, flags, options) : kSccNonSpecific;
}

int32_t SccCheckout(void* context, intptr_t window, int32_t count, const char** files, const char* comment,
                    int32_t flags, void* options) {
  const auto f = fn<SccCheckoutFn>(CSccWrap::kCheckout);
  return f != nullptr ? f(context, window, count, files, comment, flags, options) : kSccNonSpecific;
}

int32_t SccDiff(void* context, intptr_t window, const char* file, int32_t flags, void* options) {
  const auto f = fn<SccDiffFn>(CSccWrap::kDiff);
  return f != nullptr ? f(context, window, file, flags, options) : kSccNonSpecific;
}

int32_t SccGet(void* context, intptr_t window, int32_t count, const char** files, int32_t flags, void* options) {
  const auto f = fn<SccGetFn>(CSccWrap::kGet);
  return f != nullptr ? f(context, window, count, files, flags, options) : kSccNonSpecific;
}

int32_t SccGetEvents(void* context, char* file, int32_t* status, int32_t* events_left) {
  const auto f = fn<SccGetEventsFn>(CSccWrap::kGetEvents);
  return f != nullptr ? f(context, file, status, events_left) : kSccNonSpecific;
}

// The provider writes into the char buffers and is told no sizes, so the caller must supply them
// as large as the provider interface requires.
int32_t SccGetProjPath(void* context, intptr_t window, const char* user, char* project_name, char* local_path,
                       char* aux_path, int32_t allow_change, int32_t* is_new) {
  const auto f = fn<SccGetProjPathFn>(CSccWrap::kGetProjPath);
  return f != nullptr ? f(context, window, user, project_name, local_path, aux_path, allow_change, is_new)
                      : kSccNonSpecific;
}

int32_t SccHistory(void* context, intptr_t window, int32_t count, const char** files, int32_t flags, void* options) {
  const auto f = fn<SccHistoryFn>(CSccWrap::kHistory);
  return f != nullptr ? f(context, window, count, files, flags, options) : kSccNonSpecific;
}

int32_t SccPopulateList(void* context, int32_t command, int32_t count, const char** files, SccPopulateFn callback,
                        void* user, int32_t* statuses, int32_t flags) {
  const auto f = fn<SccPopulateListFn>(CSccWrap::kPopulateList);
  return f != nullptr ? f(context, command, count, files, callback, user, statuses, flags) : kSccNonSpecific;
}

int32_t SccProperties(void* context, intptr_t window, const char* file) {
  const auto f = fn<SccPropertiesFn>(CSccWrap::kProperties);
  return f != nullptr ? f(context, window, file) : kSccNonSpecific;
}

// statuses needs room for count values; without a provider they keep what the caller put there.
int32_t SccQueryInfo(void* context, int32_t count, const char** files, int32_t* statuses) {
  const auto f = fn<SccQueryInfoFn>(CSccWrap::kQueryInfo);
  return f != nullptr ? f(context, count, files, statuses) : kSccNonSpecific;
}

int32_t SccRemove(void* context, intptr_t window, int32_t count, const char** files, const char* comment, int32_t flags,
                  void* options) {
  const auto f = fn<SccRemoveFn>(CSccWrap::kRemove);
  return f != nullptr ? f(context, window, count, files, comment, flags, options) : kSccNonSpecific;
}

// -15 can also be the provider's own unspecified error, so the answer alone does not show that the
// function is absent.
int32_t SccRename(void* context, intptr_t window, const char* old_name, const char* new_name) {
  const auto f = fn<SccRenameFn>(CSccWrap::kRename);
  return f != nullptr ? f(context, window, old_name, new_name) : kSccNonSpecific;
}

int32_t SccRunScc(void* context, intptr_t window, int32_t count, const char** files) {
  const auto f = fn<SccRunSccFn>(CSccWrap::kRunScc);
  return f != nullptr ? f(context, window, count, files) : kSccNonSpecific;
}

int32_t SccUncheckout(void* context, intptr_t window, int32_t count, const char** files, int32_t flags, void* options) {
  const auto f = fn<SccUncheckoutFn>(CSccWrap::kUncheckout);
  return f != nullptr ? f(context, window, count, files, flags, options) : kSccNonSpecific;
}

// The source-control provider interface as the manager calls it: a
// provider is a shared object exporting these functions (extern "C") by
// name, each answering the interface's result codes. Window handles are
// the host's opaque window ids (0 without a window).
#pragma once

#include <cstddef>
#include <cstdint>

// Result codes: 0 done; the negative ones are the interface's errors.
inline constexpr int kSccOk = 0, kSccCancelled = 2, kSccReload = 5, kSccDiffers = 6;
inline constexpr int kSccInitFailed = -1, kSccNotSupported = -14, kSccNonSpecific = -15, kSccInvalidPath = -24;
// The interface's largest path, project name and auxiliary path, with room
// to spare: a provider writes at most this much into a buffer it is given.
inline constexpr size_t kSccBufferSize = 4096;

// Capability bits SccInitialize hands back.
inline constexpr int32_t kSccCapRemove = 0x1, kSccCapDiff = 0x4, kSccCapHistory = 0x8, kSccCapProperties = 0x10,
                         kSccCapRunScc = 0x20, kSccCapCommandOptions = 0x40, kSccCapQueryInfo = 0x80,
                         kSccCapProjPath = 0x200, kSccCapAddFromScc = 0x400, kSccCapHistoryMany = 0x400000,
                         kSccCapNoGet = 0x20000000;

// A file's status bits SccQueryInfo answers; -1 unknown.
inline constexpr int32_t kSccStatusControlled = 0x1, kSccStatusCheckedOut = 0x2, kSccStatusOutByOther = 0x4,
                         kSccStatusExclusive = 0x8, kSccStatusDeleted = 0x40, kSccStatusUnknown = -1;

// The flags and options the manager passes.
inline constexpr int32_t kSccKeepCheckedOut = 0x1000, kSccDiffQuick = 16, kSccOpenCreate = 1;
inline constexpr int32_t kSccOptNameChangeCallback = 4, kSccOptUserData = 2;

extern "C" {
// The text-output callback: a line of the provider's for the output window.
typedef int32_t (*SccTextOutFn)(const char* text, uint32_t kind);
// The name-change callback of an Add: user data, old path, new path.
typedef void (*SccNameChangeFn)(void* user, const char* old_path, const char* new_path);
typedef int32_t (*SccPopulateFn)(void* user, int32_t add, int32_t status, const char* file);

typedef int32_t (*SccCloseProjectFn)(void* context);
typedef int32_t (*SccGetCommandOptionsFn)(void* context, intptr_t window, int32_t command, void** options);
typedef int32_t (*SccGetVersionFn)();
typedef int32_t (*SccInitializeFn)(void** context, intptr_t window, const char* caller, char* provider_name,
                                   int32_t* capabilities, char* aux_path_label, int32_t* checkout_comment_length,
                                   int32_t* comment_length);
typedef int32_t (*SccOpenProjectFn)(void* context, intptr_t window, const char* user, const char* project_name,
                                    const char* local_path, char* aux_path, const char* comment,
                                    SccTextOutFn text_out, int32_t flags);
typedef int32_t (*SccSetOptionFn)(void* context, int32_t option, intptr_t value);
typedef int32_t (*SccUninitializeFn)(void* context);
typedef int32_t (*SccAddFn)(void* context, intptr_t window, int32_t count, const char** files, const char* comment,
                            int32_t* flags, void* options);
typedef int32_t (*SccAddFromSccFn)(void* context, intptr_t window, int32_t* count, char*** files);
typedef int32_t (*SccCheckinFn)(void* context, intptr_t window, int32_t count, const char** files,
                                const char* comment, int32_t flags, void* options);
typedef int32_t (*SccCheckoutFn)(void* context, intptr_t window, int32_t count, const char** files,
                                 const char* comment, int32_t flags, void* options);
typedef int32_t (*SccDiffFn)(void* context, intptr_t window, const char* file, int32_t flags, void* options);
typedef int32_t (*SccGetFn)(void* context, intptr_t window, int32_t count, const char** files, int32_t flags,
                            void* options);
typedef int32_t (*SccGetEventsFn)(void* context, char* file, int32_t* status, int32_t* events_left);
typedef int32_t (*SccGetProjPathFn)(void* context, intptr_t window, const char* user, char* project_name,
                                    char* local_path, char* aux_path, int32_t allow_change, int32_t* is_new);
typedef int32_t (*SccHistoryFn)(void* context, intptr_t window, int32_t count, const char** files, int32_t flags,
                                void* options);
typedef int32_t (*SccPopulateListFn)(void* context, int32_t command, int32_t count, const char** files,
                                     SccPopulateFn callback, void* user, int32_t* statuses, int32_t flags);
typedef int32_t (*SccPropertiesFn)(void* context, intptr_t window, const char* file);
typedef int32_t (*SccQueryInfoFn)(void* context, int32_t count, const char** files, int32_t* statuses);
typedef int32_t (*SccRemoveFn)(void* context, intptr_t window, int32_t count, const char** files,
                               const char* comment, int32_t flags, void* options);
typedef int32_t (*SccRenameFn)(void* context, intptr_t window, const char* old_name, const char* new_name);
typedef int32_t (*SccRunSccFn)(void* context, intptr_t window, int32_t count, const char** files);
typedef int32_t (*SccUncheckoutFn)(void* context, intptr_t window, int32_t count, const char** files,
                                   int32_t flags, void* options);
}

// The manager's only road to the other modules: one forwarder for each
// function of the bound table, taking and returning what that function
// does. A function that was not found (or an OS-configurator call while
// the configurator offers nothing) gives the fallback value, and most show
// the message that names the missing function, at each call.
#pragma once

#include <cstdint>

// The OS manager's configurator.
void ManRcfOpenRcfFile(const char* path);
intptr_t ManRcfGetFirstFilename(int32_t kind);
int ManRcfGetNextFilename(int32_t kind, intptr_t* position, char* buffer, int size);
int ManRcfSetSelectConfigFile(const char* path);
int ManRcfGetKernelOption(int32_t value);
void ManRcfInitCMObject();
void ManRcfGetMakeHeaderCommandLine(char* command, int command_size, char* display, int display_size, char* title,
                                    int title_size, int32_t force);
void ManRcfGetExecuteCommandLine(char* command, int command_size, char* display, int display_size, char* title,
                                 int title_size, int32_t compiled, int32_t force);
int ManRcfGetConfigFile(char* buffer, int size);
void ManRcfOpenConfigPage(const char* path);
int ManRcfAddProjectType(int32_t* word, char* buffer, int size);
intptr_t ManRcfGetFirstKernelHeaderFilename();
int ManRcfGetNextKernelHeaderFilename(intptr_t* position, char* buffer, int size, const char* base);

// The common module.
int ManCmnDisplayString(const char* text, int clear);
const char* ManCmnGetSelectString();
const char* ManCmnGetCurrentLineString();
const char* ManCmnGetActiveFilename();
int ManCmnOpenFile(const char* path);
intptr_t ManCmnFileSaveAll();
int ManCmnFileSaveAllAskMode(int mode);
void ManCmnSaveCompileTargetFile(const char* path);
intptr_t ManCmnGetFirstEditState();
const char* ManCmnGetNextEditState(intptr_t* position);
// Refused (-1, nothing run) once the running build was asked to abort.
int ManCmnExecCommand(const char* command, int show);
int ManCmnStopCommand();
void* ManCmnGetDLLInstance(int slot);
void ManCmnUpdateManagerInfo(int event);
void ManCmnUpdateBuildInfo(int kind, char* buffer, int size);
int ManCmnDockAddPage(void* page, void* image, const char* title, uint32_t mask);
int ManCmnDockRemovePage(unsigned id);
void* ManCmnGetPageParent();
int ManCmnDockActivePage(void* page);
int ManCmnCompile();
int ManCmnMake();
int ManCmnBuild();
void ManCmnAbort();
void ManCmnUpdateFile(const char* path, void* document);
void ManCmnRefreshFile(const char* path, const char* new_path);
// Refused as ManCmnExecCommand is.
int ManCmnExecRedirectFile(const char* command, const char* file);
int ManCmnCanSaveFile(const char* path);
void ManCmnSetManPageWnd(void* page);
int ManCmnGetMeridaxRootRegistry(char* buffer, int size, int family_only);
int ManCmnOpenFileLine(const char* path, int line);
// Without the coloured call, the text goes out plain.
int ManCmnDisplayColorString(const char* text, uint32_t color);
void ManCmnOutputViewstate();
int ManCmnCheckOutputViewstate();
void ManCmnInitExec();
void ManCmnEndExec();
int ManCmnCreateBackupFile(const char* key, const char* path);
int ManCmnRemoveBackupFile(const char* key);
int ManCmnCheckBackupFile(const char* key);
int ManCmnRecoverBackupFile(const char* key);
void* ManCmnGetActiveUxoEdDocument();
intptr_t ManCmnGetFirstUxoEdDocument();
void* ManCmnGetNextUxoEdDocument(intptr_t* position);

// The main program's, through the common module.
void ManUviDebGetVersion(int* major, int* minor);
int ManUviDebLoadTargetFile();
void ManFrmGetVersion(int* major, int* minor);
int ManFrmGetDebugMode();
int ManFrmOpenSourceFile(const char* path, int line);
int ManFrmGetDefineKeyString(int command, char* buffer);
int ManFrmOpenWorkspace(const char* path);

// The debugger; without it every call answers quietly.
// Without the debugger the buffer becomes the empty text.
char* ManDebGetDebuggerDLLType(char* buffer);
int ManDebGetICETransType();
int ManDebGetICETransSpeed(int type, int* count, int** speeds);
int ManDebCheckDebug();
int ManDebRunDbgStart(int flag);
int ManDebRunDbgEnd();
int ManDebFileCheckOndemand();
int ManDebCheckActiveMDISource();
int ManDebPathGetDirectoryName(const char* path, char* folder);
void ManDebPathSetSourceBaseName(const char* folder, int unused);

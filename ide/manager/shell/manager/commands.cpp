#include "ide/manager/shell/manager/manager.h"

void CManager::UpdateBuildBar() {}
void CManager::ResetProjectCombos() {}
void CManager::SelectProjectInCombo(const std::string&) {}
void CManager::FillConfigurationCombo(const std::string&) {}
void CManager::AddProjectToCombo(const std::string&) {}
void CManager::RemoveProjectFromCombo(const std::string&) {}
int CManager::OnCmdMsg(unsigned, int, void*, void*) { return 0; }

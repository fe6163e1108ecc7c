// How every part of CINSPECT reaches the message frame, the project frame
// and the project bar's two trees: through the application's main frame
// by control id. Each answers null while there is no application, no
// main frame or no such bar (during start-up and shutdown).
#pragma once

namespace cinspect {

class CMessageFrm;
class CProjectFrm;
class CProjectCtrl;
class CStackCtrl;

CMessageFrm* GetMessageFrm();
CProjectFrm* GetProjectFrm();
// The project tree (5007) and the stack-file tree (5013).
CProjectCtrl* GetProjectSumCtrl();
CStackCtrl* GetProjectCtrl();

}  // namespace cinspect

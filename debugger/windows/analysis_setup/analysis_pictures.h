// The pictures of the analysis set-up pages, by their bitmap resource ids:
// the arrows of the sequence diagrams and the pictures of the trace
// delays. The templates place them; the views draw them.
#pragma once

// An arrow from START into the first level; one from level to level; one
// into END or off to a restart condition; the dotted arrow of RESTART back
// to START (it points against its box's direction).
inline constexpr int kPictureArrowBranch = 2412, kPictureArrowStart = 2413, kPictureArrowLevel = 2414,
                     kPictureArrowRestart = 2420;
// The single trace's delay after its trigger; the multi trace's buffer in
// blocks, its delay in frames after the trace-end trigger and its delay in
// blocks after the multi-trace-end trigger.
inline constexpr int kPictureSingleDelay = 2432, kPictureBlockSize = 2433, kPictureFrameDelay = 2436,
                     kPictureBlockDelay = 2437;

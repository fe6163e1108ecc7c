// What the execution thread needs of the GUI thread: it shows nothing
// itself, so the lines it has to print and the questions a run asks (an
// input port's value) go to the GUI thread as queued calls on the main
// window, the engine lock let go while the thread waits for an answer.
#pragma once

#include <functional>

// Marks the calling thread as the execution thread (for its life).
void mark_exec_thread();
bool on_exec_thread();

// Runs the call on the GUI thread and returns when it ran: at once on any
// thread but the execution thread; from that one queued on the main
// window and waited for. False when it did not run: no main window, or
// the thread was told to quit while it waited.
bool call_on_gui_thread(std::function<void()> call);
// Queues the call without waiting (at once off the execution thread).
void post_to_gui_thread(std::function<void()> call);
// The execution thread's waits give up from now on (it is told to quit).
void cancel_gui_waits(bool on);

// The pending numbered messages, shown by the GUI thread: taken off the
// error stack now, under the engine lock, and shown there in order.
void hand_pending_messages_to_gui();

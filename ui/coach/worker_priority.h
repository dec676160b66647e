#pragma once
// The window's searches (the hint's and the coach's) run on worker threads that yield
// to the window's own thread: on a machine with few cores a search must never make a
// click or a repaint wait.

namespace marvolt {

// Lowers the calling thread's priority, and so that of the threads it starts, by ten
// nice steps: the window's thread comes first, yet a search still gets a fair share of
// a busy machine. Where the system has no per-thread priority it changes nothing.
void LowerThisThreadsPriority();

} // namespace marvolt

#pragma once
// Small helpers over the platform for code on the dialog's thread: test the
// mouse buttons, measure a pointer move, and wait without freezing the window.

#include <cstdint>

// True while the primary (secondary == false) or the secondary mouse button
// is held at this moment. With swapped buttons the primary one is the right.
bool IsMouseButtonDown(bool secondary);

// Euclidean distance of two points, in single precision.
float PointDistance(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

// Dispatches every message waiting in the thread's queue.
void PumpMessages();

// Waits at least ms milliseconds, dispatching messages all the while, so
// timers, commands and paints can run nested inside the wait. Survives the
// wrap of the 32-bit tick counter.
void WaitPumping(uint32_t ms);

#pragma once
// This process's use of system resources, for the diagnostic window message
// a soak test reads: GDI objects, USER objects and kernel handles in use.
//
// The system's own counters are used where it keeps them. Wine keeps none
// (GetGuiResources fails, GetProcessHandleCount gives 0), so there the
// objects are counted directly: the live entries of the GDI handle table,
// the open kernel handles (allocated from the lowest free slot, so they lie
// together at the start of the table), and the windows of the process as its
// USER objects.

#include <windows.h>

long long GdiObjectsInUse();
long long UserObjectsInUse();
long long KernelHandlesInUse();

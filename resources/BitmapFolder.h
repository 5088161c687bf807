#pragma once
// The folder of the game's template bitmaps in the source tree, for the
// tests, benchmarks and tools that read them.

// Named at build time, so nothing depends on the folder a program is run
// from. Only BitmapFolder.cpp sees the path, so the objects that use it
// compile alike in every checkout (and a compiler cache serves them all).
const char* BitmapFolder();

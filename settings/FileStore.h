#pragma once
// Whole-file reads and crash-safe whole-file writes for the settings file.
// Paths are Windows paths; elsewhere backslashes are read as slashes.

#include <string>

// The path in the form the C library of this system opens.
std::string NativePath(const std::string& path);

enum class FileRead { Ok, Missing, Failed };

// Reads the whole file. Missing only when there is no such file (or folder);
// Failed when it is there but cannot be read.
FileRead ReadWholeFile(const std::string& path, std::string& content);

// Replaces the file's content without ever leaving it half written: the new
// content goes to a fresh file beside it, is flushed to the disk, and then
// takes the old file's place in one step. A failure at any point leaves the
// old file as it was. A read-only file is not replaced. False on failure.
bool WriteFileAtomically(const std::string& path, const std::string& content);

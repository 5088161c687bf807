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

// Replaces the file's content. The new content goes to a fresh file beside
// the old one, is flushed to the disk and then takes the old file's place in
// one step, so a save cut short leaves the old file whole. Where that cannot
// be done but the profile functions of Windows would still write the file,
// the content is written over the old one in place:
// - no file can be made in the folder (a user allowed to write only the
//   file itself);
// - the old file cannot be replaced because another program holds it open
//   (tried again for about a second first).
// A link is written through: the file it leads to gets the new content. A
// read-only file is not written. False on failure, the file then unchanged
// (except for an in-place write that failed midway). After a save, files
// that an earlier save cut short left beside the file are removed.
bool WriteWholeFile(const std::string& path, const std::string& content);

// Whether a save of the file could succeed, without writing anything: the
// file is there and may be written, or it is not there yet and its folder
// takes a new file. False for a read-only file, a read-only folder without
// the file, or a missing folder.
bool CanSaveFile(const std::string& path);

// Temporary files of a save of `path` are named `path` + kSaveMark and six
// letters or digits.
constexpr const char* kSaveMark = ".saving-";
bool IsSaveLeftover(const std::string& fileName, const std::string& savedFileName);

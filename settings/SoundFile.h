#pragma once
// Where the sound file is and how it is played: the setting may be a bare
// name, a path relative to the program's folder or a full path.

#include <string>

// The folder of the running executable, without a trailing separator; empty
// when its path holds no separator.
std::string GetAppFolder();

// The full path of file: a name with a drive letter is taken as it is, any
// other name relative to folder. The folder's slashes become backslashes and
// runs of backslashes collapse to one (a leading "\\" of a network folder is
// kept). A file name starting with a backslash is taken from the root of the
// folder's drive; one starting with two is a network path taken as it is.
std::string ResolveAppPath(const std::string& folder, const std::string& file);

// Plays the named sound (resolved against the program's folder) in the
// background; an empty name plays nothing.
void PlayAppSound(const std::string& file);

// The start-up sound: soundFile, when playSoundOnStart is set.
void PlayStartupSound();

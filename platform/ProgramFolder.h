#pragma once
// The folder beside the program: the settings, the start-up sound, the
// template pack, the glyph dump, the help page and the support library lie
// in the executable's folder.

#include <string>

// Everything of `path` up to and including its last separator, '\\' or '/'
// (a path from Windows may hold either); empty when it holds none, so that a
// name joined to it stays a bare name.
std::string FolderOfPath(const std::string& path);

// The running executable's folder in that form.
std::string ProgramFolder();

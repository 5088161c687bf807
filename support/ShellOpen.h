#pragma once
// Opening a web page, a file or a folder with the desktop user's rights.
// The program runs elevated, and whatever it starts directly inherits that:
// a browser opened from it would run every later page with administrator
// rights. The shell's desktop process (Explorer) runs with the user's own
// rights, so the request is handed to it, as Windows documents for starting
// a program un-elevated. Where no desktop shell answers (no Explorer, a
// service session) the target is opened directly.

#include <string>

// Opens target (an address, a file or a folder) with its default program.
// False when neither way could start it.
bool ShellOpenAsUser(const std::string& target, const std::string& parameters = std::string());

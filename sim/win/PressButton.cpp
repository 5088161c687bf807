// Presses a button of another program's dialog as a user's click would,
// with BM_CLICK, for the end-to-end rig. Usage:
//   keelmate_press_button "<window title>" <button id>
// Exit status 0 when the button was found and pressed, 1 otherwise.

#include <windows.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: keelmate_press_button \"<window title>\" <button id>\n");
        return 2;
    }
    HWND dialog = FindWindowA(nullptr, argv[1]);
    HWND button = dialog ? GetDlgItem(dialog, std::atoi(argv[2])) : nullptr;
    if (!button) {
        std::fprintf(stderr, "keelmate_press_button: no button %s in \"%s\"\n", argv[2], argv[1]);
        return 1;
    }
    // BM_CLICK needs the dialog active to reach the button's owner.
    SetForegroundWindow(dialog);
    SendMessageA(button, BM_CLICK, 0, 0);
    return 0;
}

#pragma once
// The eight user settings, held once for the whole process and read directly
// by the game loop, the reader, the dialogs and the display.

#include <cstdint>
#include <string>

struct ProgramSettingsRecord {
    int32_t playSpeed = 4;         // auto-play pace, 1 (fast) .. 10 (slow): periods of playSpeed x 301 ms
    bool alwaysHint = true;        // compute and show the hint on every monitor tick
    bool minimizeToTray = false;   // minimising hides the dialog to the notification area
    bool alwaysOnTop = true;       // the main dialog stays above other windows
    bool alwaysPlayAgain = true;   // auto-play starts the next game at game over
    int32_t playTime = 6;          // time limit index: 1, 2, 4, 8, 16, 24 hours, 6 = never stop
    bool playSoundOnStart = false; // play soundFile at start-up
    std::string soundFile = "Quillfen.wav";
};

// The settings in force; the defaults until LoadSettings runs.
extern ProgramSettingsRecord ProgramSettings;

// Fills ProgramSettings from the settings file and repairs what is out of
// range (in memory only): a play speed outside 1..10 becomes 4, and with a
// time limit chosen (playTime below 6) auto-play always plays again.
void LoadSettings();

// Writes all eight settings to the settings file in one step, keys in the
// order of the record (so a new file has its sections in the order SPEED,
// GENERAL, AUTO-PLAY, SOUND). False when the file could not be written; it
// is then left as it was.
bool SaveSettings(const ProgramSettingsRecord& values);

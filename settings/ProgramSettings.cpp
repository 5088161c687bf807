#include "settings/ProgramSettings.h"

#include "settings/Config.h"
#include "settings/ProfileFile.h"

ProgramSettingsRecord ProgramSettings;

void LoadSettings()
{
    CConfig config;
    ProgramSettingsRecord& s = ProgramSettings;
    s.playSpeed = config.GetInt("SPEED", "PlaySpeed:", 4);
    s.alwaysHint = config.GetInt("GENERAL", "AlwaysHint:", 1) != 0;
    s.minimizeToTray = config.GetInt("GENERAL", "MinimizeToTray:", 0) != 0;
    s.alwaysOnTop = config.GetInt("GENERAL", "AlwaysOnTop:", 1) != 0;
    s.alwaysPlayAgain = config.GetInt("AUTO-PLAY", "AlwaysPlayAgain:", 1) != 0;
    s.playTime = config.GetInt("AUTO-PLAY", "PlayTime:", 6);
    s.playSoundOnStart = config.GetInt("SOUND", "PlaySoundOnStart2:", 0) != 0;
    s.soundFile = config.GetString("SOUND", "SoundFile:", "Quillfen.wav");

    if (s.playSpeed < 1 || s.playSpeed > 10)
        s.playSpeed = 4;
    if (s.playTime < 6 && !s.alwaysPlayAgain)
        s.alwaysPlayAgain = true;
}

bool SaveSettings(const ProgramSettingsRecord& values)
{
    // One replacement of the file for all eight keys, so a failed save
    // leaves the previous settings whole rather than half updated.
    return ProfileWriteEntries(CConfig().Path(), {
                                              {"SPEED", "PlaySpeed:", std::to_string(values.playSpeed)},
                                              {"GENERAL", "AlwaysHint:", values.alwaysHint ? "1" : "0"},
                                              {"GENERAL", "MinimizeToTray:", values.minimizeToTray ? "1" : "0"},
                                              {"GENERAL", "AlwaysOnTop:", values.alwaysOnTop ? "1" : "0"},
                                              {"AUTO-PLAY", "AlwaysPlayAgain:", values.alwaysPlayAgain ? "1" : "0"},
                                              {"AUTO-PLAY", "PlayTime:", std::to_string(values.playTime)},
                                              {"SOUND", "PlaySoundOnStart2:", values.playSoundOnStart ? "1" : "0"},
                                              {"SOUND", "SoundFile:", values.soundFile},
                                          });
}

#include "app/ProgramOptionsForm.h"

#include "settings/Config.h"

#include <cstdio>

const char* const kPlayTimeNames[kPlayTimeEntries] = {"1 hour",  "2 hour",  "4 hour",    "8 hour",
                                                      "16 hour", "24 hour", "Never Stop"};

std::string SpeedCaption(int32_t position)
{
    char text[64];
    std::snprintf(text, sizeof text, "Play Speed        %d  ", int(position));
    return text;
}

void ProgramOptionsForm::Open()
{
    if (ProgramSettings.playSpeed < kFastestSpeed || ProgramSettings.playSpeed > kSlowestSpeed)
        ProgramSettings.playSpeed = 4;
    m_values = ProgramSettings;
}

OptionsEnabled ProgramOptionsForm::Enabled() const
{
    OptionsEnabled e;
    e.soundFile = e.playButton = e.browseButton = m_values.playSoundOnStart;
    e.playTimeList = m_values.alwaysPlayAgain;
    return e;
}

void ProgramOptionsForm::AlwaysPlayAgainClicked(bool wasSet)
{
    if (wasSet && !m_values.alwaysPlayAgain)
        m_values.playTime = kNeverStop;
}

void ProgramOptionsForm::PlayTimeSelected() { m_values.alwaysPlayAgain = true; }

void ProgramOptionsForm::ApplyDefaults() { m_values = ProgramSettingsRecord(); }

bool ProgramOptionsForm::Save() const { return SaveSettings(m_values); }

std::string SaveFailedMessage(const std::string& path)
{
    return "The options could not be saved to\n" + path +
           "\n\nThe folder may be read-only or the disk full. The settings file was left as it was.";
}

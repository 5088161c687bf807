#pragma once
// The "Program options" dialog (template 130): shows the settings in force,
// lets the user change them, and writes all of them on OK. The decisions are
// ProgramOptionsForm's; this class moves values between it and the controls.

#include "app/ProgramOptionsForm.h"
#include "ui/framework/ModalDialog.h"

// The title of the message that reports a failed save.
constexpr const char* kSaveFailedTitle = "Options not saved";

class CProgramOptions : public CModalDialog {
public:
    explicit CProgramOptions(HWND parent = nullptr);

protected:
    BOOL OnInitDialog() override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    void OnSoundBoxClicked();
    void OnPlayAgainClicked();
    void OnPlayTimeChanged();
    void OnSpeedMoved();
    void OnPlaySound();
    void OnBrowse();
    void OnDefaults();
    void OnOK();

    // The framework's data exchange, one way or the other.
    void ControlsToMembers();
    void MembersToControls();
    void ShowEnabled();
    void ShowCaption(int32_t position);
    int32_t SliderPosition() const;

    ProgramOptionsForm m_form;
};

// The 16 x 16 play and folder icons of the buttons, loaded once by the main
// dialog and kept for the program's life.
extern HICON playIcon;
extern HICON folderIcon;

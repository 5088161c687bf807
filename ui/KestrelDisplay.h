#pragma once
// The hint board display: the picture panel of the main dialog. Over the
// skin it shows the captured board scaled down, or the element of the game
// the advice concerns, with a blinking arrow on the advised cell or button.
// DisplayModel decides what each paint shows; this class draws it through
// an off-screen buffer. It is the game loop's HintView.

#include "app/DisplayModel.h"
#include "app/HintView.h"
#include "image/CxImage.h"
#include "ui/CTransBmp.h"
#include "ui/framework/ControlWindow.h"
#include "ui/framework/GdiHandles.h"

#include <cstdint>
#include <string>
#include <vector>

class Engine;

class KestrelDisplay : public CControlWindow, public HintView {
public:
    // The engine's shot is where a fire hint points. Drops any board
    // picture left from before.
    explicit KestrelDisplay(const Engine& engine);
    ~KestrelDisplay() override = default;

    // The latest screen-state string; repaints when the display would change
    // (the string, the board picture, a hint to show or take away).
    void SetStateFlags(const std::string& state) override;
    // Places the marker for the engine's first action; repaints.
    void SetHint(const std::vector<int32_t>& actions) override;

    const DisplayModel& Model() const { return m_model; }
    // Whether the skin and marker bitmaps were found.
    bool HasBitmaps() const { return !m_background.IsEmpty() && !m_marker.IsEmpty(); }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void OnPaint();
    // The board picture or its rectangle differs from those last painted.
    bool BoardPictureChanged() const;

    const Engine& m_engine;
    DisplayModel m_model;
    CxImage m_paintedBoard; // the board picture as last painted
    Rect m_paintedBoardRect;
    CBitmapHandle m_background;
    CTransBmp m_marker;
};

#pragma once
// A simulated desktop whose next capture hands over a picture prepared
// beforehand, so that benchmarks time the work on a capture, not the grab:
// the next screen grab gets the picture, or the next window copy (the
// reader's first way) its part inside the window; either uses it up.

#include "image/CxImage.h"
#include "pixels/Geometry.h"
#include "pixels/WindowCapture.h"
#include "platform/SimDesktop.h"

class PreparedDesktop : public SimDesktop {
public:
    PreparedDesktop() : SimDesktop(1920, 1080) {}

    bool GrabScreen(const WindowRect& area, CxImage& out) override
    {
        if (!m_next.IsValid())
            return SimDesktop::GrabScreen(area, out);
        out = std::move(m_next);
        m_next.Free();
        m_nextCopy.Free();
        return true;
    }
    bool CopyWindow(WindowHandle window, WindowCopy how, CxImage& out) override
    {
        if (how != WindowCopy::OwnContext || !m_nextCopy.IsValid())
            return SimDesktop::CopyWindow(window, how, out);
        out = std::move(m_nextCopy);
        m_nextCopy.Free();
        m_next.Free();
        return true;
    }
    // `picture` is a screen grab of the window with both corners included:
    // one column and one row more than the window.
    void PrepareNextGrab(const CxImage& picture)
    {
        m_next = picture;
        m_nextCopy = CopyRegion(picture, Rect{0, 0, picture.Width() - 2, picture.Height() - 2});
    }

private:
    CxImage m_next;
    CxImage m_nextCopy;
};

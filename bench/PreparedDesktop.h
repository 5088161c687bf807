#pragma once
// A simulated desktop whose next screen grab hands over a picture prepared
// beforehand, so that benchmarks time the work on a capture, not the grab.

#include "image/CxImage.h"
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
        return true;
    }
    void PrepareNextGrab(const CxImage& picture) { m_next = picture; }

private:
    CxImage m_next;
};

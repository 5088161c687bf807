#include "ui/KestrelDisplay.h"

#include "app/SkinLayout.h"
#include "engine/Engine.h"
#include "screen/GameScreen.h"
#include "settings/ProgramSettings.h"
#include "ui/CBufferDC.h"

#include <cstring>

KestrelDisplay::KestrelDisplay(const Engine& engine)
    : m_engine(engine),
      m_background(LoadBitmapResource(kSkinBitmapId)),
      m_marker(LoadBitmapResource(kMarkerBitmapId).Detach())
{
    boardSnapshot.Free();
}

void KestrelDisplay::SetStateFlags(const std::string& state)
{
    m_model.SetStateFlags(state);
    // The loop reports every tick; a repaint showing the same costs more than the tick.
    if (m_model.PaintDue(ProgramSettings.alwaysHint) || BoardPictureChanged())
        Invalidate();
}

bool KestrelDisplay::BoardPictureChanged() const
{
    if (boardRect != m_paintedBoardRect || boardSnapshot.IsValid() != m_paintedBoard.IsValid())
        return true;
    if (!boardSnapshot.IsValid())
        return false;
    return boardSnapshot.BlockSize() != m_paintedBoard.BlockSize() ||
           std::memcmp(boardSnapshot.Block(), m_paintedBoard.Block(), boardSnapshot.BlockSize()) != 0;
}

void KestrelDisplay::SetHint(const std::vector<int32_t>& actions)
{
    const ShotPoint shot = m_engine.shot.load(std::memory_order_acquire);
    m_model.SetHint(actions, Point{shot.x, shot.y}, boardRect);
    Invalidate();
}

LRESULT KestrelDisplay::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
        OnPaint();
        return 0;
    case WM_ERASEBKGND:
        return FALSE; // the buffered paint covers everything
    default:
        return Default(message, wParam, lParam);
    }
}

void KestrelDisplay::OnPaint()
{
    CBufferDC buffer(GetSafeHwnd());
    HDC dc = buffer.Dc();
    const RECT& client = buffer.ClientRect();
    // The skin continues seamlessly under the panel.
    {
        CMemoryDC skin(dc);
        CSelectGuard select(skin.Get(), m_background.Get());
        BitBlt(dc, 0, 0, client.right - client.left, client.bottom - client.top, skin.Get(), kDisplaySkinX,
               kDisplaySkinY, SRCCOPY);
    }
    const DisplayPaint paint = m_model.PlanPaint(ProgramSettings.alwaysHint, boardRect);
    m_paintedBoard = boardSnapshot;
    m_paintedBoardRect = boardRect;
    if (paint.element >= 0) {
        CTransBmp::FromImage(elementSnapshots[size_t(paint.element)])
            .Draw(dc, paint.elementCorner.x, paint.elementCorner.y);
    } else if (paint.board) {
        CTransBmp::FromImage(boardSnapshot)
            .DrawStretched(dc, kBoardPictureX, kBoardPictureY, paint.boardSize.width, paint.boardSize.height);
    }
    for (const Point& corner : paint.markers)
        m_marker.Draw(dc, corner.x, corner.y);
}

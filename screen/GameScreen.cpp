#include "screen/GameScreen.h"

#include "pixels/PageScale.h"
#include "pixels/TemplateSearch.h"
#include "pixels/TemplateStore.h"
#include "pixels/WindowCapture.h"
#include "screen/ReaderState.h"

#include <cmath>

ReaderState readerState;

std::array<CxImage, kScreenStateLength> elementSnapshots;
CxImage boardSnapshot;
Rect boardRect;

std::string PageScaleStatus()
{
    std::string status = "Page scale: " + std::to_string(std::lround(readerState.pageScale * 100)) + " %";
    if (!readerState.pageScaleConfirmed)
        status += " (not yet confirmed)";
    return status;
}

void ResetReaderState()
{
    readerState = ReaderState{};
    for (CxImage& snapshot : elementSnapshots)
        snapshot.Free();
    boardSnapshot.Free();
    boardRect = Rect{};
    windowCapture.Free();
}

GameScreen::GameScreen(Engine& engine) : m_engine(engine) {}

Rect GameScreen::Layout(int32_t left, int32_t top, int32_t right, int32_t bottom) const
{
    return ScaledRect(m_origin, left, top, right, bottom, readerState.pageScale);
}

SearchSettings GameScreen::SearchAtPageScale(int tolerance) const
{
    return SearchSettings{tolerance, readerState.pageScale};
}

GameScreen::~GameScreen()
{
    windowCapture.Free();
}

void UsePlatformTemplates()
{
    SetTemplateSource([](int id, CxImage& out) { return CurrentPlatform().LoadBitmapById(id, out); });
}

std::vector<int> MissingReaderTemplates()
{
    return MissingTemplates(ReaderTemplateIds());
}

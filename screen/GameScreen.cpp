#include "screen/GameScreen.h"

#include "app/LoopState.h"
#include "screen/CaptureMethod.h"
#include "pixels/PageScale.h"
#include "pixels/TemplateSearch.h"
#include "pixels/TemplateStore.h"
#include "pixels/WindowCapture.h"

#include <cmath>

int screenKind = kNoScreen;
bool areaFound = false;
int regionTurn = 0;
Point anchorPoint{0, 0};
WindowHandle prevWindow = 0;
WindowRect prevWindowRect;
uint32_t windowChangeTick = 0;
bool zoomResetPending = false;
bool homeButtonSeen = false;
Point homeButtonPoint{0, 0};
bool anchorLeftThird = false;
WindowHandle lockedWindow = 0;
std::string lastScreenState;

std::array<CxImage, kScreenStateLength> elementSnapshots;
CxImage boardSnapshot;
Rect boardRect;
bool locateStarted = false;
double pageScale = 1.0;
bool pageScaleConfirmed = false;
int scaleMissedPasses = 0;

std::string PageScaleStatus()
{
    std::string status = "Page scale: " + std::to_string(std::lround(pageScale * 100)) + " %";
    if (!pageScaleConfirmed)
        status += " (not yet confirmed)";
    return status;
}

void ResetReaderState()
{
    screenKind = kNoScreen;
    areaFound = false;
    regionTurn = 0;
    anchorPoint = Point{0, 0};
    prevWindow = 0;
    prevWindowRect = WindowRect{};
    windowChangeTick = 0;
    zoomResetPending = false;
    homeButtonSeen = false;
    homeButtonPoint = Point{0, 0};
    anchorLeftThird = false;
    lockedWindow = 0;
    lastScreenState = BlankScreenState();
    for (CxImage& snapshot : elementSnapshots)
        snapshot.Free();
    boardSnapshot.Free();
    boardRect = Rect{};
    locateStarted = false;
    windowCapture.Free();
    searchTolerance = 0;
    pageScale = 1.0;
    searchScale = 1.0;
    pageScaleConfirmed = false;
    scaleMissedPasses = 0;
    ResetCaptureMethods();
}

GameScreen::GameScreen(Engine& engine) : m_engine(engine)
{
    if (lastScreenState.size() != size_t(kScreenStateLength))
        lastScreenState = BlankScreenState();
}

Rect GameScreen::Layout(int32_t left, int32_t top, int32_t right, int32_t bottom) const
{
    return ScaledRect(m_origin, left, top, right, bottom, pageScale);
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

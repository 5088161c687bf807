#include "platform/SimDesktop.h"

#include "image/BmpFileReader.h"
#include "platform/MouseMapping.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr WindowHandle kDesktopHandle = 0x10010;

WindowRect Intersect(const WindowRect& a, const WindowRect& b)
{
    WindowRect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                 std::min(a.bottom, b.bottom)};
    if (r.right < r.left)
        r.right = r.left;
    if (r.bottom < r.top)
        r.bottom = r.top;
    return r;
}

bool IsEmpty(const WindowRect& r) { return r.right <= r.left || r.bottom <= r.top; }

// Sets count 24-bit pixels from p on to one colour.
void FillSpan(uint8_t* p, int32_t count, uint32_t colour)
{
    for (int32_t i = 0; i < count; ++i, p += 3) {
        p[0] = BlueOf(colour);
        p[1] = GreenOf(colour);
        p[2] = RedOf(colour);
    }
}

bool EqualNoCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z')
            x = char(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = char(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}

} // namespace

SimDesktop::SimDesktop(int32_t screenWidth, int32_t screenHeight)
    : m_primary{screenWidth, screenHeight}
{
    m_monitors.push_back(WindowRect{0, 0, screenWidth, screenHeight});
    m_localTime = LocalDateTime{2024, 1, 1, 12, 0, 0, 0};
}

SimDesktop::~SimDesktop() = default;

// ---------------------------------------------------------------- scene

WindowHandle SimDesktop::NewWindow(WindowHandle parent, const std::string& className, const std::string& title,
                                   const WindowRect& rect)
{
    WindowHandle handle = m_nextHandle;
    m_nextHandle += 0x10;
    Window& w = m_windows[handle];
    w.className = className;
    w.title = title;
    w.rect = rect;
    w.parent = parent;
    return handle;
}

WindowHandle SimDesktop::AddWindow(const std::string& className, const std::string& title, const WindowRect& rect)
{
    WindowHandle handle = NewWindow(0, className, title, rect);
    m_topLevel.insert(m_topLevel.begin(), handle);
    return handle;
}

WindowHandle SimDesktop::AddChild(WindowHandle parent, const std::string& className, const std::string& title,
                                  const WindowRect& rect)
{
    if (!Find(parent))
        return 0;
    WindowHandle handle = NewWindow(parent, className, title, rect);
    auto& siblings = m_windows[parent].children;
    siblings.insert(siblings.begin(), handle);
    return handle;
}

void SimDesktop::DestroyWindow(WindowHandle window)
{
    Window* w = Find(window);
    if (!w)
        return;
    std::vector<WindowHandle> children = w->children;
    for (WindowHandle child : children)
        DestroyWindow(child);
    auto& siblings = SiblingsOf(window);
    siblings.erase(std::remove(siblings.begin(), siblings.end(), window), siblings.end());
    m_windows.erase(window);
    if (m_foreground == window)
        m_foreground = 0;
    for (WindowHandle& target : m_pressTarget)
        if (target == window)
            target = 0;
}

void SimDesktop::SetTitle(WindowHandle window, const std::string& title)
{
    if (Window* w = Find(window))
        w->title = title;
}

void SimDesktop::SetClassName(WindowHandle window, const std::string& className)
{
    if (Window* w = Find(window))
        w->className = className;
}

void SimDesktop::SetRect(WindowHandle window, const WindowRect& rect)
{
    Window* w = Find(window);
    if (!w)
        return;
    int32_t dx = rect.left - w->rect.left, dy = rect.top - w->rect.top;
    for (WindowHandle child : w->children)
        MoveBy(child, dx, dy);
    w->rect = rect;
}

void SimDesktop::MoveBy(WindowHandle window, int32_t dx, int32_t dy)
{
    Window& w = m_windows[window];
    w.rect = WindowRect{w.rect.left + dx, w.rect.top + dy, w.rect.right + dx, w.rect.bottom + dy};
    for (WindowHandle child : w.children)
        MoveBy(child, dx, dy);
}

void SimDesktop::SetVisible(WindowHandle window, bool visible)
{
    if (Window* w = Find(window))
        w->visible = visible;
}

void SimDesktop::SetMinimised(WindowHandle window, bool minimised)
{
    if (Window* w = Find(window))
        w->minimised = minimised;
}

std::vector<WindowHandle>& SimDesktop::SiblingsOf(WindowHandle window)
{
    WindowHandle parent = m_windows[window].parent;
    return parent ? m_windows[parent].children : m_topLevel;
}

void SimDesktop::BringToFront(WindowHandle window)
{
    if (!Find(window))
        return;
    auto& siblings = SiblingsOf(window);
    siblings.erase(std::remove(siblings.begin(), siblings.end(), window), siblings.end());
    siblings.insert(siblings.begin(), window);
}

void SimDesktop::SendToBack(WindowHandle window)
{
    if (!Find(window))
        return;
    auto& siblings = SiblingsOf(window);
    siblings.erase(std::remove(siblings.begin(), siblings.end(), window), siblings.end());
    siblings.push_back(window);
}

void SimDesktop::Paint(WindowHandle window, const CxImage& picture)
{
    if (Window* w = Find(window))
        w->picture = picture;
}

void SimDesktop::SetFillColour(WindowHandle window, uint32_t colour)
{
    if (Window* w = Find(window))
        w->fillColour = colour;
}

void SimDesktop::SetForeground(WindowHandle window)
{
    m_foreground = Find(window) ? window : 0;
}

void SimDesktop::OnClick(WindowHandle window, ClickHandler handler)
{
    if (Window* w = Find(window))
        w->onClick = std::move(handler);
}

void SimDesktop::OnKey(WindowHandle window, KeyHandler handler)
{
    if (Window* w = Find(window))
        w->onKey = std::move(handler);
}

void SimDesktop::OnResize(WindowHandle window, ResizeHandler handler)
{
    if (Window* w = Find(window))
        w->onResize = std::move(handler);
}

void SimDesktop::SetPhysicalButton(int button, bool down)
{
    if (button < 0 || button > 2)
        return;
    if (down && !m_physicalDown[button])
        m_pressedSinceLastQuery[button == 0 ? kVkLeftButton : button == 1 ? kVkRightButton : kVkMiddleButton] = true;
    m_physicalDown[button] = down;
}

WindowRect SimDesktop::AllMonitors() const
{
    WindowRect all = m_monitors.front();
    for (const WindowRect& m : m_monitors) {
        all.left = std::min(all.left, m.left);
        all.top = std::min(all.top, m.top);
        all.right = std::max(all.right, m.right);
        all.bottom = std::max(all.bottom, m.bottom);
    }
    return all;
}

void SimDesktop::AddMonitor(const WindowRect& rect)
{
    m_monitors.push_back(rect);
}

void SimDesktop::PostMessageTask(std::function<void()> task)
{
    m_tasks.push_back(std::move(task));
}

void SimDesktop::VanishAfterCalls(WindowHandle window, int32_t calls)
{
    m_vanishing = window;
    m_vanishAtCall = m_calls + calls;
}

// ---------------------------------------------------------------- helpers

void SimDesktop::BeforeCall(const char* operation)
{
    if (m_vanishing && m_calls >= m_vanishAtCall) {
        DestroyWindow(m_vanishing);
        m_vanishing = 0;
        m_vanishAtCall = -1;
    }
    ++m_calls;
    if (m_callHandler) {
        // A copy: the handler may replace itself.
        std::function<void(const std::string&)> handler = m_callHandler;
        handler(operation);
    }
}

SimDesktop::Window* SimDesktop::Find(WindowHandle window)
{
    auto it = m_windows.find(window);
    return it == m_windows.end() ? nullptr : &it->second;
}

void SimDesktop::CollectDescendants(WindowHandle parent, std::vector<WindowHandle>& out) const
{
    auto it = m_windows.find(parent);
    if (it == m_windows.end())
        return;
    for (WindowHandle child : it->second.children) {
        out.push_back(child);
        CollectDescendants(child, out);
    }
}

WindowHandle SimDesktop::TopLevelOf(WindowHandle window)
{
    Window* w = Find(window);
    while (w && w->parent) {
        window = w->parent;
        w = Find(window);
    }
    return w ? window : 0;
}

std::string SimDesktop::Truncated(const std::string& text, size_t bufferChars) const
{
    if (bufferChars == 0 || text.size() < bufferChars)
        return text;
    return text.substr(0, bufferChars - 1);
}

void SimDesktop::SetWindowCopyColour(WindowHandle window, WindowCopy how, uint32_t colour)
{
    if (Window* w = Find(window))
        w->copyColour[int(how)] = colour;
}

void SimDesktop::ClearWindowCopyColour(WindowHandle window, WindowCopy how)
{
    if (Window* w = Find(window))
        w->copyColour.erase(int(how));
}

// ---------------------------------------------------------------- windows

std::vector<WindowHandle> SimDesktop::TopLevelWindows()
{
    BeforeCall(__func__);
    return m_topLevel;
}

std::vector<WindowHandle> SimDesktop::DescendantWindows(WindowHandle parent)
{
    BeforeCall(__func__);
    std::vector<WindowHandle> out;
    CollectDescendants(parent, out);
    return out;
}

std::string SimDesktop::ClassNameOf(WindowHandle window, size_t bufferChars)
{
    BeforeCall(__func__);
    if (window == kDesktopHandle)
        return Truncated("#32769", bufferChars);
    Window* w = Find(window);
    return w ? Truncated(w->className, bufferChars) : std::string();
}

std::string SimDesktop::TitleOf(WindowHandle window, size_t bufferChars)
{
    BeforeCall(__func__);
    Window* w = Find(window);
    return w ? Truncated(w->title, bufferChars) : std::string();
}

bool SimDesktop::WindowRectOf(WindowHandle window, WindowRect& out)
{
    BeforeCall(__func__);
    if (window == kDesktopHandle) {
        out = WindowRect{0, 0, m_primary.width, m_primary.height};
        return true;
    }
    Window* w = Find(window);
    if (!w)
        return false;
    out = w->rect;
    return true;
}

bool SimDesktop::IsWindow(WindowHandle window)
{
    BeforeCall(__func__);
    return window == kDesktopHandle || Find(window) != nullptr;
}

bool SimDesktop::IsWindowVisible(WindowHandle window)
{
    BeforeCall(__func__);
    if (window == kDesktopHandle)
        return true;
    // Like the real call: the window and every ancestor carry the visible style.
    for (Window* w = Find(window); w; w = Find(w->parent)) {
        if (!w->visible)
            return false;
        if (!w->parent)
            return true;
    }
    return false;
}

uint32_t SimDesktop::WindowStyle(WindowHandle window)
{
    BeforeCall(__func__);
    Window* w = Find(window);
    if (!w)
        return window == kDesktopHandle ? uint32_t(kStyleVisible) : 0;
    uint32_t style = 0;
    if (w->visible)
        style |= kStyleVisible;
    if (w->minimised)
        style |= kStyleMinimised;
    if (w->parent)
        style |= kStyleChild;
    return style;
}

bool SimDesktop::IsMinimised(WindowHandle window)
{
    BeforeCall(__func__);
    Window* w = Find(window);
    return w && w->minimised;
}

WindowHandle SimDesktop::ParentOf(WindowHandle window)
{
    BeforeCall(__func__);
    Window* w = Find(window);
    return w ? w->parent : 0;
}

WindowHandle SimDesktop::DesktopWindow()
{
    BeforeCall(__func__);
    return kDesktopHandle;
}

WindowHandle SimDesktop::DeepestChildAt(WindowHandle window, ScreenPoint point)
{
    for (WindowHandle child : m_windows[window].children) {
        const Window& c = m_windows[child];
        if (c.visible && !c.minimised && c.rect.Contains(point.x, point.y))
            return DeepestChildAt(child, point);
    }
    return window;
}

WindowHandle SimDesktop::WindowAt(ScreenPoint point)
{
    for (WindowHandle top : m_topLevel) {
        const Window& w = m_windows[top];
        if (w.visible && !w.minimised && w.rect.Contains(point.x, point.y))
            return DeepestChildAt(top, point);
    }
    return 0;
}

WindowHandle SimDesktop::WindowFromPoint(ScreenPoint point)
{
    BeforeCall(__func__);
    WindowHandle window = WindowAt(point);
    return window ? window : kDesktopHandle;
}

WindowHandle SimDesktop::ForegroundWindow()
{
    BeforeCall(__func__);
    return m_foreground;
}

bool SimDesktop::SetForegroundWindow(WindowHandle window)
{
    BeforeCall(__func__);
    WindowHandle top = TopLevelOf(window);
    if (!top || !m_foregroundAllowed)
        return false;
    m_foreground = top;
    BringToFront(top);
    return true;
}

bool SimDesktop::ResizeWindow(WindowHandle window, int32_t width, int32_t height)
{
    BeforeCall(__func__);
    Window* w = Find(window);
    if (!w)
        return false;
    w->rect.right = w->rect.left + std::max(0, width);
    w->rect.bottom = w->rect.top + std::max(0, height);
    if (w->onResize) {
        ResizeHandler handler = w->onResize;
        handler(window, w->rect);
    }
    return true;
}

std::vector<WindowHandle> SimDesktop::WindowsInFront(WindowHandle window, const WindowRect& area)
{
    BeforeCall(__func__);
    std::vector<WindowHandle> covering;
    for (WindowHandle top : m_topLevel) {
        if (top == window)
            return covering;
        const Window& w = m_windows[top];
        if (w.visible && !w.minimised && w.rect.Intersects(area))
            covering.push_back(top);
    }
    // Not a top-level window of this desktop: nothing is known to be in front.
    return {};
}

WindowHandle SimDesktop::FindTopLevelWindow(const std::string& className, const std::string& title)
{
    BeforeCall(__func__);
    for (WindowHandle top : m_topLevel) {
        const Window& w = m_windows[top];
        if ((className.empty() || EqualNoCase(w.className, className)) &&
            (title.empty() || EqualNoCase(w.title, title)))
            return top;
    }
    return 0;
}

// ---------------------------------------------------------------- screen

void SimDesktop::DrawWindow(WindowHandle window, const WindowRect& clip, const WindowRect& area, CxImage& out)
{
    const Window& w = m_windows[window];
    if (!w.visible || w.minimised)
        return;
    WindowRect shown = Intersect(w.rect, clip);
    if (IsEmpty(shown))
        return;
    WindowRect target = Intersect(shown, area);
    const CxImage& pic = w.picture;
    const bool picture24 = pic.IsValid() && pic.BitsPerPixel() == 24;
    // Columns [target.left, pictureEnd) show the picture, the rest the fill colour.
    const int32_t pictureEnd =
        pic.IsValid() ? std::clamp(w.rect.left + pic.Width(), target.left, target.right) : target.left;
    for (int32_t y = target.top; y < target.bottom; ++y) {
        const int32_t py = y - w.rect.top;
        uint8_t* row = out.RowBits(uint32_t(out.Height() - 1 - (y - area.top))) + 3 * (target.left - area.left);
        int32_t x = target.left;
        if (pic.IsValid() && py < pic.Height() && pictureEnd > target.left) {
            const int32_t px = target.left - w.rect.left;
            const int32_t count = pictureEnd - target.left;
            if (picture24) {
                std::memcpy(row, pic.RowBits(uint32_t(pic.Height() - 1 - py)) + 3 * px, size_t(3 * count));
            } else {
                for (int32_t i = 0; i < count; ++i) {
                    RgbQuad q = pic.PixelAt(px + i, pic.Height() - 1 - py);
                    row[3 * i] = q.blue;
                    row[3 * i + 1] = q.green;
                    row[3 * i + 2] = q.red;
                }
            }
            row += 3 * count;
            x = pictureEnd;
        }
        FillSpan(row, target.right - x, w.fillColour);
    }
    // Children paint over their parent, back to front, clipped to it.
    for (auto it = w.children.rbegin(); it != w.children.rend(); ++it)
        DrawWindow(*it, shown, area, out);
}

bool SimDesktop::GrabScreen(const WindowRect& area, CxImage& out)
{
    BeforeCall(__func__);
    if (m_failGrabs != 0) {
        if (m_failGrabs > 0)
            --m_failGrabs;
        out.Free();
        return false;
    }
    if (IsEmpty(area) || !out.Create(uint32_t(area.Width()), uint32_t(area.Height()), 24))
        return false;
    // Black everywhere, the desktop colour where a monitor shows.
    for (int32_t y = 0; y < area.Height(); ++y)
        std::memset(out.RowBits(uint32_t(y)), 0, out.RowStride());
    for (const WindowRect& monitor : m_monitors) {
        WindowRect part = Intersect(monitor, area);
        for (int32_t y = part.top; y < part.bottom; ++y)
            FillSpan(out.RowBits(uint32_t(area.bottom - 1 - y)) + 3 * (part.left - area.left), part.Width(),
                     m_desktopColour);
    }
    for (auto it = m_topLevel.rbegin(); it != m_topLevel.rend(); ++it) {
        for (const WindowRect& monitor : m_monitors)
            DrawWindow(*it, monitor, area, out);
    }
    return true;
}

bool SimDesktop::CopyWindow(WindowHandle window, WindowCopy how, CxImage& out)
{
    BeforeCall(__func__);
    Window* w = Find(window);
    if (!w || !m_copyAvailable[int(how)] || IsEmpty(w->rect) ||
        !out.Create(uint32_t(w->rect.Width()), uint32_t(w->rect.Height()), 24))
        return false;
    const auto colour = w->copyColour.find(int(how));
    if (colour != w->copyColour.end()) {
        for (int32_t y = 0; y < out.Height(); ++y)
            FillSpan(out.RowBits(uint32_t(y)), out.Width(), colour->second);
        return true;
    }
    for (int32_t y = 0; y < out.Height(); ++y)
        std::memset(out.RowBits(uint32_t(y)), 0, out.RowStride());
    // A hidden or minimised window draws nothing: its copy stays black.
    DrawWindow(window, w->rect, w->rect, out);
    return true;
}

ScreenSize SimDesktop::PrimaryScreenSize()
{
    BeforeCall(__func__);
    return m_primary;
}

std::vector<WindowRect> SimDesktop::MonitorRects()
{
    BeforeCall(__func__);
    return m_monitors;
}

WindowRect SimDesktop::VirtualScreen()
{
    BeforeCall(__func__);
    return AllMonitors();
}

int32_t SimDesktop::MonitorCount()
{
    BeforeCall(__func__);
    return int32_t(m_monitors.size());
}

// ---------------------------------------------------------------- input

void SimDesktop::MoveCursor(ScreenPoint point)
{
    // The pointer stays on the virtual screen, as on Windows.
    WindowRect all = AllMonitors();
    point.x = std::clamp(point.x, all.left, all.right - 1);
    point.y = std::clamp(point.y, all.top, all.bottom - 1);
    m_cursor = point;
    m_cursorTrail.push_back(point);
}

void SimDesktop::MouseButtonEvent(int physicalButton, bool down)
{
    static const int32_t vks[3] = {kVkLeftButton, kVkRightButton, kVkMiddleButton};
    if (down)
        m_pressedSinceLastQuery[vks[physicalButton]] = true;
    m_physicalDown[physicalButton] = down;

    MouseButton logical = MouseButton::Middle;
    if (physicalButton == 0)
        logical = m_buttonsSwapped ? MouseButton::Secondary : MouseButton::Primary;
    else if (physicalButton == 1)
        logical = m_buttonsSwapped ? MouseButton::Primary : MouseButton::Secondary;

    // A press goes to the window under the cursor; its release to the same
    // window (the window holds the mouse while a button is down).
    WindowHandle target = 0;
    if (down) {
        target = WindowAt(m_cursor);
        m_pressTarget[physicalButton] = target;
        if (target && logical == MouseButton::Primary) {
            WindowHandle top = TopLevelOf(target);
            m_foreground = top;
            BringToFront(top);
        }
    } else {
        target = m_pressTarget[physicalButton];
        m_pressTarget[physicalButton] = 0;
    }

    // The nearest window from the target upwards that listens gets the click.
    for (WindowHandle h = target; h; h = m_windows.count(h) ? m_windows[h].parent : 0) {
        Window* w = Find(h);
        if (!w)
            break;
        if (w->onClick) {
            ClickEvent event;
            event.button = logical;
            event.down = down;
            event.screen = m_cursor;
            event.windowPoint = ScreenPoint{m_cursor.x - w->rect.left, m_cursor.y - w->rect.top};
            ClickHandler handler = w->onClick;
            handler(h, event);
            break;
        }
    }
}

void SimDesktop::KeyboardEvent(const KeyboardInputRecord& record)
{
    bool down = (record.flags & kKeyUp) == 0;
    if (down && !m_keysDown[record.vk])
        m_pressedSinceLastQuery[record.vk] = true;
    m_keysDown[record.vk] = down;
    Window* w = Find(m_foreground);
    if (w && w->onKey) {
        KeyHandler handler = w->onKey;
        handler(m_foreground, KeyEvent{record.vk, down});
    }
}

uint32_t SimDesktop::SendInput(const std::vector<InputRecord>& records)
{
    BeforeCall(__func__);
    for (const InputRecord& record : records) {
        m_recorded.push_back(record);
        if (record.type == InputRecord::Keyboard) {
            KeyboardEvent(record.keyboard);
            continue;
        }
        const MouseInputRecord& m = record.mouse;
        if (m.flags & kMouseMove) {
            if (m.flags & kMouseAbsolute) {
                MoveCursor(AbsoluteMoveTarget(m, m_primary, AllMonitors()));
            } else {
                MoveCursor(ScreenPoint{m_cursor.x + m.dx, m_cursor.y + m.dy});
            }
        }
        if (m.flags & kMouseLeftDown)
            MouseButtonEvent(0, true);
        if (m.flags & kMouseLeftUp)
            MouseButtonEvent(0, false);
        if (m.flags & kMouseRightDown)
            MouseButtonEvent(1, true);
        if (m.flags & kMouseRightUp)
            MouseButtonEvent(1, false);
        if (m.flags & kMouseMiddleDown)
            MouseButtonEvent(2, true);
        if (m.flags & kMouseMiddleUp)
            MouseButtonEvent(2, false);
    }
    return uint32_t(records.size());
}

ScreenPoint SimDesktop::CursorPosition()
{
    BeforeCall(__func__);
    return m_cursor;
}

bool SimDesktop::SetCursorPosition(ScreenPoint point)
{
    BeforeCall(__func__);
    MoveCursor(point);
    return true;
}

int16_t SimDesktop::AsyncKeyState(int32_t virtualKey)
{
    BeforeCall(__func__);
    bool down;
    if (virtualKey == kVkLeftButton)
        down = m_physicalDown[0];
    else if (virtualKey == kVkRightButton)
        down = m_physicalDown[1];
    else if (virtualKey == kVkMiddleButton)
        down = m_physicalDown[2];
    else
        down = m_keysDown[virtualKey];
    bool pressed = m_pressedSinceLastQuery[virtualKey];
    m_pressedSinceLastQuery[virtualKey] = false;
    return int16_t((down ? 0x8000 : 0) | (pressed ? 1 : 0));
}

bool SimDesktop::MouseButtonsSwapped()
{
    BeforeCall(__func__);
    return m_buttonsSwapped;
}

// ---------------------------------------------------------------- time

uint32_t SimDesktop::TickCount()
{
    BeforeCall(__func__);
    return m_ticks;
}

void SimDesktop::Sleep(uint32_t milliseconds)
{
    BeforeCall(__func__);
    m_sleeps.push_back(milliseconds);
    m_ticks += milliseconds;
}

int64_t SimDesktop::CalendarTime()
{
    BeforeCall(__func__);
    return m_calendarSeconds;
}

LocalDateTime SimDesktop::LocalTime()
{
    BeforeCall(__func__);
    return m_localTime;
}

// ---------------------------------------------------------------- messages, resources

void SimDesktop::PumpPendingMessages()
{
    BeforeCall(__func__);
    ++m_pumpCount;
    while (!m_tasks.empty()) {
        std::function<void()> task = std::move(m_tasks.front());
        m_tasks.pop_front();
        task();
    }
    if (m_pumpHandler) {
        std::function<void()> handler = m_pumpHandler;
        handler();
    }
}

bool SimDesktop::LoadBitmapById(int32_t id, CxImage& out)
{
    BeforeCall(__func__);
    auto it = m_bitmaps.find(id);
    if (it != m_bitmaps.end()) {
        out = it->second;
        return true;
    }
    if (m_bitmapFolder.empty()) {
        out.Free();
        return false;
    }
    std::string path = m_bitmapFolder + "/" + std::to_string(id) + ".bmp";
    return ReadBmpFile(path.c_str(), out);
}

void SimDesktop::PlaySoundFile(const std::string& path)
{
    BeforeCall(__func__);
    m_playedSounds.push_back(path);
}

std::string SimDesktop::ModuleFileName()
{
    BeforeCall(__func__);
    return m_moduleFileName;
}

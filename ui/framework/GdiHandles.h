#pragma once
// Move-only owners of GDI and USER handles. Each frees exactly what it owns:
// objects are deleted, device contexts deleted or released, selections put
// back, menus and icons destroyed. Copying would free twice, so none copies.

#include "ui/framework/Win32.h"

#include <utility>

// A GDI object (bitmap, font, brush...) deleted with DeleteObject.
template <typename Handle>
class CGdiObject {
public:
    CGdiObject() = default;
    explicit CGdiObject(Handle handle) : m_handle(handle) {}
    ~CGdiObject() { Reset(); }
    CGdiObject(CGdiObject&& other) noexcept : m_handle(other.Detach()) {}
    CGdiObject& operator=(CGdiObject&& other) noexcept
    {
        if (this != &other)
            Reset(other.Detach());
        return *this;
    }
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;

    Handle Get() const { return m_handle; }
    bool IsEmpty() const { return m_handle == nullptr; }
    explicit operator bool() const { return m_handle != nullptr; }
    // Takes ownership of handle, deleting what was held before.
    void Reset(Handle handle = nullptr)
    {
        if (m_handle && m_handle != handle)
            DeleteObject(m_handle);
        m_handle = handle;
    }
    Handle Detach() { return std::exchange(m_handle, nullptr); }

private:
    Handle m_handle = nullptr;
};

using CBitmapHandle = CGdiObject<HBITMAP>;
using CFontHandle = CGdiObject<HFONT>;

// A memory device context (CreateCompatibleDC / DeleteDC).
class CMemoryDC {
public:
    explicit CMemoryDC(HDC compatibleWith) : m_dc(CreateCompatibleDC(compatibleWith)) {}
    ~CMemoryDC()
    {
        if (m_dc)
            DeleteDC(m_dc);
    }
    CMemoryDC(const CMemoryDC&) = delete;
    CMemoryDC& operator=(const CMemoryDC&) = delete;
    HDC Get() const { return m_dc; }

private:
    HDC m_dc;
};

// A window's client or screen context (GetDC / ReleaseDC); a null window
// gives the screen's.
class CClientDC {
public:
    explicit CClientDC(HWND window) : m_window(window), m_dc(GetDC(window)) {}
    ~CClientDC()
    {
        if (m_dc)
            ReleaseDC(m_window, m_dc);
    }
    CClientDC(const CClientDC&) = delete;
    CClientDC& operator=(const CClientDC&) = delete;
    HDC Get() const { return m_dc; }

private:
    HWND m_window;
    HDC m_dc;
};

// The context of one WM_PAINT (BeginPaint / EndPaint).
class CPaintContext {
public:
    explicit CPaintContext(HWND window) : m_window(window)
    {
        m_dc = window ? BeginPaint(window, &m_paint) : nullptr;
    }
    ~CPaintContext()
    {
        if (m_window)
            EndPaint(m_window, &m_paint);
    }
    CPaintContext(const CPaintContext&) = delete;
    CPaintContext& operator=(const CPaintContext&) = delete;
    HDC Get() const { return m_dc; }
    HWND Window() const { return m_window; }
    const PAINTSTRUCT& Paint() const { return m_paint; }

private:
    HWND m_window;
    HDC m_dc;
    PAINTSTRUCT m_paint{};
};

// Selects an object into a context and puts the previous one back.
class CSelectGuard {
public:
    CSelectGuard(HDC dc, HGDIOBJ object) : m_dc(dc), m_previous(dc && object ? SelectObject(dc, object) : nullptr) {}
    ~CSelectGuard()
    {
        if (m_previous)
            SelectObject(m_dc, m_previous);
    }
    CSelectGuard(const CSelectGuard&) = delete;
    CSelectGuard& operator=(const CSelectGuard&) = delete;

private:
    HDC m_dc;
    HGDIOBJ m_previous;
};

// A menu loaded or created by the program (DestroyMenu).
class CMenuHandle {
public:
    CMenuHandle() = default;
    explicit CMenuHandle(HMENU menu) : m_menu(menu) {}
    ~CMenuHandle()
    {
        if (m_menu)
            DestroyMenu(m_menu);
    }
    CMenuHandle(CMenuHandle&& other) noexcept : m_menu(std::exchange(other.m_menu, nullptr)) {}
    CMenuHandle& operator=(CMenuHandle&& other) noexcept
    {
        if (this != &other) {
            if (m_menu)
                DestroyMenu(m_menu);
            m_menu = std::exchange(other.m_menu, nullptr);
        }
        return *this;
    }
    CMenuHandle(const CMenuHandle&) = delete;
    CMenuHandle& operator=(const CMenuHandle&) = delete;
    HMENU Get() const { return m_menu; }

private:
    HMENU m_menu = nullptr;
};

// An icon the program owns (LoadImage without LR_SHARED; DestroyIcon).
class CIconHandle {
public:
    CIconHandle() = default;
    explicit CIconHandle(HICON icon) : m_icon(icon) {}
    ~CIconHandle()
    {
        if (m_icon)
            DestroyIcon(m_icon);
    }
    CIconHandle(CIconHandle&& other) noexcept : m_icon(std::exchange(other.m_icon, nullptr)) {}
    CIconHandle& operator=(CIconHandle&& other) noexcept
    {
        if (this != &other) {
            if (m_icon)
                DestroyIcon(m_icon);
            m_icon = std::exchange(other.m_icon, nullptr);
        }
        return *this;
    }
    CIconHandle(const CIconHandle&) = delete;
    CIconHandle& operator=(const CIconHandle&) = delete;
    HICON Get() const { return m_icon; }

private:
    HICON m_icon = nullptr;
};

// An icon resource of this program at the given pixel size, owned.
inline CIconHandle LoadIconResource(int id, int size)
{
    return CIconHandle(static_cast<HICON>(
        LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id), IMAGE_ICON, size, size, 0)));
}

// A bitmap resource of this program, owned; empty when there is none.
inline CBitmapHandle LoadBitmapResource(int id)
{
    return CBitmapHandle(LoadBitmapA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id)));
}

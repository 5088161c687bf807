#include "ui/CTransBmp.h"

#include "image/CxImage.h"

CTransBmp CTransBmp::FromImage(const CxImage& image)
{
    return CTransBmp(image.IsValid() ? static_cast<HBITMAP>(image.ToBitmap()) : nullptr);
}

SIZE CTransBmp::GetSize() const
{
    BITMAP info{};
    if (IsEmpty() || GetObjectA(Get(), sizeof(info), &info) == 0)
        return SIZE{0, 0};
    return SIZE{info.bmWidth, info.bmHeight};
}

CBitmapHandle CTransBmp::CreateMask(HDC dc) const
{
    const SIZE size = GetSize();
    CBitmapHandle mask(CreateBitmap(size.cx, size.cy, 1, 1, nullptr));
    CMemoryDC maskDc(dc);
    CMemoryDC imageDc(dc);
    {
        CSelectGuard selectMask(maskDc.Get(), mask.Get());
        CSelectGuard selectImage(imageDc.Get(), Get());
        // Colour to monochrome: pixels of the source's background colour
        // become 1, all others 0.
        SetBkColor(imageDc.Get(), RGB(255, 255, 255));
        BitBlt(maskDc.Get(), 0, 0, size.cx, size.cy, imageDc.Get(), 0, 0, SRCCOPY);
    }
    return mask;
}

void CTransBmp::Draw(HDC dc, int x, int y) const
{
    const SIZE size = GetSize();
    DrawMasked(dc, x, y, size.cx, size.cy);
}

void CTransBmp::DrawStretched(HDC dc, int x, int y, int width, int height) const
{
    DrawMasked(dc, x, y, width, height);
}

void CTransBmp::DrawMasked(HDC dc, int x, int y, int width, int height) const
{
    const SIZE size = GetSize();
    if (!dc || IsEmpty() || width <= 0 || height <= 0 || size.cx <= 0 || size.cy <= 0)
        return;
    const bool stretched = width != size.cx || height != size.cy;
    CBitmapHandle mask = CreateMask(dc);
    CMemoryDC workDc(dc);
    CBitmapHandle work(CreateCompatibleBitmap(dc, width, height));
    CMemoryDC imageDc(dc);
    CMemoryDC maskDc(dc);
    CSelectGuard selectWork(workDc.Get(), work.Get());
    CSelectGuard selectImage(imageDc.Get(), Get());
    CSelectGuard selectMask(maskDc.Get(), mask.Get());

    // The destination as it is now.
    BitBlt(workDc.Get(), 0, 0, width, height, dc, x, y, SRCCOPY);
    // Monochrome 1 bits map to the background (white), 0 bits to the text colour (black).
    SetBkColor(workDc.Get(), RGB(255, 255, 255));
    SetTextColor(workDc.Get(), RGB(0, 0, 0));
    // work ^ image, & mask, ^ image: where the mask is 1 the destination
    // stays, where it is 0 the image's pixel lands.
    if (stretched) {
        SetStretchBltMode(workDc.Get(), HALFTONE);
        SetBrushOrgEx(workDc.Get(), 0, 0, nullptr);
        StretchBlt(workDc.Get(), 0, 0, width, height, imageDc.Get(), 0, 0, size.cx, size.cy, SRCINVERT);
        StretchBlt(workDc.Get(), 0, 0, width, height, maskDc.Get(), 0, 0, size.cx, size.cy, SRCAND);
        StretchBlt(workDc.Get(), 0, 0, width, height, imageDc.Get(), 0, 0, size.cx, size.cy, SRCINVERT);
    } else {
        BitBlt(workDc.Get(), 0, 0, width, height, imageDc.Get(), 0, 0, SRCINVERT);
        BitBlt(workDc.Get(), 0, 0, width, height, maskDc.Get(), 0, 0, SRCAND);
        BitBlt(workDc.Get(), 0, 0, width, height, imageDc.Get(), 0, 0, SRCINVERT);
    }
    BitBlt(dc, x, y, width, height, workDc.Get(), 0, 0, SRCCOPY);
}

#include "art/ArtCatalogue.h"

#include "art/DialogArt.h"
#include "art/GameTemplates.h"
#include "art/IconArt.h"

#include <algorithm>

#include <cstdio>
#include <filesystem>

namespace art {

std::vector<int> BitmapIds()
{
    std::vector<int> ids;
    for (const GameTemplateInfo& t : GameTemplateList())
        ids.push_back(t.id);
    for (int id : ButtonFaceIds())
        ids.push_back(id);
    ids.push_back(156);
    ids.push_back(158);
    std::sort(ids.begin(), ids.end());
    return ids;
}

CxImage DrawBitmap(int id)
{
    if (id == 156)
        return DrawSkin();
    if (id == 158)
        return DrawHintMarker();
    CxImage face = DrawButtonFace(id);
    return face.IsValid() ? face : DrawGameTemplate(id);
}

std::vector<int> IconIds() { return {128, 133, 134}; }

std::vector<uint8_t> DrawIconFile(int id)
{
    switch (id) {
    case 128: return DrawApplicationIcon();
    case 133: return DrawPlayIcon();
    case 134: return DrawFolderIcon();
    default: return {};
    }
}

bool DrawAllArt(const std::string& folder)
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path bitmaps = fs::path(folder) / "bitmaps";
    const fs::path icons = fs::path(folder) / "icons";
    fs::create_directories(bitmaps, error);
    fs::create_directories(icons, error);
    bool ok = true;
    for (int id : BitmapIds()) {
        CxImage image = DrawBitmap(id);
        const std::string path = (bitmaps / (std::to_string(id) + ".bmp")).string();
        ok = image.SaveFile(path.c_str(), CXIMAGE_FORMAT_BMP) && ok;
    }
    for (int id : IconIds()) {
        const std::vector<uint8_t> bytes = DrawIconFile(id);
        const std::string path = (icons / (std::to_string(id) + ".ico")).string();
        FILE* file = std::fopen(path.c_str(), "wb");
        if (!file) {
            ok = false;
            continue;
        }
        bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
        ok = (std::fclose(file) == 0) && written && ok;
    }
    return ok;
}

} // namespace art

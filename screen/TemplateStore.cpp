#include "screen/TemplateStore.h"

#include "image/BmpFileReader.h"

#include <string>
#include <utility>

namespace {
TemplateSource& CurrentSource()
{
    static TemplateSource source;
    return source;
}
} // namespace

bool LoadTemplateFile(int id, CxImage& out)
{
    std::string path = "resources/bitmaps/" + std::to_string(id) + ".bmp";
    return ReadBmpFile(path.c_str(), out);
}

bool LoadTemplate(int id, CxImage& out)
{
    const TemplateSource& source = CurrentSource();
    bool ok = source ? source(id, out) : LoadTemplateFile(id, out);
    if (!ok)
        out.Free();
    return ok && out.IsValid();
}

void SetTemplateSource(TemplateSource source) { CurrentSource() = std::move(source); }

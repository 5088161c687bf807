#include "screen/TemplateStore.h"

#include "image/BmpFileReader.h"

#include <algorithm>
#include <utility>

namespace {

struct Store {
    TemplateSource source;
    std::vector<int> failed;
    unsigned generation = 0;
};

Store& CurrentStore()
{
    static Store store;
    return store;
}

} // namespace

TemplateSource TemplateFolder(const std::string& folder)
{
    return [folder](int id, CxImage& out) {
        const std::string path = folder + "/" + std::to_string(id) + ".bmp";
        return ReadBmpFile(path.c_str(), out);
    };
}

bool LoadTemplate(int id, CxImage& out)
{
    Store& store = CurrentStore();
    const bool ok = store.source && store.source(id, out) && out.IsValid();
    if (!ok) {
        out.Free();
        if (std::find(store.failed.begin(), store.failed.end(), id) == store.failed.end())
            store.failed.push_back(id);
    }
    return ok;
}

void SetTemplateSource(TemplateSource source)
{
    Store& store = CurrentStore();
    store.source = std::move(source);
    store.failed.clear();
    ++store.generation;
}

std::vector<int> MissingTemplates(const std::vector<int>& ids)
{
    std::vector<int> missing;
    CxImage picture;
    for (int id : ids) {
        if (!LoadTemplate(id, picture))
            missing.push_back(id);
    }
    return missing;
}

std::vector<int> FailedTemplates() { return CurrentStore().failed; }

unsigned TemplateSourceGeneration() { return CurrentStore().generation; }

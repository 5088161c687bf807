#include "pixels/TemplateStore.h"

#include "image/BmpFileReader.h"

#include <algorithm>
#include <map>
#include <utility>

namespace {

// The pictures loaded are kept until the source changes: the reader searches
// for the same few dozen templates several times a second, and a load from
// the program's resources costs a round of GDI calls each time.
struct Store {
    TemplateSource source;
    std::map<int, CxImage> loaded;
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
    const auto kept = store.loaded.find(id);
    if (kept != store.loaded.end()) {
        out = kept->second;
        return true;
    }
    if (store.source && store.source(id, out) && out.IsValid()) {
        store.loaded[id] = out;
        return true;
    }
    out.Free();
    if (std::find(store.failed.begin(), store.failed.end(), id) == store.failed.end())
        store.failed.push_back(id);
    return false;
}

void SetTemplateSource(TemplateSource source)
{
    Store& store = CurrentStore();
    store.source = std::move(source);
    store.loaded.clear();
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

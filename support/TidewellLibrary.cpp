#include "support/TidewellLibrary.h"

#include "platform/ProgramFolder.h"
#include "platform/Win32Platform.h"

#include <windows.h>

namespace {

template <class F>
F Entry(HMODULE module, const char* name)
{
    return reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

} // namespace

TidewellLibrary::~TidewellLibrary()
{
    if (m_module)
        FreeLibrary(static_cast<HMODULE>(m_module));
}

bool TidewellLibrary::Load(const std::string& folder)
{
    if (m_module)
        return true;
    const std::string where = folder.empty() ? FolderOfPath(ModulePath(nullptr)) : folder + "\\";
    // Only a full path: a bare name would be looked up along the search path.
    if (where.empty())
        return false;
    std::string path = where + kTidewellFileName;
    if (GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES)
        return false;
    // The library's own imports are looked up in its folder and the system
    // folder, not along the search path either.
    HMODULE module = LoadLibraryExA(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (!module)
        return false;
    m_requestAFeature = Entry<Action>(module, "RequestAFeature");
    m_forum = Entry<Action>(module, "Forum");
    m_helpFile = Entry<Action>(module, "HelpFile");
    m_bugReport = Entry<Report>(module, "BugReport");
    if (!m_requestAFeature || !m_forum || !m_helpFile || !m_bugReport) {
        FreeLibrary(module);
        m_requestAFeature = m_forum = m_helpFile = nullptr;
        m_bugReport = nullptr;
        return false;
    }
    m_module = module;
    return true;
}

void TidewellLibrary::RequestAFeature() const
{
    if (m_requestAFeature)
        m_requestAFeature();
}

void TidewellLibrary::Forum() const
{
    if (m_forum)
        m_forum();
}

void TidewellLibrary::HelpFile() const
{
    if (m_helpFile)
        m_helpFile();
}

void TidewellLibrary::BugReport(const char* topic, uintptr_t window) const
{
    if (m_bugReport)
        m_bugReport(topic, reinterpret_cast<void*>(window));
}

TidewellLibrary& Tidewell()
{
    static TidewellLibrary library;
    return library;
}

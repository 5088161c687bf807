#include "platform/Platform.h"

#include "platform/SimDesktop.h"

namespace {

Platform* installed = nullptr;

// Until the program installs its real platform, calls land on an empty
// desktop: nothing outside the process is touched by accident.
Platform& EmptyDesktop()
{
    static SimDesktop desktop;
    return desktop;
}

} // namespace

Platform& CurrentPlatform()
{
    return installed ? *installed : EmptyDesktop();
}

void SetCurrentPlatform(Platform* platform)
{
    installed = platform;
}

ScopedPlatform::ScopedPlatform(Platform& platform) : m_previous(installed)
{
    installed = &platform;
}

ScopedPlatform::~ScopedPlatform()
{
    installed = m_previous;
}

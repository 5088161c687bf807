#include "app/StartupCheck.h"

const RequiredResource* FirstMissingResource(const std::vector<RequiredResource>& required,
                                             const std::function<bool(const RequiredResource&)>& exists)
{
    for (const RequiredResource& r : required)
        if (!exists(r))
            return &r;
    return nullptr;
}

std::string MissingResourceMessage(const RequiredResource& missing)
{
    return "Keelmate cannot start: its " + missing.kind + " resource " + std::to_string(missing.id) +
           " is missing. Please reinstall the program.";
}

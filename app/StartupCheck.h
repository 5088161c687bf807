#pragma once
// The start-up check of the program's own resources: a resource that is
// missing stops the program with a message naming it, before any window
// could show half a picture.

#include <functional>
#include <string>
#include <vector>

struct RequiredResource {
    std::string kind; // "bitmap", "icon", "dialog", "menu"
    int id = 0;
};

// The first resource that exists() denies, or nullptr when all are there.
const RequiredResource* FirstMissingResource(const std::vector<RequiredResource>& required,
                                             const std::function<bool(const RequiredResource&)>& exists);

// The message shown for a missing resource.
std::string MissingResourceMessage(const RequiredResource& missing);

#pragma once
// The game templates: small cut-outs of the game pictures by resource id,
// each of the size the screen reader expects.

#include "image/CxImage.h"

#include <vector>

namespace art {

struct GameTemplateInfo {
    int id;
    int width;
    int height;
};

// Every game template, in resource id order.
const std::vector<GameTemplateInfo>& GameTemplateList();

// The picture of template `id` (24-bit); empty for an id that is not a game template.
CxImage DrawGameTemplate(int id);

} // namespace art

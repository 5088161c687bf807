#pragma once
// Template pictures by resource id, from a source named explicitly: the
// Windows program reads its own bitmap resources through the platform;
// tests, benchmarks and tools name the folder of BMP files they use. Until a
// source is set nothing loads. A template that cannot be loaded is recorded,
// so the program can tell the user instead of silently never matching.

#include "image/CxImage.h"

#include <functional>
#include <string>
#include <vector>

using TemplateSource = std::function<bool(int id, CxImage& out)>;

// Loads template `id` into out; false (out left empty) when it cannot be had,
// and the id is then added to the failed ones. A picture once loaded is
// kept and handed out again until the source is replaced.
bool LoadTemplate(int id, CxImage& out);

// Replaces the source of LoadTemplate and forgets earlier failures; an empty
// function leaves no source.
void SetTemplateSource(TemplateSource source);

// A source reading "<folder>/<id>.bmp".
TemplateSource TemplateFolder(const std::string& folder);

// The ids among `ids` that the current source cannot load (a start-up check).
std::vector<int> MissingTemplates(const std::vector<int>& ids);

// The ids that failed to load since the source was set, each once, in order.
std::vector<int> FailedTemplates();

// Changes whenever the source is replaced, so that pictures derived from the
// templates (their scaled forms) know when to be made again.
unsigned TemplateSourceGeneration();

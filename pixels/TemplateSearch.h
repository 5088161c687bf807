#pragma once
// Template search in windowCapture.
//
// Candidates are top-left corners tried row by row from the top, each row from
// the left; the first one that fits wins, and `found` becomes its centre,
// window-relative. On failure `found` is left as it was. A template larger
// than the region, an empty capture, or a template that cannot be loaded (or
// is not 24-bit) is not found.

#include "image/CxImage.h"
#include "pixels/Geometry.h"

// How a template is looked for.
struct SearchSettings {
    // Per channel: a pixel fits when red, green and blue each differ by at most this.
    int tolerance = 0;
    // The display scale of the page searched (1.0 = 100 %). The searches by
    // template id look for the template drawn at this scale: at 1.0 the
    // picture itself, at other scales its scaled form, made once per id,
    // scale and tolerance and kept.
    double scale = 1.0;
};

// Strict: every template pixel must match within the tolerance.
bool FindTemplate(int templateId, const Rect& region, const SearchSettings& settings, Point& found);
bool FindTemplate(const CxImage& templ, const Rect& region, int tolerance, Point& found);

// Loose: up to `percent` per cent of the template's pixels may fail.
bool FindTemplateLoose(int templateId, const Rect& region, const SearchSettings& settings, Point& found,
                       int percent);
bool FindTemplateLoose(const CxImage& templ, const Rect& region, int tolerance, Point& found, int percent);

// How closely the template, drawn at the settings' scale, fits where the strict
// search finds it in the region: the mean difference per colour byte at its
// best place there (or beside it, for a smooth picture); negative when the
// strict search finds nothing. Pictures drawn at another scale than the
// page's fit worse than the right one, so this tells scales apart where an
// anchor passes the search at more than one.
double TemplateFitError(int templateId, const Rect& region, const SearchSettings& settings);

// The number of failing pixels the loose search allows: percent / 100 of the
// template's pixels, rounded to single precision and truncated.
int32_t LooseBudget(int percent, int32_t width, int32_t height);

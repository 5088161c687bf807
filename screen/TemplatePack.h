#pragma once
// A template pack: a folder of "<id>.bmp" files that replace the built-in
// pictures of those ids, and an optional "colours.txt" with the reader's
// colours, so that the program can be taught a changed game without a
// rebuild. The pack is checked whole before anything of it is used; what
// fails the check is listed by id and the built-in picture stays in force.

#include "image/CxImage.h"
#include "screen/ReaderColours.h"
#include "pixels/TemplateStore.h"

#include <map>
#include <string>
#include <vector>

constexpr const char* kPackColoursFile = "colours.txt";

struct PackProblem {
    int id;             // template id; 0 for the colours file
    std::string reason; // what is wrong, in words
};

struct TemplatePack {
    std::map<int, CxImage> pictures; // the accepted pictures by id
    ReaderColours colours{};         // built-in ones where the pack has none
    int colourCount = 0;             // colours the pack set
    std::vector<PackProblem> problems;
};

// Reads and checks the pack in folder against the built-in source: each
// "<id>.bmp" of a template the reader uses must be a readable 24-bit BMP of
// the built-in picture's size. A folder that does not exist is an empty pack.
TemplatePack ReadTemplatePack(const std::string& folder, const TemplateSource& builtIn);

// A source that answers from the pack first and from builtIn otherwise.
TemplateSource PackSource(const TemplatePack& pack, TemplateSource builtIn);

// Makes the pack's pictures and colours the reader's: a source that answers
// from the pack first and from builtIn otherwise, and the pack's colours.
void InstallTemplatePack(const TemplatePack& pack, TemplateSource builtIn);

// One line for the about box and the bug report, e.g.
// "Template pack: 12 pictures and 3 colours replaced".
std::string PackStatusLine(const TemplatePack& pack);
// The message listing every rejected file; empty when there is none.
std::string PackProblemMessage(const TemplatePack& pack);

// The running program's pack: the folder "templates" beside it, and its own
// bitmap resources as the built-in pictures.
std::string ProgramPackFolder();
TemplateSource ProgramBitmaps();

// The status line of the pack in force (set by InstallTemplatePack).
std::string CurrentPackStatus();

// Writes a pack: "<id>.bmp" for every picture and the colours file when
// colourCount > 0 (folder must exist). False when a file could not be written.
bool WriteTemplatePack(const std::string& folder, const std::map<int, CxImage>& pictures,
                       const ReaderColours& colours, const std::vector<int>& colourIndexes);

// The colours file's text and its reading: lines "name = R, G, B"; '#' starts
// a comment. Unknown names and malformed lines become problems.
std::string FormatPackColours(const ReaderColours& colours, const std::vector<int>& colourIndexes);
int ParsePackColours(const std::string& text, ReaderColours& colours, std::vector<PackProblem>& problems);

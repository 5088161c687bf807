#include "screen/ReaderColours.h"

#include "image/CxImage.h"

ReaderColours BuiltInReaderColours()
{
    return ReaderColours{RgbColour(252, 57, 21),  RgbColour(255, 0, 0), RgbColour(250, 253, 253),
                         RgbColour(106, 172, 205), RgbColour(33, 33, 33), RgbColour(0, 0, 0),
                         RgbColour(255, 150, 0)};
}

ReaderColours readerColours = BuiltInReaderColours();

const char* ReaderColourName(int index)
{
    static const char* const kNames[kReaderColourCount] = {"hit",        "marked",      "sunk", "miss",
                                                           "label-grey", "label-black", "edge"};
    return (index >= 0 && index < kReaderColourCount) ? kNames[index] : "";
}

uint32_t& ReaderColourAt(ReaderColours& colours, int index)
{
    uint32_t* const fields[kReaderColourCount] = {&colours.hit,       &colours.marked,     &colours.sunk,
                                                  &colours.miss,      &colours.labelGrey,  &colours.labelBlack,
                                                  &colours.edge};
    return *fields[(index >= 0 && index < kReaderColourCount) ? index : 0];
}

#pragma once
// The colours the reader looks for besides its template pictures: the board's
// marker colours and the game-over screen's label plate and button edge. A
// template pack may carry its own; otherwise the game's built-in ones apply.

#include <cstdint>
#include <string>

struct ReaderColours {
    uint32_t hit;         // a hit on the opponent's grid
    uint32_t marked;      // a cell marked by the player
    uint32_t sunk;        // the ring around a sunk ship's cells
    uint32_t miss;        // a miss
    uint32_t labelGrey;   // the dark plate beside Play Again
    uint32_t labelBlack;  // its other accepted shade
    uint32_t edge;        // the orange edge of Play Again
};

// The colours of the game as the program ships.
ReaderColours BuiltInReaderColours();

// The colours in force; the built-in ones until a pack replaces them.
extern ReaderColours readerColours;

// Names of the colours as a pack's colours file writes them, and access by name.
constexpr int kReaderColourCount = 7;
const char* ReaderColourName(int index);
uint32_t& ReaderColourAt(ReaderColours& colours, int index);

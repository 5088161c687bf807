#include <array>

#include "testsupport/EngineTestSupport.h"

namespace {

struct Lcg {
    uint32_t state;
    int64_t placementDraws = 0; // (r, c, o) triples drawn to place ships
    int Next()
    {
        state = state * 214013u + 2531011u;
        return static_cast<int>((state >> 16) & 0x7fff);
    }
};

bool Shown(const std::string& state, int p)
{
    return state.at(p) == kShown;
}

struct Placement {
    int cells[10];
    int length = 0; // 0 when it leaves the grid
};

Placement PlacementAt(int r, int c, int o, int length)
{
    Placement p;
    if ((o == 0 ? c : r) > 10 - length) {
        return p;
    }
    for (int k = 0; k < length; ++k) {
        p.cells[k] = o == 0 ? r * 10 + c + k : (r + k) * 10 + c;
    }
    p.length = length;
    return p;
}

bool Free(const Board& b, const Placement& p)
{
    if (p.length == 0) {
        return false;
    }
    for (int k = 0; k < p.length; ++k) {
        const square& cell = b[p.cells[k]];
        if (cell.miss || cell.sunk || cell.occupied) {
            return false;
        }
    }
    return true;
}

bool HasRoom(const Board& b, int length)
{
    for (int r = 0; r < 10; ++r) {
        for (int c = 0; c < 10; ++c) {
            for (int o = 0; o < 2; ++o) {
                if (Free(b, PlacementAt(r, c, o, length))) {
                    return true;
                }
            }
        }
    }
    return false;
}

bool PlaceShip(Board& b, int length, Lcg& random)
{
    for (int failed = 1;; ++failed) {
        int r = random.Next() % 10;
        int c = random.Next() % 10;
        int o = random.Next() % 2;
        ++random.placementDraws;
        Placement placement = PlacementAt(r, c, o, length);
        if (Free(b, placement)) {
            for (int k = 0; k < placement.length; ++k) {
                b[placement.cells[k]].occupied = true;
            }
            return true;
        }
        if (failed == 64 && !HasRoom(b, length)) {
            return false;
        }
    }
}

bool PlaceFleet(Board& b, const std::vector<int>& lengths, Lcg& random)
{
    for (int length : lengths) {
        if (!PlaceShip(b, length, random)) {
            return false;
        }
    }
    return true;
}

void ClearOccupied(Board& b)
{
    for (square& cell : b) {
        cell.occupied = false;
    }
}

int Sum(const std::array<int, 100>& count, std::initializer_list<int> cells)
{
    int sum = 0;
    for (int i : cells) {
        sum += count[i];
    }
    return sum;
}

// Score of cell i by the first rule that applies; -1 when none does.
int Score(const std::array<int, 100>& count, const std::string& s, bool area, bool hitOrSunk, int i)
{
    int r = i / 10, c = i % 10;
    if (area && Shown(s, element::kCrossWeapon) && i >= 10 && i <= 89) {
        return Sum(count, {i, i - 10, i + 10}) + (c > 0 ? count[i - 1] : 0) + (c < 9 ? count[i + 1] : 0);
    }
    if (area && Shown(s, element::kColumnOfThreeWeapon) && i < 80) {
        return Sum(count, {i, i + 10, i + 20});
    }
    if (area && Shown(s, element::kSpacedFourWeapon) && i < 40) {
        return Sum(count, {i, i + 20, i + 40, i + 60});
    }
    if (area && Shown(s, element::kFiveInRowWeapon) && c <= 5) {
        return Sum(count, {i, i + 1, i + 2, i + 3, i + 4});
    }
    if (area && Shown(s, element::kColumnWeapon)) {
        return Sum(count, {c, c + 10, c + 20, c + 30, c + 40, c + 50, c + 60, c + 70, c + 80, c + 90});
    }
    if (area && Shown(s, element::kRowWeapon)) {
        int first = r * 10;
        return Sum(count, {first, first + 1, first + 2, first + 3, first + 4, first + 5, first + 6, first + 7,
                           first + 8, first + 9});
    }
    return hitOrSunk ? count[i] : -1;
}

} // namespace

ShotPoint ReferenceSearch(const Board& board, const std::string& state, uint32_t seed, int64_t* draws)
{
    Lcg random{seed};
    Board a = board;
    ClearOccupied(a);

    const int positions[6] = {element::kFleetBar5,  element::kFleetBar4A, element::kFleetBar4B,
                              element::kFleetBar3B, element::kFleetBar3A, element::kFleetBar2};
    const int lengths[6] = {5, 4, 4, 3, 3, 2};
    std::vector<int> afloat;
    for (int k = 0; k < 6; ++k) {
        if (Shown(state, positions[k]) && HasRoom(a, lengths[k])) {
            afloat.push_back(lengths[k]);
        }
    }
    bool anyOpenHit = false, anyMarked = false, hitOrSunk = false;
    for (const square& cell : a) {
        anyOpenHit = anyOpenHit || (cell.hit && !cell.sunk);
        anyMarked = anyMarked || cell.marked;
        hitOrSunk = hitOrSunk || cell.hit || cell.sunk;
    }

    std::array<int, 100> count{};
    for (int sample = 0; sample < 500; ++sample) {
        Board b = a;
        if (!anyOpenHit) {
            while (!PlaceFleet(b, afloat, random)) {
                ClearOccupied(b);
            }
        } else {
            for (;;) {
                ClearOccupied(b);
                bool placed = PlaceFleet(b, afloat, random);
                if (afloat.empty()) {
                    break;
                }
                bool covered = placed;
                for (const square& cell : b) {
                    covered = covered && !(cell.hit && !cell.sunk && !cell.occupied);
                }
                if (covered) {
                    break;
                }
            }
        }
        for (int j = 0; j < 100; ++j) {
            if (b[j].occupied && !b[j].marked && !b[j].hit) {
                ++count[j];
            }
        }
    }

    if (draws) {
        *draws = random.placementDraws;
    }

    bool weapon = false;
    for (int p = element::kFirstWeapon; p <= element::kLastWeapon; ++p) {
        weapon = weapon || Shown(state, p);
    }
    bool area = weapon && !(Shown(state, element::kWeaponBanner) && anyMarked);
    int best = 0, chosen = -1;
    for (int i = 0; i < 100; ++i) {
        int score = Score(count, state, area, hitOrSunk, i);
        if (score > best) {
            best = score;
            chosen = i;
        }
    }
    if (chosen >= 0) {
        return ShotPoint{a[chosen].x, a[chosen].y};
    }
    std::vector<int> untouched;
    for (int i = 0; i < 100; ++i) {
        if (a[i].IsUntouched()) {
            untouched.push_back(i);
        }
    }
    if (untouched.empty()) {
        return ShotPoint{};
    }
    int k = random.Next() % static_cast<int>(untouched.size());
    return ShotPoint{a[untouched[k]].x, a[untouched[k]].y};
}

#include "engine/LearnedDraws.h"

#include <algorithm>

#include "engine/Fleet.h"
#include "engine/Random.h"

namespace {

// The placement's cells and their eight neighbours on the grid.
CellMask Around(const CellMask& placement)
{
    CellMask around;
    ForEachCell(placement, [&](int cell) {
        const int row = cell / kBoardSide, column = cell % kBoardSide;
        for (int r = std::max(0, row - 1); r <= std::min(kBoardSide - 1, row + 1); ++r) {
            for (int c = std::max(0, column - 1); c <= std::min(kBoardSide - 1, column + 1); ++c) {
                around.Set(r * kBoardSide + c);
            }
        }
    });
    return around;
}

// How often the plain search puts a ship of each length on each placement, in
// units of the uniform share (1 on average): ships placed one after another
// without overlap lie on the border more often than a single ship would.
// Drawn once from a fixed seed and averaged over the eight symmetries of the
// grid, which the plain search shares.
using PlacementShares = std::array<std::array<double, ShipPlacements::kDrawCount>, LearnedFleets::kLengths>;

const PlacementShares& PlainShares()
{
    static const PlacementShares shares = [] {
        constexpr int kFleets = 40000;
        PlacementShares counts{};
        RandomSequence random(54321);
        for (int fleet = 0; fleet < kFleets; ++fleet) {
            CellMask occupied;
            for (const FleetShip& ship : kFleet) {
                const CellMask* byDraw = ShipPlacements::ForLength(ship.length).ByDraw();
                int p;
                do {
                    p = (random.Next() % 100) * 2 + random.Next() % 2;
                } while (byDraw[p].Intersects(occupied | kOffGrid));
                occupied |= byDraw[p];
                counts[size_t(ship.length - LearnedFleets::kMinLength)][size_t(p)] += 1;
            }
        }
        // Each placement's count averaged with those of its images under the
        // symmetries: the same set of cells, turned or mirrored.
        PlacementShares shares{};
        for (int length = LearnedFleets::kMinLength; length <= LearnedFleets::kMaxLength; ++length) {
            const size_t l = size_t(length - LearnedFleets::kMinLength);
            const CellMask* byDraw = ShipPlacements::ForLength(length).ByDraw();
            double total = 0;
            int onGrid = 0;
            for (int p = 0; p < ShipPlacements::kDrawCount; ++p) {
                if (byDraw[p].Intersects(kOffGrid)) {
                    continue;
                }
                ++onGrid;
                total += counts[l][size_t(p)];
                double sum = 0;
                for (int symmetry = 0; symmetry < 8; ++symmetry) {
                    CellMask image;
                    ForEachCell(byDraw[p], [&](int cell) {
                        int r = cell / kBoardSide, c = cell % kBoardSide;
                        if (symmetry & 1) r = kBoardSide - 1 - r;
                        if (symmetry & 2) c = kBoardSide - 1 - c;
                        if (symmetry & 4) std::swap(r, c);
                        image.Set(r * kBoardSide + c);
                    });
                    for (int q = 0; q < ShipPlacements::kDrawCount; ++q) {
                        if (byDraw[q] == image) {
                            sum += counts[l][size_t(q)];
                            break;
                        }
                    }
                }
                shares[l][size_t(p)] = sum / 8;
            }
            for (int p = 0; p < ShipPlacements::kDrawCount; ++p) {
                shares[l][size_t(p)] *= onGrid / total;
            }
        }
        return shares;
    }();
    return shares;
}

// How far the placement keeps from the border: 0 on it, up to 4 in the middle.
int Ring(const CellMask& placement)
{
    int ring = kBoardSide;
    ForEachCell(placement, [&](int cell) {
        const int row = cell / kBoardSide, column = cell % kBoardSide;
        ring = std::min({ring, row, column, kBoardSide - 1 - row, kBoardSide - 1 - column});
    });
    return ring;
}

// Each placement's weight: its count, plus kSmoothing times the mean count of
// the placements as far from the border, plus one. Counts of a few hundred
// games on single placements are mostly chance; the means over a ring are
// not, and keep what a ring's placements share (edge huggers) while a
// placement chosen again and again (a favourite layout) still stands out.
std::vector<double> Weights(const LearnedFleets& learned, int length, const std::vector<int>& onGrid)
{
    const CellMask* byDraw = ShipPlacements::ForLength(length).ByDraw();
    double ringCount[kBoardSide] = {};
    int ringSize[kBoardSide] = {};
    for (int p : onGrid) {
        ringCount[Ring(byDraw[p])] += learned.At(length, p);
        ++ringSize[Ring(byDraw[p])];
    }
    // The search places the ships drawn one after another without overlap,
    // which by itself moves them as the plain search's shares show; the
    // draws are divided by those shares so that the layouts come out as the
    // counts say, and against fleets placed uniformly as the plain search's.
    const auto& plain = PlainShares()[size_t(length - LearnedFleets::kMinLength)];
    std::vector<double> weights;
    for (int p : onGrid) {
        const int ring = Ring(byDraw[p]);
        const double weight = learned.At(length, p) + LearnedDraws::kSmoothing * ringCount[ring] / ringSize[ring] + 1.0;
        weights.push_back(weight / plain[size_t(p)]);
    }
    return weights;
}

// One entry for every placement on the grid, so none is out of reach however
// many games are counted, and the rest in proportion to the weights, filled
// along the cumulative shares.
std::vector<uint8_t> DrawTable(const LearnedFleets& learned, int length)
{
    const CellMask* byDraw = ShipPlacements::ForLength(length).ByDraw();
    std::vector<int> onGrid;
    for (int p = 0; p < ShipPlacements::kDrawCount; ++p) {
        if (!byDraw[p].Intersects(kOffGrid)) {
            onGrid.push_back(p);
        }
    }
    const std::vector<double> weights = Weights(learned, length, onGrid);
    double total = 0;
    for (double weight : weights) {
        total += weight;
    }
    std::vector<uint8_t> table;
    table.reserve(LearnedDraws::kTableSize);
    const double shared = LearnedDraws::kTableSize - static_cast<double>(onGrid.size());
    double cumulative = 0;
    for (size_t k = 0; k < onGrid.size(); ++k) {
        const int p = onGrid[k];
        cumulative += weights[k] / total;
        const size_t end = std::min<size_t>(LearnedDraws::kTableSize, k + 1 + static_cast<size_t>(cumulative * shared + 0.5));
        do {
            table.push_back(static_cast<uint8_t>(p));
        } while (table.size() < end);
    }
    table.resize(LearnedDraws::kTableSize, static_cast<uint8_t>(onGrid.back()));
    return table;
}

// How often fleets drawn from the tables keep their ships apart with no rule
// making them: a fixed number of fleets from a fixed seed, the same every time.
double ApartByChance(const LearnedDraws& draws)
{
    constexpr int kFleets = 4000;
    RandomSequence random(12345);
    int apart = 0;
    for (int fleet = 0; fleet < kFleets; ++fleet) {
        CellMask occupied;
        for (const FleetShip& ship : kFleet) {
            const uint8_t* table = draws.TableFor(ship.length);
            const CellMask* byDraw = ShipPlacements::ForLength(ship.length).ByDraw();
            CellMask placement;
            do {
                placement = byDraw[table[random.Next() & (LearnedDraws::kTableSize - 1)]];
            } while (placement.Intersects(occupied));
            occupied |= placement;
        }
        apart += ShipsApart(occupied) ? 1 : 0;
    }
    return static_cast<double>(apart) / kFleets;
}

} // namespace

LearnedDraws::LearnedDraws(const LearnedFleets& learned)
{
    for (int length = LearnedFleets::kMinLength; length <= LearnedFleets::kMaxLength; ++length) {
        const size_t i = size_t(length - LearnedFleets::kMinLength);
        m_tables[i] = DrawTable(learned, length);
        const CellMask* byDraw = ShipPlacements::ForLength(length).ByDraw();
        for (int p = 0; p < ShipPlacements::kDrawCount; ++p) {
            m_around[i][size_t(p)] = byDraw[p].Intersects(kOffGrid) ? kOffGrid : Around(byDraw[p]);
        }
    }
    // Layouts built apart make a share m of all; the others keep their ships
    // apart by chance (u), so apart fleets make m + (1 - m) u of the layouts,
    // which is set to the learned share f (half a fleet either way keeps f off 0 and 1).
    const double u = ApartByChance(*this);
    const double f = (learned.apartGames + 0.5) / (learned.games + 1.0);
    const double m = u < 1 ? std::clamp((f - u) / (1 - u), 0.0, 1.0) : 0.0;
    m_apartShare = static_cast<int32_t>(m * kTableSize + 0.5);
}

std::shared_ptr<const LearnedDraws> LearnedDrawsFor(const LearnedFleets& learned, bool learningOn)
{
    if (!learningOn || !learned.Active()) {
        return nullptr;
    }
    return std::make_shared<const LearnedDraws>(learned);
}

#include "sim/GameModel.h"

#include "engine/Fleet.h"
#include "game/ScreenState.h"

#include <algorithm>
#include <sstream>

namespace sim {

namespace {

// Where the game takes a press of each button, from the origin of its
// screen: the button's whole face as the game lays it out, which is wider
// than the picture the renderer draws for some of them.
struct ButtonArea {
    int position, left, top, right, bottom;
};
const ButtonArea kButtonAreas[] = {
    {element::kContinueButton, 553, 415, 663, 453},
    {element::kOkButton, 312, -62, 385, -31},
    {element::kRetreatButton, 651, 337, 721, 373},
    {element::kSalvoButton, 324, 261, 381, 289},
    {element::kRevealButton, 407, 343, 490, 381},
    {element::kRepairButton, 313, 247, 397, 286},
    {element::kShipsButton, -233, 275, -117, 314},
    {element::kFleetButton, -233, 226, -116, 265},
    {element::kWeaponSelect, 578, 38, 665, 68},
};
// Buttons whose press area is their picture with a small margin.
constexpr int kPictureMargin = 3;

// The opponent's grid: 10 x 10 cells of 27 pixels from this corner of the origin.
constexpr int kGridLeft = 216, kGridTop = -29, kCellPitch = 27;

const char* const kDisturbanceWords[] = {"waiting", "overlays", "weapons"};

bool Inside(const PageRect& r, int x, int y) { return x >= r.left && x <= r.right && y >= r.top && y <= r.bottom; }

PageRect Grown(const PageRect& r, int by)
{
    return r.IsEmpty() ? r : PageRect{r.left - by, r.top - by, r.right + by, r.bottom + by};
}

const char* StrikeName(int result)
{
    switch (result) {
    case 0: return "miss";
    case 1: return "hit";
    case 2: return "sunk";
    default: return "repeat";
    }
}

} // namespace

bool ParseDisturbances(const std::string& text, uint32_t& out)
{
    if (text == "all") {
        out = kAllDisturbances;
        return true;
    }
    uint32_t result = 0;
    if (text != "none" && !text.empty()) {
        std::stringstream words(text);
        std::string word;
        while (std::getline(words, word, ',')) {
            bool known = false;
            for (int bit = 0; bit < 3; ++bit)
                if (word == kDisturbanceWords[bit]) {
                    result |= 1u << bit;
                    known = true;
                }
            if (!known)
                return false;
        }
    }
    out = result;
    return true;
}

std::string DisturbanceNames(uint32_t disturbances)
{
    std::string names;
    for (int bit = 0; bit < 3; ++bit)
        if (disturbances & (1u << bit))
            names += (names.empty() ? "" : ",") + std::string(kDisturbanceWords[bit]);
    return names.empty() ? "none" : names;
}

int KindOf(Phase phase)
{
    switch (phase) {
    case Phase::Lobby: return 1;
    case Phase::Message: return 2;
    case Phase::Fleet: return 3;
    case Phase::Board: return 4;
    case Phase::GameOver: return 5;
    case Phase::Waiting:
    case Phase::Closed: return 6;
    case Phase::RoundWon: return 7;
    }
    return 0;
}

const char* PhaseName(Phase phase)
{
    switch (phase) {
    case Phase::Lobby: return "lobby";
    case Phase::Waiting: return "waiting";
    case Phase::Message: return "message";
    case Phase::Fleet: return "fleet";
    case Phase::Board: return "board";
    case Phase::RoundWon: return "round_won";
    case Phase::GameOver: return "game_over";
    case Phase::Closed: return "closed";
    }
    return "";
}

GameEvent ClickLogEntry(int screenX, int screenY, bool onPage, int pageX, int pageY, int kind,
                     const ClickResult& result)
{
    GameEvent e("click");
    e.Add("x", screenX).Add("y", screenY);
    if (onPage)
        e.Add("page_x", pageX).Add("page_y", pageY);
    e.Add("screen", kind);
    switch (result.target) {
    case ClickTarget::Nothing: e.Add("hit", "nothing"); break;
    case ClickTarget::Element: e.Add("hit", "element").Add("element", result.element); break;
    case ClickTarget::Cell: e.Add("hit", "cell").Add("cell", result.cell); break;
    }
    return e.Add("legal", result.legal).Add("why", onPage ? result.why : std::string("outside the page"));
}

GameModel::GameModel(const GameOptions& options) : m_options(options), m_random(options.seed)
{
    m_options.speed = std::clamp(m_options.speed, 1, 10);
    m_shipAt.fill(-1);
    m_cells.fill(CellState::Water);
}

void GameModel::Start(uint32_t now)
{
    Emit(GameEvent("start")
             .Add("seed", m_options.seed)
             .Add("games", m_options.games)
             .Add("speed", m_options.speed)
             .Add("disturbances", DisturbanceNames(m_options.disturbances)));
    Show(m_options.disturbances & kWaitingScreens ? Phase::Lobby : Phase::Fleet, now);
}

void GameModel::Update(uint32_t now)
{
    if (!m_timerArmed || int32_t(now - m_dueTick) < 0)
        return;
    m_timerArmed = false;
    if (m_phase == Phase::Waiting) {
        m_continueShown = true;
        Changed();
    } else if (m_phase == Phase::Board && !m_playersTurn) {
        BeginPlayersTurn();
    }
}

void GameModel::Show(Phase phase, uint32_t now)
{
    m_phase = phase;
    m_timerArmed = false;
    m_anchorVariant = Random(3);
    m_buttonVariant = Random(2);
    Emit(GameEvent("screen").Add("kind", KindOf(phase)).Add("name", PhaseName(phase)));
    switch (phase) {
    case Phase::Waiting:
        m_continueShown = false;
        m_timerArmed = true;
        m_dueTick = now + Delay(3);
        break;
    case Phase::Fleet: m_fleetPlaced = false; break;
    case Phase::Board: StartGame(now); break;
    default: break;
    }
    Changed();
}

void GameModel::StartGame(uint32_t now)
{
    ++m_gamesStarted;
    m_cells.fill(CellState::Water);
    m_hitsOn.fill(0);
    m_shots = m_hits = 0;
    m_overlay = m_weapon = -1;
    m_weaponArmed = false;
    PlaceFleet();
    Emit(GameEvent("game_start").Add("game", m_gamesStarted));
    if (Random(2) == 0)
        GiveTurn(false, now);
    else
        BeginPlayersTurn();
}

// The hidden fleet, drawn as the chosen kind of opponent places it.
void GameModel::PlaceFleet()
{
    m_shipAt = DrawFleet(m_options.population, m_random);
}

void GameModel::GiveTurn(bool player, uint32_t now)
{
    m_playersTurn = player;
    if (!player) {
        m_timerArmed = true;
        m_dueTick = now + Delay(2);
    }
    Emit(GameEvent("turn").Add("player", player));
    Changed();
}

// The opponent has fired; now and then the game also puts a button over the
// board or offers a weapon as the player's turn begins, never in the middle
// of it, so what the player saw when choosing a shot still holds.
void GameModel::BeginPlayersTurn()
{
    if ((m_options.disturbances & kOverlayButtons) && m_overlay < 0 && Random(6) == 0) {
        m_overlay = element::kRetreatButton + Random(4); // one of the four buttons over the board
        Emit(GameEvent("overlay").Add("element", m_overlay).Add("state", "shown"));
    }
    if ((m_options.disturbances & kSpecialWeapons) && m_weapon < 0 && Random(5) == 0) {
        m_weapon = element::kFirstWeapon + Random(element::kLastWeapon - element::kFirstWeapon + 1);
        m_weaponArmed = false;
        Emit(GameEvent("weapon").Add("element", m_weapon).Add("state", "offered"));
    }
    m_playersTurn = true;
    Emit(GameEvent("turn").Add("player", true));
    Changed();
}

std::vector<int> GameModel::ElementsShown() const
{
    switch (m_phase) {
    case Phase::Lobby: return {element::kEnterButton};
    case Phase::Waiting: return m_continueShown ? std::vector<int>{element::kContinueButton} : std::vector<int>{};
    case Phase::Message: return {element::kOkButton};
    case Phase::Fleet: return {element::kFleetButton, element::kShipsButton};
    case Phase::Board:
        return m_overlay >= 0 ? std::vector<int>{m_overlay, element::kWeaponSelect}
                              : std::vector<int>{element::kWeaponSelect};
    case Phase::RoundWon: return {element::kRoundWonButton};
    case Phase::GameOver: return {element::kPlayAgain};
    case Phase::Closed: return {};
    }
    return {};
}

PageRect GameModel::HotArea(int position) const
{
    const GameSituation s = Situation();
    for (const ButtonArea& area : kButtonAreas)
        if (area.position == position)
            return PageRect{s.originX + area.left, s.originY + area.top, s.originX + area.right,
                            s.originY + area.bottom};
    return Grown(ElementPicture(s, position), kPictureMargin);
}

int GameModel::CellAt(int pageX, int pageY) const
{
    const GameSituation s = Situation();
    const int gx = pageX - (s.originX + kGridLeft), gy = pageY - (s.originY + kGridTop);
    if (gx < 0 || gy < 0 || gx >= 10 * kCellPitch || gy >= 10 * kCellPitch)
        return -1;
    return (gy / kCellPitch) * 10 + gx / kCellPitch;
}

ClickResult GameModel::Click(int pageX, int pageY, uint32_t now)
{
    for (int position : ElementsShown())
        if (Inside(HotArea(position), pageX, pageY))
            return ClickElement(position, now);
    if (m_phase == Phase::Board) {
        const int cell = CellAt(pageX, pageY);
        if (cell >= 0)
            return Fire(cell, now);
    }
    ClickResult result;
    result.why = "nothing there";
    return result;
}

ClickResult GameModel::ClickElement(int position, uint32_t now)
{
    ClickResult result;
    result.target = ClickTarget::Element;
    result.element = position;
    result.legal = true;
    switch (position) {
    case element::kEnterButton: result.why = "enter"; Show(Phase::Waiting, now); break;
    case element::kContinueButton: result.why = "continue"; Show(Phase::Message, now); break;
    case element::kOkButton: result.why = "ok"; Show(Phase::Fleet, now); break;
    case element::kFleetButton:
        result.why = "fleet placed";
        m_fleetPlaced = true;
        break;
    case element::kShipsButton:
        if (m_fleetPlaced) {
            result.why = "battle";
            Show(Phase::Board, now);
        } else {
            result.legal = false;
            result.why = "fleet not placed";
        }
        break;
    case element::kWeaponSelect:
        if (m_weapon >= 0 && !m_weaponArmed && m_overlay < 0) {
            result.why = "weapon armed";
            m_weaponArmed = true;
            Emit(GameEvent("weapon").Add("element", m_weapon).Add("state", "armed"));
            Changed();
        } else {
            result.legal = false;
            result.why = m_overlay >= 0 ? "a button is in the way" : "no weapon to arm";
        }
        break;
    case element::kRoundWonButton: result.why = "round won"; Show(Phase::GameOver, now); break;
    case element::kPlayAgain: {
        result.why = "play again";
        const bool more = m_options.games <= 0 || m_gamesFinished < m_options.games;
        Show(!more ? Phase::Closed : (m_options.disturbances & kWaitingScreens) ? Phase::Waiting : Phase::Fleet, now);
        break;
    }
    default: // the buttons over the board
        result.why = "dismissed";
        Emit(GameEvent("overlay").Add("element", position).Add("state", "dismissed"));
        m_overlay = -1;
        Changed();
        break;
    }
    return result;
}

std::vector<int> GameModel::WeaponArea(int cell) const
{
    const int row = cell / 10, column = cell % 10;
    std::vector<int> area;
    auto add = [&](int r, int c) {
        if (r >= 0 && r < 10 && c >= 0 && c < 10)
            area.push_back(r * 10 + c);
    };
    switch (m_weapon) {
    case element::kCrossWeapon: // cross
        add(row, column), add(row - 1, column), add(row + 1, column), add(row, column - 1), add(row, column + 1);
        break;
    case element::kColumnOfThreeWeapon: // three down the column
        for (int k = 0; k < 3; ++k)
            add(row + k, column);
        break;
    case element::kSpacedFourWeapon: // four down the column, two apart
        for (int k = 0; k < 4; ++k)
            add(row + 2 * k, column);
        break;
    case element::kFiveInRowWeapon: // five along the row
        for (int k = 0; k < 5; ++k)
            add(row, column + k);
        break;
    case element::kColumnWeapon:
        for (int r = 0; r < 10; ++r)
            add(r, column);
        break;
    case element::kRowWeapon:
        for (int c = 0; c < 10; ++c)
            add(row, c);
        break;
    default: add(row, column); break;
    }
    return area;
}

int GameModel::Strike(int cell)
{
    if (m_cells[size_t(cell)] != CellState::Water)
        return -1;
    const int ship = m_shipAt[size_t(cell)];
    if (ship < 0) {
        m_cells[size_t(cell)] = CellState::Miss;
        return 0;
    }
    ++m_hits;
    m_cells[size_t(cell)] = CellState::Hit;
    if (++m_hitsOn[size_t(ship)] < kFleet[ship].length)
        return 1;
    for (int c = 0; c < 100; ++c)
        if (m_shipAt[size_t(c)] == ship)
            m_cells[size_t(c)] = CellState::Sunk;
    return 2;
}

ClickResult GameModel::Fire(int cell, uint32_t now)
{
    ClickResult result;
    result.target = ClickTarget::Cell;
    result.cell = cell;
    if (m_overlay >= 0 || !m_playersTurn) {
        result.why = m_overlay >= 0 ? "a button is in the way" : "not your turn";
        return result;
    }
    const bool weapon = m_weaponArmed;
    const std::vector<int> area = weapon ? WeaponArea(cell) : std::vector<int>{cell};
    int best = -1, struck = 0;
    for (int c : area) {
        const int r = Strike(c);
        struck += r >= 0;
        best = std::max(best, r);
    }
    GameEvent shot("shot");
    shot.Add("game", m_gamesStarted).Add("cell", cell).Add("result", StrikeName(best)).Add("legal", struck > 0);
    if (weapon)
        shot.Add("weapon", m_weapon).Add("cells", struck);
    Emit(shot);
    result.why = StrikeName(best);
    if (struck == 0)
        return result; // a cell already fired at: the game ignores it
    result.legal = true;
    ++m_shots;
    if (weapon) {
        Emit(GameEvent("weapon").Add("element", m_weapon).Add("state", "fired"));
        m_weapon = -1;
        m_weaponArmed = false;
    }
    Changed();
    bool fleetSunk = true;
    for (int ship = 0; ship < kShips; ++ship)
        fleetSunk = fleetSunk && m_hitsOn[size_t(ship)] >= kFleet[ship].length;
    if (fleetSunk) {
        ++m_gamesFinished;
        m_score = std::max(0, 3000 - 25 * m_shots);
        m_tokens = 5 + std::max(0, 100 - m_shots) / 10;
        Emit(GameEvent("game_end")
                 .Add("game", m_gamesStarted)
                 .Add("shots", m_shots)
                 .Add("hits", m_hits)
                 .Add("score", m_score)
                 .Add("tokens", m_tokens));
        Show(Phase::RoundWon, now);
    } else if (best == 0) {
        GiveTurn(false, now);
    }
    return result;
}

GameSituation GameModel::Situation() const
{
    GameSituation s = DefaultSituation(KindOf(m_phase));
    s.anchorVariant = m_anchorVariant;
    for (int p : {element::kContinueButton, element::kRetreatButton, element::kSalvoButton, element::kRevealButton,
                  element::kRepairButton, element::kShipsButton, element::kFleetButton})
        s.elementVariants[size_t(p)] = m_buttonVariant;
    switch (m_phase) {
    case Phase::Waiting:
    case Phase::Closed: s.elements[element::kContinueButton] = m_phase == Phase::Waiting && m_continueShown; break;
    case Phase::Board:
        s.cells = m_cells;
        for (int ship = 0; ship < kShips; ++ship)
            s.elements[size_t(kFleet[ship].statePosition)] = m_hitsOn[size_t(ship)] < kFleet[ship].length;
        SetPlayerTurn(s, m_playersTurn);
        if (m_overlay >= 0)
            s.elements[size_t(m_overlay)] = true;
        if (m_weapon >= 0)
            s.elements[size_t(m_weapon)] = true;
        s.elements[element::kWeaponBanner] = m_weaponArmed;
        break;
    case Phase::GameOver:
        s.score = m_score;
        s.tokens = m_tokens;
        break;
    default: break;
    }
    return s;
}

std::vector<GameEvent> GameModel::TakeEvents()
{
    std::vector<GameEvent> events;
    events.swap(m_events);
    return events;
}

} // namespace sim

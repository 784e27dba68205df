#include "tests/support/BusyChild.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "tests/support/Looks.h"

namespace {

constexpr int kStepsBetweenTaps = 6;

/// What is played with but is no button.
constexpr std::array kToys{"L5_Candy", "L8_Stand", "L14_Bubbl", "Lv16_pump", "LVL_Level_"};
/// The buttons that interrupt or leave a level.
constexpr std::array kWaysOut{"mouse_Pause_button", "mouse_Help_button", "pause_"};

/// The pad hopper's mouse stays put while the pads come to it, a hop at a time.
constexpr float kFrogX = 512, kHop = 200;

/// The fruit belt's fruits, each with the button that feeds it.
constexpr std::array<std::pair<const char*, const char*>, 5> kButtonOfFruit{{
    {"Lv6_candy_Red.png", "Lv6_thumb_Red_Candy.png"},
    {"Lv6_candy_Purple.png", "Lv6_thumb_Purple_Candy.png"},
    {"Lv6_candy_Green.png", "Lv6_thumb_Green_Candy.png"},
    {"Lv6_candy_Blues.png", "Lv6_thumb_Blue_Candy.png"},
    {"Lv6_candy_orange.png", "Lv6_thumb_Orange_Candy.png"},
}};
constexpr float kBeltY = 542;
/// How long a child waits for the belt to come to rest.
constexpr double kPatience = 0.5;

/// Under the time bubble, give or take.
constexpr float kAligned = 50;
constexpr int kPressesInARow = 4, kStepsBetweenPresses = 7;

constexpr int kPumpsInARow = 5, kStepsBetweenPumps = 3;

/// The finger that holds the first mouse of a pair in the colour pairs.
constexpr int kPairingFinger = 12;

/// In the colour puzzle, the ball of each colour of mouse from violet to red.
constexpr std::array kHomeBalls{"L17_Blue1.png", "L17_Green1.png", "L17_Purple1.png", "L17_Red1.png"};

// Air hockey's table on the screen: its centre line, and the middle and two corners of each goal's mouth.
constexpr float kCentreLine = 505.2f;
constexpr float kMouthMiddle = 362, kMouthLow = 290, kMouthHigh = 440;
constexpr float kBeyondLeftGoal = -80, kBeyondRightGoal = 1100;
constexpr float kTableBottom = 155, kTableTop = 650;
constexpr int kShootingFinger = 10, kKeepingFinger = 11;
constexpr int kStepsToStepAside = 4;

bool isOneOf(const Sprite* sprite, const auto& files) {
    return std::ranges::any_of(files, [&](const char* file) { return sprite->file().starts_with(file); });
}

/// The mice that show, by their colour.
std::map<int, std::vector<Character*>> miceByColour(const Player& player) {
    std::map<int, std::vector<Character*>> found;
    for (Character* mouse : player.mice()) found[mouse->colour_index].push_back(mouse);
    return found;
}

}  // namespace

void BusyChild::act() {
    if (below(kStepsBetweenTaps) != 0) return;
    const Vec2 target = somethingTempting(false);
    if (game.Current_Level != 18) return player_.tap(target);
    // Air hockey is played by dragging: this finger stays down until the next one.
    player_.touchUp();
    player_.touchDown(target);
    player_.touchMove(anywhere());
}

Vec2 BusyChild::anywhere(bool mayLeave) {
    std::vector<Rect> avoided;
    for (const Sprite* sprite : mayLeave ? std::vector<Sprite*>() : player_.shown("")) {
        if (isOneOf(sprite, kWaysOut)) avoided.push_back(Player::boxOnScreen(sprite));
    }
    Vec2 point;
    // The buttons cover little of the screen, so a few rolls always find a point off them.
    for (int rolls = 0; rolls < 100; ++rolls) {
        point = {static_cast<float>(below(1025)), static_cast<float>(below(769))};
        if (std::ranges::none_of(avoided, [&](const Rect& box) { return box.contains(point); })) break;
    }
    return point;
}

Vec2 BusyChild::somethingTempting(bool mayLeave) {
    std::vector<Sprite*> things = player_.shown("");
    std::erase_if(things, [&](const Sprite* sprite) {
        if (isOneOf(sprite, kWaysOut)) return !mayLeave;
        return !dynamic_cast<const Button*>(sprite) && !isOneOf(sprite, kToys);
    });
    return things.empty() ? kCentre : Player::centreOf(things[below(static_cast<int>(things.size()))]);
}

bool BusyChild::playWell() {
    switch (game.Current_Level) {
        case 2: return hopForTheStopwatch();
        case 3: return paintTheMiceAlike();
        case 4: return steerForTheTimeBubble();
        case 6: return feedTheFrontFruit();
        case 12: return popAPair();
        case 16: return pumpOneBalloon();
        case 17: return placeAMouse();
        default: return false;
    }
}

/// Repaints a mouse of the rarer tint. Once all share one, it keeps its hands still while the stage goes.
bool BusyChild::paintTheMiceAlike() {
    const std::map<int, std::vector<Character*>> tints = miceByColour(player_);
    if (tints.empty()) return false;
    if (tints.size() > 1) {
        const auto rarer =
            std::ranges::min_element(tints, {}, [](const auto& tint) { return tint.second.size(); });
        player_.tap(rarer->second[below(static_cast<int>(rarer->second.size()))]);
    }
    return true;
}

/// Holds one mouse and taps another of its tint, which pops the two as the fingers lift.
bool BusyChild::popAPair() {
    for (const auto& [tint, alike] : miceByColour(player_)) {
        if (alike.size() < 2) continue;
        player_.host().fingers().cancelAll();  // a third finger would spoil the pair
        player_.touchDown(Player::centreOf(alike[0]->mouse_body), kPairingFinger);
        player_.tap(alike[1]);
        player_.touchUp(kPairingFinger);
        return true;
    }
    return false;
}

/// Sends the mouse whose own ball is free there, or else one that stands on another's ball into the free
/// spot. Once each stands on its own, it keeps its hands still while the stage goes.
bool BusyChild::placeAMouse() {
    const std::vector<Character*> mice = player_.mice();
    if (mice.empty()) return false;
    const auto home = [](const Character* mouse) { return kHomeBalls.at(mouse->colour_index - kViolet); };
    std::set<std::string> taken;
    for (const Character* mouse : mice) {
        if (const Sprite* ball = ballUnder(player_, mouse)) taken.insert(ball->file());
    }
    const Character* next = nullptr;
    for (const Character* mouse : mice) {
        const Sprite* ball = ballUnder(player_, mouse);
        const bool away = !ball || ball->file() != home(mouse);
        if (away && !taken.contains(home(mouse))) next = mouse;
        else if (away && !next) next = mouse;
    }
    if (next) player_.tap(next);
    return true;
}

/// One of the two hops always lands on a pad; a stopwatch on either pad is worth the hop.
bool BusyChild::hopForTheStopwatch() {
    const auto isAhead = [this](const char* file, int steps) {
        return std::ranges::any_of(player_.shown(file), [steps](const Sprite* thing) {
            return std::abs(thing->x() - (kFrogX + kHop * static_cast<float>(steps))) < 1;
        });
    };
    // It hops again as soon as the mouse has landed, and the pads with it.
    const Character* mouse = player_.find<Character>();
    if (!mouse || !player_.waitUntil([mouse] { return !mouse->hasActions(); }, kPatience)) return false;
    const std::vector<Sprite*> single = player_.shown("Lv2_1Step.png"),
                               twice = player_.shown("Lv2_2Step.png");
    if (single.empty() || twice.empty()) return false;
    const bool padAhead = isAhead("Lv2_Paddle.png", 1) || isAhead("froge_stand", 1);
    const bool far = isAhead("Lv2_tIMR.png", 2) || (!padAhead && !isAhead("Lv2_tIMR.png", 1));
    player_.tap(far ? twice.front() : single.front());
    return true;
}

/// The fuller balloon, pumped a few times in a row.
bool BusyChild::pumpOneBalloon() {
    const Sprite* fuller = nullptr;
    for (const char* file : {"Lv16_Balloon_Big.png", "Lv16_Balloon_Big_green.png"}) {
        for (const Sprite* balloon : player_.shown(file)) {
            if (!fuller || balloon->scaleX() > fuller->scaleX()) fuller = balloon;
        }
    }
    std::vector<Sprite*> pumps = player_.shown("Lv16_pump_");
    if (!fuller || pumps.size() != 2) return false;
    const auto [left, right] = std::ranges::minmax(pumps, {}, [](const Sprite* pump) { return pump->x(); });
    for (int pump = 0; pump < kPumpsInARow && waysOut().empty(); ++pump) {
        player_.tap(fuller->x() < kCentre.x ? left : right);
        player_.step(kStepsBetweenPumps);
    }
    return true;
}

/// Waits for the belt to come to rest, as its buttons sleep while it moves.
bool BusyChild::feedTheFrontFruit() {
    const auto awake = [this] {
        const std::vector<Sprite*> buttons = player_.shown("Lv6_thumb_");
        return !buttons.empty() && static_cast<const Menu*>(buttons.front()->parent())->isEnabled();
    };
    if (!player_.waitUntil(awake, kPatience)) return false;
    const Sprite* front = nullptr;
    const char* button = nullptr;
    for (const auto& [fruit, feeds] : kButtonOfFruit) {
        for (const Sprite* sprite : player_.shown(fruit)) {
            // One that is being eaten has left the belt.
            if (std::abs(sprite->y() - kBeltY) > 1 || (front && front->x() < sprite->x())) continue;
            front = sprite;
            button = feeds;
        }
    }
    if (!front) return false;
    player_.tap(player_.shown(button).at(0));
    return true;
}

/// Every press climbs as well, so the bubble comes nearer with each: the child presses again and again,
/// towards the bubble and zigzagging under it, until it is caught or has gone by.
bool BusyChild::steerForTheTimeBubble() {
    const std::vector<Sprite*> left = player_.shown("L4_left.png"), right = player_.shown("L4_Right.png");
    const std::vector<Sprite*> rockets = player_.sprites("L4_Main_Rocket.png");
    const std::vector<Sprite*> bubbles = player_.sprites("Lv2_tIMR.png");
    if (left.empty() || right.empty() || rockets.empty() || bubbles.empty()) return false;
    for (int press = 0; press < kPressesInARow && waysOut().empty(); ++press) {
        const Vec2 rocket = Player::centreOf(rockets.front()), bubble = Player::centreOf(bubbles.front());
        // Once caught or passed, it comes round again only after a long climb.
        const bool ahead = bubbles.front()->isVisible() && bubble.y > rocket.y;
        if (press > 0 && !ahead) break;
        const float off = ahead ? bubble.x - rocket.x : 0;
        const bool leftward = std::abs(off) < kAligned ? below(2) == 0 : off < 0;
        player_.tap(leftward ? left.front() : right.front());
        player_.step(kStepsBetweenPresses);
    }
    return true;
}

void BusyChild::shoot() {
    const std::vector<Sprite*> pucks = player_.shown("L18_Ball.png");
    std::vector<Character*> mice = player_.mice();
    if (pucks.empty() || mice.size() != 2) return;
    std::ranges::sort(mice, {}, [](const Character* mouse) { return Player::centreOf(mouse->mouse_body).x; });
    const Vec2 puck = Player::centreOf(pucks[0]);
    const bool left = puck.x < kCentreLine;
    const bool high = puck.y > kMouthMiddle;
    // Read before any step: a scene change that is under way may take the mice with it.
    const Vec2 striker = Player::centreOf(mice[left ? 0 : 1]->mouse_body);
    const Vec2 keeper = Player::centreOf(mice[left ? 1 : 0]->mouse_body);
    player_.host().fingers().cancelAll();  // a mouse that another finger holds would not follow this one
    // The keeper steps aside, to the wall away from the puck, and so out of the way of a shot at the corner
    // on the puck's side: the striker's last shot may have left it on the centre line, where it sends every
    // shot back.
    player_.touchDown(keeper, kKeepingFinger);
    player_.touchMove({keeper.x, high ? kTableBottom : kTableTop}, kKeepingFinger);
    player_.step(kStepsToStepAside);
    player_.touchUp(kKeepingFinger);
    const Vec2 corner{left ? kBeyondRightGoal : kBeyondLeftGoal, high ? kMouthHigh : kMouthLow};
    const Vec2 way = (corner - puck) * (1 / (corner - puck).length());
    player_.touchDown(striker, kShootingFinger);
    player_.touchMove(puck - way * 70, kShootingFinger);
    player_.step(8);
    player_.touchMove(puck + way * 300, kShootingFinger);
    player_.step(6);
    player_.touchUp(kShootingFinger);
}

std::vector<Vec2> BusyChild::waysOut() const {
    if (player_.shown("pause_Replay.png").empty()) return {};
    std::vector<Vec2> buttons;
    for (const Sprite* sprite : player_.shown("pause_")) {
        if (dynamic_cast<const Button*>(sprite)) buttons.push_back(Player::centreOf(sprite));
    }
    return buttons;
}

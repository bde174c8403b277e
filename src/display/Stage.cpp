/*
 * Runs the frame and turns finger positions into touch events. A new touch is given its target by
 * a hit test and keeps it; each later change updates the list of touches, and an event then climbs
 * from the target to the stage. Listeners may change the tree or the touches while an event is
 * under way, so the code works on copies and watched pointers. The stage also keeps the fonts that
 * labels refer to.
 */
#include "display/Stage.h"

#include <algorithm>

#include "display/DrawList.h"
#include "runtime/Diagnostics.h"
#include "runtime/Runtime.h"

namespace tindravel {
namespace {

constexpr double MULTI_TAP_MS = 300;
/// How far apart the taps of a double tap may lie, as a share of the screen's width.
constexpr double MULTI_TAP_REACH = 0.04;

} // namespace

AnimationClock& animationClock() {
    return stage().animationClock;
}

Stage::Stage(TextureLoader& textureLoader, int width, int height)
    : textureLoader(textureLoader), stageWidth(width), stageHeight(height) {
    // A throw here leaves _current alone, and the destructor does not run for a half-made object,
    // so the first stage stays in place.
    if (_current)
        throw std::logic_error("only one Stage may exist at a time");
    _current = this;
}

Stage::~Stage() {
    // Retiring nodes may still reach for the clock.
    destroyChildren();
    // Must come before _current is cleared, because stage() dereferences that pointer without a
    // check.
    if (Runtime* services = Runtime::current())
        services->freeRetired();
    _current = nullptr;
}

void Stage::advanceTime(double seconds) {
    animationClock.advanceTime(seconds);
    enterFrame.dispatch(seconds);
}

void Stage::drawFrame(DrawList& list) const {
    list.begin({0, 0, stageWidth, stageHeight});
    render(list, {});
}

void Stage::touchDown(int id, Vec2 position) {
    if (std::ranges::count(_touches, id, &Touch::id) > 0)
        return;
    DisplayNode* hit = hitTest(position);
    // The tap is counted before the touch joins the list, since countTap takes a non-empty list to
    // mean that another finger is down.
    _touches.push_back(
        {.id = id, .position = position, .tapCount = countTap(position), .target = hit ? hit : this});
    updateTouch(id, TouchPhase::Began, position);
}

void Stage::touchMove(int id, Vec2 position) {
    updateTouch(id, TouchPhase::Moved, position);
}

void Stage::touchUp(int id, Vec2 position) {
    updateTouch(id, TouchPhase::Ended, position);
}

void Stage::cancelTouches() {
    // Takes the front touch afresh each time, because listeners may change the list; touchUp
    // removes the touch before they hear of it.
    while (!_touches.empty()) {
        _touches.front().cancelled = true;
        touchUp(_touches.front().id, _touches.front().position);
    }
}

// On a screen 1000 wide, a tap within 300 ms and 40 pixels of the last one raises its count, so a
// third quick tap gives 3. Any other tap starts again at 1.
int Stage::countTap(Vec2 position) {
    const Clock& clock = runtime().clock;
    const bool followsLast = _touches.empty() && clock.msSince(_lastTap.time) <= MULTI_TAP_MS &&
                             distance(position, _lastTap.position) <= MULTI_TAP_REACH * stageWidth;
    _lastTap = {clock.now(), position, followsLast ? _lastTap.count + 1 : 1};
    return _lastTap.count;
}

void Stage::updateTouch(int id, TouchPhase phase, Vec2 position) {
    const auto changed = std::ranges::find(_touches, id, &Touch::id);
    if (changed == _touches.end())
        return;
    for (Touch& touch : _touches) {
        touch.phase = TouchPhase::Stationary;
        touch.previousPosition = touch.position;
    }
    changed->phase = phase;
    changed->position = position;

    // Listeners get a copy, since one of them may cancel the touches.
    const std::vector<Touch> touches = _touches;
    // The index is taken before the erase, which invalidates `changed`. The copy still holds the
    // lifted finger, so the event can show it as Ended.
    const Touch& touch = touches[changed - _touches.begin()];
    if (phase == TouchPhase::Ended)
        _touches.erase(changed);
    bubble({touch, touches});
}

void Stage::bubble(const TouchEvent& event) {
    // The route is fixed first: listeners rearrange the tree.
    std::vector<Watch<DisplayNode>> route;
    for (DisplayNode* node = event.target(); node && node != this; node = node->parent())
        route.emplace_back(node);
    for (const Watch<DisplayNode>& node : route)
        if (node)
            node->touched.dispatch(event);
    // The stage is kept off the route and hears the event last, even when the target is gone.
    touched.dispatch(event);
}

void Stage::registerFont(BitmapFont font) {
    const std::string face = font.face;
    // A face that is already there keeps its first font, to which labels may hold references.
    _fonts.try_emplace(face, std::move(font));
}

const BitmapFont& Stage::font(std::string_view face) const {
    const auto found = _fonts.find(face);
    if (found == _fonts.end())
        throw FatalError("the font \"" + std::string(face) + "\" is not loaded");
    return found->second;
}

} // namespace tindravel

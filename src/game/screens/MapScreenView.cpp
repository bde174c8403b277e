/*
 * Loads the map's atlas, builds the picture from it, keeps its props moving and takes it all down
 * again. The state goes from Empty through Loading to Built, and handleExit() brings it back to
 * Empty, from where loadGraphics() can start anew. Water and smoke run as clips on the animation
 * clock, while kite, mill and balloons are turned by updateAnim() on a timer. The vectors hold
 * plain pointers to nodes of the display tree, so their entries are good for one build.
 */
#include "game/screens/MapScreenView.h"

#include <limits>

#include "display/AssetRegistry.h"
#include "display/AtlasSheet.h"
#include "display/FrameClip.h"
#include "display/Stage.h"
#include "game/Constants.h"
#include "game/screens/MenuFrame.h"
#include "game/utility/HandleAssets.h"
#include "game/utility/HandleScale.h"
#include "runtime/Runtime.h"

namespace tindravel {
namespace {

constexpr double CLIP_FPS = 6;

// Degrees, and degrees a tick.
constexpr double KITE_STEP = 0.025, KITE_BOUND = 5;
// An infinite bound is never exceeded, so the mill turns one way for good: 0.25 degrees a tick
// make a full turn in 1440 ticks.
constexpr double MILL_STEP = 0.25, NO_BOUND = std::numeric_limits<double>::infinity();
constexpr double BALLOON_STEP = 0.0025, BALLOON_BOUND = 0.075;

// A rate of zero or less gives way to the default, so nothing is divided by zero; 60 frames a
// second give about 16.7 ms.
double frameMs() {
    return 1000.0 / (runtime().frameRate > 0 ? runtime().frameRate : Runtime::DEFAULT_FRAME_RATE);
}

} // namespace

MapScreenView::MapScreenView() : _animTimer(frameMs()) {
    _animTimer.addEventListener(IntervalTimer::TIMER, *this, [this] { updateAnim(); });
}

void MapScreenView::loadGraphics() {
    if (isSet())
        playAnimationsOnMap();
    if (_state != State::Empty)
        return;
    _state = State::Loading;
    AssetRegistry& assets = HandleAssets::assets();
    assets.queueFile(HandleScale::graphicsFolder() + "ui/map/map.png",
                     AssetRegistry::Decoding::WhenHandedOut);
    assets.loadQueuedFiles(*this, [this](double progress) {
        if (progress == 1)
            setGraphics();
    });
}

void MapScreenView::setGraphics() {
    const AtlasSheet atlas(HandleAssets::assets().textureByName("map"),
                           AtlasDescription::builtIn(HandleScale::descriptionPath("map")));
    layPipes();

    // Clips and props are frames as large as the map, so their trimmed margins put them in place.
    auto& holder = add<DisplaySprite>();
    const auto addProp = [&](const Texture& texture, Vec2 pivot, double step, double bound) {
        auto& prop = holder.add<DisplayImage>(texture);
        prop.touchable = false;
        // Position and pivot are the same point and cancel out: the prop stays where its frame
        // puts it and just turns about that point.
        prop.x = prop.pivotX = pivot.x;
        prop.y = prop.pivotY = pivot.y;
        _swings.push_back({&prop, toRadians(step), toRadians(bound)});
    };

    const Texture& sails = atlas.texture("Mill");
    addProp(sails, sails.drawnRect().centre(), MILL_STEP, NO_BOUND);
    const Texture& town = holder.add<DisplayImage>(atlas.texture("tutto")).texture();
    for (const char* name : {"acquaBR", "Canali", "fumo", "FumoFabbrica"}) {
        _clips.push_back(&holder.add<FrameClip>(atlas.frames(name), CLIP_FPS));
        _clips.back()->touchable = false;
    }
    const Texture& kite = atlas.texture("Acquilone");
    addProp(kite, {kite.drawnRect().x, kite.drawnRect().bottom()}, KITE_STEP, KITE_BOUND);
    // The balloons turn about a point far below them, which makes their tiny angle a gentle sway.
    for (const auto& [name, step] : {std::pair{"Pallone1", -BALLOON_STEP}, {"Pallone2", BALLOON_STEP}}) {
        const Texture& balloon = atlas.texture(name);
        addProp(balloon, balloon.trimOffset + Vec2{balloon.width() / 2, balloon.height()}, step,
                BALLOON_BOUND);
    }
    for (int chapter = 1; chapter <= Constants::NUM_TOT_CHAP; ++chapter)
        _locations.push_back(&holder.add<Location>(chapter, atlas));

    holder.setScale(stage().stageWidth / town.width());
    holder.y = stage().stageHeight - town.height() * holder.scaleY;

    // Set before the event goes out, so that a listener finds isSet() true and locations() filled.
    _state = State::Built;
    playAnimationsOnMap();
    dispatchEvent(MAP_LOADED);
}

void MapScreenView::layPipes() {
    constexpr double RIGHT_X = 960;
    const double y = mainPipeY();
    addHorizontalPipe(*this, 0, BACK_PIPE_X);
    addVerticalPipe(*this, BACK_PIPE_X, y, designHeight());
    addJoint(*this, {BACK_PIPE_X, y});
    addHorizontalPipe(*this, RIGHT_X + ELBOW_REACH, DESIGN_WIDTH);
    addVerticalPipe(*this, RIGHT_X, y + ELBOW_REACH, designHeight());
    addElbow(*this, {RIGHT_X, y});
}

void MapScreenView::handleExit() {
    // A load under way is left to finish and still builds the map.
    if (!isSet())
        return;
    // Clips leave the clock and the pointers are dropped before destroyChildren() ends the nodes
    // they refer to. The pipes go as well; setGraphics() lays them anew.
    pauseAnimationsOnMap();
    _locations.clear();
    _clips.clear();
    _swings.clear();
    destroyChildren();
    HandleAssets::assets().dropTexture("map");
    _state = State::Empty;
}

void MapScreenView::playAnimationsOnMap() {
    for (FrameClip* clip : _clips) {
        animationClock().add(*clip);
        clip->play();
    }
    _animTimer.start();
}

void MapScreenView::pauseAnimationsOnMap() {
    for (FrameClip* clip : _clips) {
        clip->stop();
        clip->leaveClock();
    }
    _animTimer.stop();
}

void MapScreenView::updateAnim() {
    for (auto& [prop, step, bound] : _swings) {
        prop->rotation += step;
        // The new sign comes from the side the prop is on, not from flipping the old one, so a
        // prop still beyond its bound on the next tick keeps heading back.
        if (std::abs(prop->rotation) > bound)
            step = std::copysign(step, -prop->rotation);
    }
}

} // namespace tindravel

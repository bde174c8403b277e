/*
 * Shows each monster as a set of named clips, of which one is on screen. The base class holds the
 * set, the guarded switch and the explosion; the derived views choose the atlas and clips and turn
 * states into switches. Steady states go through keepShowing, while one-off actions switch
 * directly.
 */
#include "game/gameElementsGraphics/MonsterView.h"

#include "game/utility/AssetsInit.h"
#include "game/utility/HandleLayoutObjects.h"

namespace tindravel {

namespace {

constexpr double FPS = 24;
constexpr double EXPLOSION_FPS = 18;
constexpr double EXPLOSION_SCALE = 1.5;
constexpr double SPIDER_BODY_SHARE_Y = 0.45;

constexpr const char* EXPLOSION = "mExplosion";
constexpr const char* SPIDER_IDLE = "Ragno_cs_v_a_I";
constexpr const char* SPIDER_WALK = "Ragno_cs_v_a_W";
constexpr const char* CATERPILLAR_IDLE = "caterpillarI";
constexpr const char* CATERPILLAR_LAUNCH = "caterpillarL";
constexpr const char* FISH_SWIMMING = "pescePalla";
constexpr const char* FISH_INFLATING = "Attack";

} // namespace

// The first clip listed is the one shown at the start, so the list must not be empty.
MonsterView::MonsterView(const AtlasSheet& atlas, const std::vector<std::string>& clips, double bodyShareY)
    : _animSequence(add<AnimationSet>(atlas, clips, clips.front(), FPS, true)) {
    _animSequence.alignPivot(0.5, bodyShareY);
}

void MonsterView::explode() {
    // The explosion comes from the bulb's atlas, whichever atlas the monster's own clips use.
    _animSequence.addClip(
        makeOwned<FrameClip>(AssetsInit::animBulbTextureAtlas().frames(EXPLOSION), EXPLOSION_FPS), EXPLOSION);
    _animSequence.switchAnimation(EXPLOSION, false).addEventListener(FrameClip::COMPLETE, *this, [this] {
        visible = false;
    });
    // Centres the explosion on the origin, in place of the pivot chosen for the body, such as the
    // spider's at 0.45 of the height.
    _animSequence.alignPivot();
    _animSequence.setScale(EXPLOSION_SCALE);
}

void MonsterView::keepShowing(std::string_view clip) {
    // Asking again for the clip already shown changes nothing, so it can be asked for repeatedly.
    if (&_animSequence.shownClip() != &_animSequence.clipByName(clip))
        _animSequence.switchAnimation(clip, true);
}

SpiderView::SpiderView()
    : MonsterView(AssetsInit::animBulbTextureAtlas(), {SPIDER_IDLE, SPIDER_WALK}, SPIDER_BODY_SHARE_Y) {}

void SpiderView::showIdle() {
    keepShowing(SPIDER_IDLE);
}

void SpiderView::showWalk() {
    keepShowing(SPIDER_WALK);
}

CaterpillarView::CaterpillarView()
    : MonsterView(AssetsInit::animBulbTextureAtlas(), {CATERPILLAR_IDLE, CATERPILLAR_LAUNCH}) {
    // Idle returns by itself once the launch clip has played out.
    _animSequence.clipByName(CATERPILLAR_LAUNCH).addEventListener(FrameClip::COMPLETE, *this, [this] {
        keepShowing(CATERPILLAR_IDLE);
    });
}

void CaterpillarView::showLaunch() {
    _animSequence.switchAnimation(CATERPILLAR_LAUNCH, false);
}

BlowFishView::BlowFishView()
    : MonsterView(HandleLayoutObjects::textureAtlasLevel, {FISH_SWIMMING, FISH_INFLATING}) {}

void BlowFishView::showSwimming() {
    keepShowing(FISH_SWIMMING);
}

// No listener ends this state: the fish swims again only after showSwimming.
void BlowFishView::showInflating() {
    _animSequence.switchAnimation(FISH_INFLATING, false);
}

} // namespace tindravel

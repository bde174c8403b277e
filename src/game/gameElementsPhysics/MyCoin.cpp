/*
 * Turns the bulb's first touch into a collected coin. The picture is a separate object of the
 * level, so collect() has to remove it. A derived class can replace createView() and collect() and
 * keep the contact test.
 */
#include "game/gameElementsPhysics/MyCoin.h"

#include "audio/SoundManager.h"
#include "framework/GameEngine.h"
#include "game/gameElementsGraphics/CoinView.h"
#include "game/gameElementsPhysics/Bulb.h"
#include "game/gameElementsPhysics/Placement.h"
#include "game/levels/ALevel.h"

namespace tindravel {

namespace {

constexpr Vec2 CENTRE_SHIFT{-15, -15}; // Layout units.
constexpr double REACH = 1.2;          // A near miss still takes the coin.

} // namespace

void MyCoin::initialize() {
    MySensor::initialize();
    // Moved before createView(), which places the picture by this position.
    setPosition(position() + CENTRE_SHIFT);
    createView();
}

void MyCoin::createView() {
    _coinView = &runningLevel().addObject(make<CoinView>("coin"));
    _coinView->setPosition(toPlayField(position(), shiftVert));
}

void MyCoin::buildShape() {
    // A width of 30 gives a reach of 36.
    collisionShape = circleShapeOf(REACH * shapeWidth(), REACH * shapeHeight());
}

void MyCoin::onContactBegin(Contact& contact) {
    MySensor::onContactBegin(contact);
    if (killPending || !isBulbContact(*this, contact))
        return;
    // Set before collecting, so a second contact neither counts the coin twice nor removes its
    // picture again.
    killPending = true;
    collect();
}

void MyCoin::collect() {
    engine().soundManager().startSound("collectable");
    runningLevel().removeObject(*_coinView);
    runningLevel().collectCoin();
}

} // namespace tindravel

/*
 * Turns the class path of a level element into the function that builds it. `findElement` strips
 * the common root from the path and looks up the rest in a fixed table, whose rows pair a name
 * with an instance of `maker` for the matching type. The caller then makes the object itself, by
 * passing a name and a record to the function it gets back. A new element needs its header
 * included here and a row in the table.
 */
#include "game/utility/ElementRegistry.h"

#include "game/gameElementsGraphics/MySceneSprite.h"
#include "game/gameElementsGraphics/ObloStart.h"
#include "game/gameElementsPhysics/Bulb.h"
#include "game/gameElementsPhysics/CatapultPoint.h"
#include "game/gameElementsPhysics/CustomBody.h"
#include "game/gameElementsPhysics/Gear.h"
#include "game/gameElementsPhysics/Molla.h"
#include "game/gameElementsPhysics/MonsterZone.h"
#include "game/gameElementsPhysics/MyCoin.h"
#include "game/gameElementsPhysics/MyMovingPlatform.h"
#include "game/gameElementsPhysics/MyPlatform.h"
#include "game/gameElementsPhysics/MyRevolutePlatform.h"
#include "game/gameElementsPhysics/MyRevolvingPlatform.h"
#include "game/gameElementsPhysics/MySensor.h"
#include "game/gameElementsPhysics/MyTeleporter.h"
#include "game/gameElementsPhysics/MyTeleporterOut.h"
#include "game/gameElementsPhysics/ObloEnd.h"
#include "game/gameElementsPhysics/SensorPowerUp.h"
#include "game/gameElementsPhysics/SwitchOnOff.h"
#include "game/gameElementsPhysics/Tesla.h"
#include "game/gravity/GravitalFocus.h"
#include "game/gravity/Gravity.h"
#include "game/gravity/LinearGravity.h"
#include "runtime/Diagnostics.h"

namespace tindravel {

namespace {

// Gives every element type the same signature, so that functions building different classes fit
// into one table. The type must be constructible from a name and a record, and the result is
// handed over as an owned SceneObject.
template <class T>
Owned<SceneObject> maker(std::string name, const Params& record) {
    return make<T>(std::move(name), record);
}

struct Element {
    std::string_view path; ///< After `CLASS_PATH_ROOT`.
    ElementMaker make;
};

// Ends with the dot, so that what is left after it begins directly with the package, as the
// table's paths do.
constexpr std::string_view CLASS_PATH_ROOT = "com.kestovar.";

constexpr Element ELEMENTS[] = {
    {"gameElementsGraphics.MySceneSprite", maker<MySceneSprite>},
    {"gameElementsGraphics.ObloStart", maker<ObloStart>},
    {"gameElementsPhysics.Bulb", maker<Bulb>},
    {"gameElementsPhysics.CatapultPoint", maker<CatapultPoint>},
    {"gameElementsPhysics.CustomBody", maker<CustomBody>},
    {"gameElementsPhysics.Gear", maker<Gear>},
    {"gameElementsPhysics.Molla", maker<Molla>},
    {"gameElementsPhysics.MonsterZone", maker<MonsterZone>},
    {"gameElementsPhysics.MyCoin", maker<MyCoin>},
    {"gameElementsPhysics.MyMovingPlatform", maker<MyMovingPlatform>},
    {"gameElementsPhysics.MyPlatform", maker<MyPlatform>},
    {"gameElementsPhysics.MyRevolutePlatform", maker<MyRevolutePlatform>},
    {"gameElementsPhysics.MyRevolvingPlatform", maker<MyRevolvingPlatform>},
    {"gameElementsPhysics.MySensor", maker<MySensor>},
    {"gameElementsPhysics.MyTeleporter", maker<MyTeleporter>},
    {"gameElementsPhysics.MyTeleporterOut", maker<MyTeleporterOut>},
    {"gameElementsPhysics.ObloEnd", maker<ObloEnd>},
    {"gameElementsPhysics.SensorPowerUp", maker<SensorPowerUp>},
    {"gameElementsPhysics.SwitchOnOff", maker<SwitchOnOff>},
    {"gameElementsPhysics.Tesla", maker<Tesla>},
    {"gravity.GravitalFocus", maker<GravitalFocus>},
    {"gravity.Gravity", maker<Gravity>},
    {"gravity.LinearGravity", maker<LinearGravity>},
};

} // namespace

// The remainder must match a row exactly, including case: the root followed by "gravity.Gravity"
// finds Gravity, while "gravity.gravity" finds nothing. If two rows had the same path, the first
// would win.
ElementMaker findElement(std::string_view classPath) {
    if (classPath.starts_with(CLASS_PATH_ROOT))
        for (const Element& element : ELEMENTS)
            if (element.path == classPath.substr(CLASS_PATH_ROOT.size()))
                return element.make;
    // Reached both by a path with another root and by an unknown name under the right one. The
    // caller therefore gets no null function to check for, and the message names the full path.
    throw FatalError("there is no element class \"" + std::string(classPath) + '"');
}

} // namespace tindravel

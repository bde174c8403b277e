// The classes that a layout may name. A new element adds its line to the table in ElementRegistry.cpp.
#pragma once

#include "framework/SceneObject.h"

namespace tindravel {

using ElementMaker = Owned<SceneObject> (*)(std::string name, const Params& record);

/// By the full class path, as "com.kestovar.gameElementsPhysics.Bulb". Throws `FatalError` for an unknown
/// one.
ElementMaker findElement(std::string_view classPath);

} // namespace tindravel

// A level as its designer sees it: its pieces by kind, with the room that each takes, in layout units.
#pragma once

#include <string>
#include <vector>

#include "framework/Layout.h"
#include "runtime/Geometry.h"

namespace tindravel {

inline constexpr int BOSS_LEVEL = 98;

/// "Level3_Chap_1" for 3.
std::string levelName(int number);

struct Piece {
    /// Its name, or its class and the editor's number for it.
    std::string label() const;
    bool isWall() const;
    bool isSolid() const;
    /// A convex outline; empty for what takes no room of its own, such as a monster's zone.
    std::vector<Vec2> outline() const;

    std::string name;
    int id = 0;
    std::string type; ///< Its class, as "MyCoin".
    Vec2 centre;
    Vec2 size;
    double rotation = 0; ///< Degrees.
    Params params;
};

class LevelPlan {
public:
    /// Reads the layout of level 1 to 98. Throws FatalError when that fails.
    LevelPlan(std::string appFolder, int number);

    std::string name() const { return levelName(number); }
    /// The level's own solution, or the one for a screen if it has one.
    std::string solutionPath(std::string_view screen = {}) const;

    const Piece* find(std::string_view pieceName) const;
    /// In the layout's order.
    std::vector<const Piece*> ofType(std::string_view type) const;
    /// The pieces that this one names: a switch's targets or a teleporter's exit.
    static std::vector<std::string> references(const Piece& piece);

    std::string appFolder;
    int number;
    std::string idea;
    std::vector<Piece> pieces;
};

} // namespace tindravel

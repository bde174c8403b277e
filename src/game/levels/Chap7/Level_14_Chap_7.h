// The last level: the boss's arena. It loads his sheet and finds the pieces that he works with; the fight
// itself is `Tesla`'s.
#pragma once

#include "game/levels/ChapterLevel.h"

#include <array>

namespace tindravel {

class CatapultPoint;
class GravitalFocus;

class Level_14_Chap_7 : public ChapterLevel {
public:
    static constexpr int CATAPULTS = 4;
    static constexpr int COILS = 2;

    using ChapterLevel::ChapterLevel;

    // Null until `prepareGameLevel` has found them.
    /// "catapult00" to "catapult03": top left, top right, bottom left, bottom right.
    CatapultPoint* catapult(int index) const { return _catapults.at(index); }
    /// "teslaCoil00" and "teslaCoil01".
    GravitalFocus* teslaCoil(int index) const { return _coils.at(index); }

    void destroy() override;

protected:
    void createAssets() override;
    const char* ownSheet() const override;
    void createResources() override;
    void prepareGameLevel() override;

private:
    template <class Piece, std::size_t N>
    void findByName(std::array<Piece*, N>& slots, std::string_view stem,
                    const std::vector<Piece*>& pieces) const;

    std::array<CatapultPoint*, CATAPULTS> _catapults{};
    std::array<GravitalFocus*, COILS> _coils{};
};

} // namespace tindravel

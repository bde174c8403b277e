/*
 * Builds the table that pairs a factory for each level class with the path of its layout file.
 * `levelsTable` lists the classes chapter by chapter, and `addChapter` derives the paths from
 * their places in those lists. The order of the lists is therefore both the play order and the
 * numbering.
 */
#include "game/levels/LevelsTable.h"

#include "game/levels/Chap1/Levels.h"
#include "game/levels/Chap2/Levels.h"
#include "game/levels/Chap3/Levels.h"
#include "game/levels/Chap4/Levels.h"
#include "game/levels/Chap5/Levels.h"
#include "game/levels/Chap6/Levels.h"
#include "game/levels/Chap7/Levels.h"

namespace tindravel {

namespace {

// Every instance has the same signature, whatever the class, which lets plain function pointers to
// them share one list. The class has to be constructible from a `Layout`.
template <class Level>
Owned<GameState> makeLevel(Layout layout) {
    return makeOwned<Level>(std::move(layout));
}

// The number restarts at 1 for each chapter, and the path comes from the position, not from the
// class name. The third class given for chapter 2 gets "Levels/Level3_Chap_2.tmx"; swapping two
// classes would hand each the other's layout.
template <class... Levels>
void addChapter(std::vector<LevelRow>& table, int chapter) {
    int number = 0;
    for (const auto maker : {makeLevel<Levels>...})
        table.push_back(
            {maker, "Levels/Level" + std::to_string(++number) + "_Chap_" + std::to_string(chapter) + ".tmx"});
}

} // namespace

// Each chapter adds 14 rows, so a level's index is (chapter - 1) * 14 + number - 1: level 3 of
// chapter 2 is at 16. A class inserted in the middle shifts all the rows after it.
std::vector<LevelRow> levelsTable() {
    std::vector<LevelRow> table;
    addChapter<Level_1_Chap_1, Level_2_Chap_1, Level_3_Chap_1, Level_4_Chap_1, Level_5_Chap_1, Level_6_Chap_1,
               Level_7_Chap_1, Level_8_Chap_1, Level_9_Chap_1, Level_10_Chap_1, Level_11_Chap_1,
               Level_12_Chap_1, Level_13_Chap_1, Level_14_Chap_1>(table, 1);
    addChapter<Level_1_Chap_2, Level_2_Chap_2, Level_3_Chap_2, Level_4_Chap_2, Level_5_Chap_2, Level_6_Chap_2,
               Level_7_Chap_2, Level_8_Chap_2, Level_9_Chap_2, Level_10_Chap_2, Level_11_Chap_2,
               Level_12_Chap_2, Level_13_Chap_2, Level_14_Chap_2>(table, 2);
    addChapter<Level_1_Chap_3, Level_2_Chap_3, Level_3_Chap_3, Level_4_Chap_3, Level_5_Chap_3, Level_6_Chap_3,
               Level_7_Chap_3, Level_8_Chap_3, Level_9_Chap_3, Level_10_Chap_3, Level_11_Chap_3,
               Level_12_Chap_3, Level_13_Chap_3, Level_14_Chap_3>(table, 3);
    addChapter<Level_1_Chap_4, Level_2_Chap_4, Level_3_Chap_4, Level_4_Chap_4, Level_5_Chap_4, Level_6_Chap_4,
               Level_7_Chap_4, Level_8_Chap_4, Level_9_Chap_4, Level_10_Chap_4, Level_11_Chap_4,
               Level_12_Chap_4, Level_13_Chap_4, Level_14_Chap_4>(table, 4);
    addChapter<Level_1_Chap_5, Level_2_Chap_5, Level_3_Chap_5, Level_4_Chap_5, Level_5_Chap_5, Level_6_Chap_5,
               Level_7_Chap_5, Level_8_Chap_5, Level_9_Chap_5, Level_10_Chap_5, Level_11_Chap_5,
               Level_12_Chap_5, Level_13_Chap_5, Level_14_Chap_5>(table, 5);
    addChapter<Level_1_Chap_6, Level_2_Chap_6, Level_3_Chap_6, Level_4_Chap_6, Level_5_Chap_6, Level_6_Chap_6,
               Level_7_Chap_6, Level_8_Chap_6, Level_9_Chap_6, Level_10_Chap_6, Level_11_Chap_6,
               Level_12_Chap_6, Level_13_Chap_6, Level_14_Chap_6>(table, 6);
    addChapter<Level_1_Chap_7, Level_2_Chap_7, Level_3_Chap_7, Level_4_Chap_7, Level_5_Chap_7, Level_6_Chap_7,
               Level_7_Chap_7, Level_8_Chap_7, Level_9_Chap_7, Level_10_Chap_7, Level_11_Chap_7,
               Level_12_Chap_7, Level_13_Chap_7, Level_14_Chap_7>(table, 7);
    return table;
}

} // namespace tindravel

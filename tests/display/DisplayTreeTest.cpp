/*
 * Checks how nodes are placed, measured, owned and turned into batches of quads. The tests build
 * small trees, mostly under the stage's root, and either ask the nodes directly or draw a frame
 * and read the list of batches. The last test applies the colour filter to bare pixels, with no
 * tree at all.
 */
#include <gmock/gmock.h>

#include "display/DisplayImage.h"
#include "display/DisplayShapes.h"
#include "display/DrawList.h"
#include "support/TestStage.h"

namespace tindravel {
namespace {

using testing::ElementsAre;

struct DisplayTree : testing::Test, TestStage {
    // Draws the whole tree anew into the shared list, so the batches read after it belong to the
    // latest call.
    std::vector<int> batchSizes() {
        root.drawFrame(list);
        std::vector<int> sizes;
        for (const DrawBatch& batch : list.batches())
            sizes.push_back(batch.quadCount);
        return sizes;
    }

    DrawList list;
};

TEST_F(DisplayTree, ScalesAndTurnsAboutThePivot) {
    auto& group = root.add<DisplaySprite>();
    group.setPosition({100, 200});
    group.setScale(2);
    auto& quad = group.add<DisplayQuad>(40, 10);
    quad.alignPivot();
    quad.rotation = PI / 2;
    quad.x = 50;

    // From the pivot (20, 5) the corner lies at (-20, -5), which a quarter turn makes (5, -20).
    // Moved by 50, doubled and moved by the group, that is (210, 160).
    EXPECT_NEAR(distance(quad.localToScreen({0, 0}), {210, 160}), 0, 1e-9);
    EXPECT_NEAR(distance(quad.screenToLocal({190, 240}), {40, 10}), 0, 1e-9);
    EXPECT_NEAR(group.width(), 20, 1e-9);
    EXPECT_NEAR(group.height(), 80, 1e-9);
}

TEST_F(DisplayTree, BoundsCountHiddenChildrenButNotEmptyOnes) {
    DisplaySprite group;
    group.add<DisplayQuad>(10, 10);
    auto& hidden = group.add<DisplayQuad>(10, 10);
    hidden.x = 30;
    hidden.visible = false;
    group.add<DisplaySprite>().x = 500;

    // The hidden quad reaches from 30 to 40 and counts; the empty sprite at 500 does not.
    EXPECT_EQ(group.bounds(), (Rect{0, 0, 40, 10}));
    group.setWidth(100);
    // Measured against the unscaled 40, so 80 gives 2 whatever scale the first call left.
    group.setWidth(80);
    EXPECT_EQ(group.scaleX, 2);
}

TEST_F(DisplayTree, NobodyKeepsANodeThatHasGone) {
    DisplayQuad survivor(1, 1);
    Watch<DisplayQuad> owned;
    {
        DisplaySprite group;
        group.addChild(survivor);
        owned = &group.add<DisplayQuad>(1, 1);
        // Moving the quad under the root does not change its owner: it still goes with the group
        // that made it, while the survivor is merely let go.
        root.addChild(*owned);
        root.addChild(group);
    }
    EXPECT_EQ(survivor.parent(), nullptr);
    EXPECT_FALSE(owned);
    EXPECT_TRUE(root.children().empty());
}

TEST_F(DisplayTree, AddingAChildAgainBringsItToTheTop) {
    auto& first = root.add<DisplaySprite>();
    auto& second = root.add<DisplaySprite>();
    root.addChild(first);
    EXPECT_THAT(root.children(), ElementsAre(&second, &first));
    // The root is above first, so this would close a circle.
    EXPECT_THROW(first.addChild(root), std::logic_error);
}

TEST_F(DisplayTree, NeighboursWithOnePageBlendAndFilterShareABatch) {
    const Texture sheet = picture("sheet", 8, 8);
    root.add<DisplayImage>(sheet);
    root.add<DisplaySprite>().add<DisplayImage>(sheet).color = 0xFF0000;
    // This image ends exactly at the left edge and the next is fully clear. Neither is drawn, so
    // their other pages do not split the run around them.
    root.add<DisplayImage>(picture("offScreen", 8, 8)).x = -8;
    root.add<DisplayImage>(picture("clear", 8, 8)).alpha = 0;
    auto& faded = root.add<DisplayImage>(sheet);
    faded.blendMode = BlendMode::None;
    faded.alpha = 0.5;
    root.add<DisplayImage>(sheet).blendMode = BlendMode::Add;
    auto& greyed = root.add<DisplaySprite>();
    greyed.filter.saturation = -1;
    greyed.add<DisplayImage>(sheet);
    root.add<DisplayImage>(sheet);

    // Tint, alpha and BlendMode::None leave the first three together. The last image matches them
    // again but must be drawn after the others, so it gets a batch of its own.
    EXPECT_THAT(batchSizes(), ElementsAre(3, 1, 1, 1));
    EXPECT_EQ(list.batches()[2].filter.saturation, -1);
    EXPECT_THAT(list.indices(list.batches()[0]).subspan(6, 6), ElementsAre(4, 5, 6, 4, 6, 7));

    // Without their pages the images still stand in the tree but draw nothing.
    pages.clear();
    EXPECT_THAT(batchSizes(), ElementsAre());
}

TEST_F(DisplayTree, ATrimmedFrameIsDrawnInItsPlaceWithInheritedTint) {
    Texture frame = picture("sheet", 100, 50);
    frame.region = {50, 10, 25, 20};
    frame.trimOffset = {3, 4};
    auto& group = root.add<DisplaySprite>();
    group.alpha = 0.5;
    group.color = 0xFF80FF00;
    group.add<DisplayImage>(frame).alpha = 0.4;

    ASSERT_THAT(batchSizes(), ElementsAre(1));
    const auto corners = list.vertices(list.batches()[0]);
    // Alpha is 0.5 * 0.4 = 0.2, or 51 of 255, and the colour is not multiplied by it. The region's
    // corner (50, 10) on a page of 100 by 50 gives 0.5 and 0.2.
    EXPECT_THAT(corners[0], testing::FieldsAre(3, 4, 0x80, 0xFF, 0, 51, 0.5f, 0.2f));
    EXPECT_THAT(corners[2], testing::FieldsAre(28, 24, 0x80, 0xFF, 0, 51, 0.75f, testing::FloatEq(0.6f)));
}

TEST(ColorAdjustFilter, GreysAndBrightensWithoutTouchingAlpha) {
    std::array<std::uint8_t, 4> locked{255, 0, 0, 77}, paralysed{200, 10, 0, 77};
    ColorAdjustFilter{.brightness = -0.25, .saturation = -1}.apply(locked);
    ColorAdjustFilter{.brightness = 0.5}.apply(paralysed);
    EXPECT_THAT(locked, ElementsAre(57, 57, 57, 77));
    // A brightness of 0.5 goes half the way to 255: 200 becomes 227.5, rounded to 228.
    EXPECT_THAT(paralysed, ElementsAre(228, 133, 128, 77));
}

} // namespace
} // namespace tindravel

// Where the frames that were asked for lie in a texture of their own, and what they draw there.
#include "host/pictures/FramePacking.h"
#include "host/pictures/Picture.h"
#include "host/window/WindowTest.h"

namespace tindravel {
namespace {

bool overlap(const FramePacking::Frame& a, const FramePacking::Frame& b) {
    // The place in the packed texture comes from origin, but the size from source, the area that
    // is copied. SDL does not count rectangles that merely share an edge as intersecting.
    const SDL_Rect first{a.origin.x, a.origin.y, a.source.w, a.source.h};
    const SDL_Rect second{b.origin.x, b.origin.y, b.source.w, b.source.h};
    return SDL_HasIntersection(&first, &second);
}

/// Every placed frame lies in the texture, apart from the others, and is found by its corners.
void expectSound(const FramePacking& packing) {
    const auto& placed = packing.placed();
    for (std::size_t index = 0; index < placed.size(); ++index) {
        const FramePacking::Frame& frame = placed[index];
        EXPECT_GE(frame.origin.x, 0);
        EXPECT_LE(frame.origin.y + frame.source.h, packing.size().y);
        EXPECT_LE(frame.origin.x + frame.source.w, packing.size().x);
        for (std::size_t other = index + 1; other < placed.size(); ++other)
            EXPECT_FALSE(overlap(frame, placed[other])) << index << " and " << other;
        // Lookups use the sheet's own coordinates, and the far corner x + w, y + h still belongs
        // to the frame, as texture coordinates reach that edge.
        const SDL_Rect& region = frame.region;
        for (const auto& [x, y] : {std::pair{region.x, region.y}, {region.x + region.w, region.y + region.h}})
            EXPECT_EQ(packing.frameAt(static_cast<float>(x), static_cast<float>(y)), &frame);
    }
}

TEST(FramePacking, PlacesWhatIsAskedForApartAndMakesRoomForLaterFramesOrHoldsTheSheetWhole) {
    FramePacking packing(1000, 1000);
    // Widths run from 30 to 49 and heights from 60 down to 41, so the packing has to deal with
    // frames of unequal size.
    for (int index = 0; index < 20; ++index)
        EXPECT_TRUE(packing.want({1 + 49 * (index % 20), 1 + 97 * (index % 7), 30 + index, 60 - index}));
    EXPECT_FALSE(packing.want({1, 1, 30, 60})) << "asked for twice";
    packing.layOut();
    ASSERT_FALSE(packing.isWhole());
    EXPECT_EQ(packing.placed().size(), 20U);
    // The frames are spread over most of the sheet's height, yet packed they need less than a
    // fifth of it.
    EXPECT_LT(packing.size().y, 200);
    EXPECT_EQ(packing.firstRow(), 0);
    // The lowest frame is index 6: it starts at 1 + 97 * 6 = 583, is 54 high and so ends at 637,
    // and one row of border makes 638. The border above the frames at y = 1 likewise makes the
    // first row 0.
    EXPECT_EQ(packing.endRow(), 1 + 97 * 6 + 60 - 6 + 1);
    expectSound(packing);
    EXPECT_EQ(packing.frameAt(500, 999), nullptr);

    // A frame wanted after layOut() stays unplaced until placeUnplaced() finds room for it among
    // the others.
    EXPECT_TRUE(packing.want({900, 900, 40, 40}));
    EXPECT_TRUE(packing.hasUnplaced());
    EXPECT_TRUE(packing.placeUnplaced());
    EXPECT_EQ(packing.placed().size(), 21U);
    expectSound(packing);

    EXPECT_TRUE(packing.want({0, 0, 1000, 900}));
    // False means there is no room, and the caller has to call layOut(). Here that gives up on
    // packing and takes the whole sheet, 1000 rows high.
    EXPECT_FALSE(packing.placeUnplaced());
    packing.layOut();
    EXPECT_TRUE(packing.isWhole());
    EXPECT_EQ(packing.size().y, 1000);
    EXPECT_FALSE(packing.want({500, 500, 10, 10})) << "the whole sheet holds it";
}

TEST(FramePacking, AFrameThatANewScreenDoesNotAskForIsLetGoAndTakenBackWhenDrawn) {
    FramePacking packing(1000, 1000);
    const SDL_Rect kept{10, 10, 300, 300}, left{500, 500, 400, 400};
    packing.want(kept);
    packing.want(left);
    packing.layOut();

    // Starts a new round of asking. The layout in use stays until layOut(), so shouldLayOutAnew()
    // can compare what it holds with what the new round wants.
    packing.askAgain();
    packing.want(kept);
    EXPECT_TRUE(packing.shouldLayOutAnew());
    packing.layOut();
    ASSERT_EQ(packing.placed().size(), 1U);
    EXPECT_EQ(packing.frameAt(600, 600), nullptr);
    // A let-go frame is found again by a point inside it, as a draw would know it, and becomes
    // wanted. It is not placed by this call.
    EXPECT_TRUE(packing.wantLetGoAt(600, 600));
    EXPECT_TRUE(packing.wantLetGoAt(899, 899)) << "its other corner, wanted and not yet placed";
    // The frame ends at 500 + 400 = 900, so 950 lies outside anything that was ever asked for.
    EXPECT_FALSE(packing.wantLetGoAt(950, 950));
    // The smaller layout may have no space left for the frame, in which case everything is laid
    // out again with it.
    if (!packing.placeUnplaced())
        packing.layOut();
    EXPECT_NE(packing.frameAt(600, 600), nullptr);

    // Asked for again, all of it: nothing is worth laying out anew.
    packing.askAgain();
    packing.want(kept);
    packing.want(left);
    EXPECT_FALSE(packing.shouldLayOutAnew());

    // What was asked for before the new screen counts for nothing.
    packing.want(left);
    packing.askAgain();
    packing.want(kept);
    EXPECT_TRUE(packing.shouldLayOutAnew());
}

TEST(FramePacking, FramesThatDoNotFitOrNeedMostOfTheSheetHoldItWholeAndAskedForAgainItStaysSo) {
    FramePacking packing(1000, 1000);
    // The areas add up to 752,000 of the sheet's 1,000,000 pixels, so it is the shapes that fail
    // to fit, not their sum.
    for (const SDL_Rect& frame : {SDL_Rect{0, 0, 490, 400},
                                  {500, 0, 490, 400},
                                  {0, 410, 300, 300},
                                  {310, 410, 300, 300},
                                  {620, 410, 300, 300},
                                  {0, 700, 300, 300}})
        packing.want(frame);
    packing.layOut();
    EXPECT_TRUE(packing.isWhole()) << "the last frame finds no room";

    // A part that no atlas handed out keeps it whole when a new screen asks for less.
    FramePacking drawn(1000, 1000);
    drawn.want({0, 0, 100, 100});
    // A want for the full sheet stands for such an unasked part. Shrinking afterwards would only
    // bring the whole sheet back at the next draw of it.
    drawn.want({0, 0, 1000, 1000});
    drawn.layOut();
    ASSERT_TRUE(drawn.isWhole());
    drawn.askAgain();
    drawn.want({0, 0, 100, 100});
    EXPECT_FALSE(drawn.shouldLayOutAnew());

    FramePacking most(1000, 1000);
    // Stacked, these two would fit, but they cover 851,400 of 1,000,000 pixels, so packing would
    // save too little. Without remembering that, each new screen would lay out anew for the same
    // result.
    const SDL_Rect frames[] = {{0, 0, 990, 560}, {0, 600, 990, 300}};
    for (const SDL_Rect& frame : frames)
        most.want(frame);
    most.layOut();
    ASSERT_TRUE(most.isWhole());
    most.askAgain();
    for (const SDL_Rect& frame : frames)
        most.want(frame);
    EXPECT_FALSE(most.shouldLayOutAnew()) << "it would be whole again";
}

// Writes a four-coloured PNG and loads it as a sheet whose frames must be asked for. Tests either
// show() a frame, which asks and draws, or build an image from frame() alone, which draws without
// asking. The colour on screen then tells which quarter was really sampled.
struct SheetTest : WindowTest {
    /// A sheet of 256 x 256, a colour each 32 x 32 quarter of it, with a frame in each quarter's corner.
    SheetTest() {
        const SdlSurface pixels(SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_ARGB8888));
        constexpr std::array<std::uint32_t, 4> COLORS{0xFFC80000, 0xFF00C800, 0xFF0000C8, 0xFFC8C800};
        for (int quarter = 0; quarter < 4; ++quarter) {
            // Quarters count left to right, then down: quarter 3 covers 128 x 128 from (128, 128).
            const SDL_Rect area{128 * (quarter % 2), 128 * (quarter / 2), 128, 128};
            SDL_FillRect(pixels.get(), &area, COLORS.at(quarter));
        }
        IMG_SavePNG(pixels.get(), atlasFile.c_str());
        atlas = pictures.loadSheet(atlasFile);
    }

    // The frame lies one pixel inside its quarter, so its border still has the quarter's colour.
    // Quarter 3 gives (129, 129).
    Texture frame(int quarter, double height = 32) {
        return {"frame",
                atlas.get(),
                {128.0 * (quarter % 2) + 1, 128.0 * (quarter / 2) + 1, 32, height},
                {},
                {32, height}};
    }
    DisplayImage& show(int quarter, Vec2 position, double height = 32) {
        const Texture texture = frame(quarter, height);
        // Asked for before the image exists, so that the frame is wanted by the time anything
        // draws it.
        atlas->want(texture.region);
        auto& image = root.add<DisplayImage>(texture);
        image.setPosition(position);
        return image;
    }

    std::string atlasFile = game.device.data / "atlas.png";
    // Being a member of the derived fixture, the page is released before the base's members.
    Owned<TexturePage> atlas;
};

TEST_F(SheetTest, OnlyTheFramesAskedForAreHeldAndEachDrawsAsOnTheSheetAlsoWhenAskedForLater) {
    show(0, {0, 0});
    show(3, {40, 0});
    auto& picture = static_cast<Picture&>(*atlas);
    atlas->waitUntilReady();
    // Half the sheet is 256 * 128 * 4 = 131,072 bytes. Two frames of 32 x 32 with borders stay far
    // below it.
    EXPECT_LT(picture.heldBytes(), 256U * 128 * 4) << "less than half the sheet";
    EXPECT_THAT(drawnAt(16, 16), IsColor(0xC80000));
    EXPECT_THAT(drawnAt(56, 16), IsColor(0xC8C800));

    // Asked for while it is drawn, as a piece shows a new clip; and after a lost context.
    show(2, {80, 0});
    for (int round = 0; round < 2; ++round) {
        EXPECT_THAT(drawnAt(96, 16), IsColor(0x0000C8));
        EXPECT_THAT(drawnAt(16, 16), IsColor(0xC80000));
        EXPECT_TRUE(picture.holdsOnlyFrames());
        // After the first round the textures are made again, and the second must find the late
        // frame among them.
        window.restoreTextures();
    }
}

TEST_F(SheetTest, APartOfTheSheetThatNoAtlasHandedOutIsDrawnFromTheWholeSheet) {
    show(0, {0, 0});
    // Built from frame() and not show(), so its region was never wanted. Drawing it has to fall
    // back to the whole sheet, and the frame that was asked for must keep its place on screen.
    auto& unasked = root.add<DisplayImage>(frame(1));
    unasked.setPosition({40, 0});
    EXPECT_THAT(drawnAt(56, 16), IsColor(0x00C800));
    EXPECT_THAT(drawnAt(16, 16), IsColor(0xC80000));
    EXPECT_FALSE(static_cast<Picture&>(*atlas).holdsOnlyFrames());
}

TEST_F(SheetTest, AFrameThatANewLevelDoesNotAskForAgainIsLetGoAndDrawsWhenShownAgain) {
    // 120 rows high instead of 32, so that letting it go shrinks the texture enough to be worth a
    // new layout.
    auto& old = show(1, {40, 0}, 120);
    show(0, {0, 0});
    // Draws both frames, so that the size noted next includes them.
    drawnAt(0, 0);
    auto& picture = static_cast<Picture&>(*atlas);
    const std::size_t both = picture.heldBytes();

    atlas->askAgain();
    atlas->want(frame(0).region);
    // Hidden before the next draw, because drawing it would take the frame back at once.
    old.visible = false;
    atlas->waitUntilReady();
    EXPECT_THAT(drawnAt(16, 16), IsColor(0xC80000));
    EXPECT_LT(picture.heldBytes(), both);

    old.visible = true;
    EXPECT_THAT(drawnAt(56, 16), IsColor(0x00C800));
    EXPECT_TRUE(picture.holdsOnlyFrames()) << "it took the frame back, not the whole sheet";
}

TEST_F(SheetTest, ASheetThatNoScreenShowsIsGivenBackAndStaysSoUntilItIsShownAgain) {
    auto& image = show(0, {0, 0});
    auto& picture = static_cast<Picture&>(*atlas);
    // Unseen for a while, or at once, as the end screen covers a level.
    for (const int unseenFrames : {400, 0}) {
        SCOPED_TRACE(unseenFrames);
        image.visible = true;
        drawnAt(0, 0);
        // Asking again and waiting brings the sheet back in before it is hidden, so both rounds
        // start with a sheet that is held.
        atlas->askAgain();
        atlas->want(frame(0).region);
        atlas->waitUntilReady();
        image.visible = false;
        if (unseenFrames == 0)
            atlas->giveBack();
        // Even after giveBack() two frames pass, so a sheet that came back by itself, though still
        // wanted, would be noticed.
        for (int frame = 0; frame < std::max(unseenFrames, 2); ++frame) {
            root.drawFrame(list);
            window.draw(list, nullptr);
            pictures.endFrame();
        }
        EXPECT_EQ(picture.heldBytes(), 0U);
        image.visible = true;
        EXPECT_THAT(drawnAt(16, 16), IsColor(0xC80000));
    }
}

} // namespace
} // namespace tindravel

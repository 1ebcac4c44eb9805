/*
 * Checks that a drag on the paged list comes to rest one page on from where it began, whatever its
 * length. Most cases call the flick component's begin and end handlers directly and move the
 * scroll position in between, so the pointer event can stay empty. The last test sends real
 * pointer frames through the scene instead.
 */
#include <ostream>
#include <string>

#include "engine/ui/canvas/RectTransformUtility.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/widgets/ScrollView.h"
#include "game/Runtime/UI/UnlockedElementList/ListTestWorld.h"

using namespace engine;

namespace {

// 80 discovered elements: four pages.
struct FlickCase {
    // Also becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    float start;  // scroll position when the drag begins
    float delta;  // how far the drag moved it
    int page;     // where the list comes to rest
};
void PrintTo(const FlickCase& c, std::ostream* os) {
    *os << c.name;
}

// ListTestWorld already is a gtest Test, so the parameter comes from WithParamInterface;
// TestWithParam would add a second Test base.
class FlickSnapPage : public ListTestWorld, public ::testing::WithParamInterface<FlickCase> {};

TEST_P(FlickSnapPage, MovesExactlyOnePageInTheDragsDirection) {
    const FlickCase& c = GetParam();
    Discover(80);
    BuildList();
    recycling->SetScrollPosition(c.start);
    PointerEventData event;
    flick->OnBeginDrag(event);
    recycling->SetScrollPosition(c.start + c.delta);
    flick->OnEndDrag(event);
    // The snap takes 0.25 s, which is 15 frames, and one more lets it finish.
    Frames(16);
    EXPECT_FALSE(recycling->isTweening());
    EXPECT_NEAR(recycling->scrollPosition(), c.page * kListWidth, 0.5f);
}

// The start is rounded to a page before the step is taken: 2400 is 2.4 pages, so page 2, and a
// forward drag leads to 3. From 3000 the step would lead to page 4, and the list stays on 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, FlickSnapPage,
    ::testing::Values(FlickCase{"NextPage", 0, 120, 1}, FlickCase{"PreviousPage", 2000, -50, 1},
                      FlickCase{"ALongDragStillMovesOnePage", 0, 2500, 1},
                      FlickCase{"NoPageBeforeTheFirst", 0, -10, 0},
                      FlickCase{"NoPageAfterTheLast", 3000, 80, 3},
                      FlickCase{"StartRoundsHalfToEven", 1500, -1, 1},  // 1.5 pages is page 2
                      FlickCase{"StartRoundsToTheNearestPage", 2400, 30, 3}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(ListTestWorld, ADragThatEndsWhereItBeganDoesNotMove) {
    Discover(80);
    BuildList();
    // Lies between two pages, so an unwanted snap would show.
    recycling->SetScrollPosition(1300);
    PointerEventData event;
    flick->OnBeginDrag(event);
    recycling->SetScrollPosition(1300);
    flick->OnEndDrag(event);
    EXPECT_FALSE(recycling->isTweening());
    EXPECT_NEAR(recycling->scrollPosition(), 1300, 0.01f);
}

TEST_F(ListTestWorld, ADragBegunWhileTheListTweensIsIgnoredAlsoAtItsEnd) {
    Discover(80);
    BuildList();
    recycling->JumpToDataIndex(2, 0, 0, true, ScrollTween::Eased(Ease::Linear), 0.5f);
    // Three of the tween's 30 frames, so it is still running when the drag begins.
    Frames(3);
    ASSERT_TRUE(recycling->isTweening());
    PointerEventData event;
    flick->OnBeginDrag(event);
    recycling->SetScrollPosition(100);  // stops the tween, as a new drag would
    flick->OnEndDrag(event);
    EXPECT_FALSE(recycling->isTweening());
    EXPECT_NEAR(recycling->scrollPosition(), 100, 0.01f);
}

TEST_F(ListTestWorld, ARealSwipeFlicksToTheNextPage) {
    Discover(80);
    BuildList();
    Vec2 centre = RectTransformUtility::ScreenCenter(listRect, scene.camera);
    scene.PointerFrame(centre, true);
    for (int i = 1; i <= 6; ++i) scene.PointerFrame(centre - Vec2{12.0f * i, 0}, true);
    scene.PointerFrame(centre - Vec2{72, 0}, false);
    EXPECT_TRUE(recycling->isTweening());
    Frames(20);
    EXPECT_NEAR(recycling->scrollPosition(), kListWidth, 0.5f);
    EXPECT_EQ(list->CurrentPage(), 1);
    // The flick keeps the page the drag began on, while CurrentPage follows the scroll position.
    EXPECT_EQ(flick->CurrentIndex(), 0);
}

}  // namespace

// The reveal's stamp and pointing hand, and the name clip, as the show animation calls them.

#include "game/Runtime/UI/UIHandlers/RevealTestWorld.h"

#include "engine/audio/AudioClip.h"

namespace revealtest {
namespace {

struct StampRow {
    int count;       // the element's place among the new elements of its merge
    int discovered;  // elements discovered when the reveal runs (5 starters)
    bool stamp;
    const char* stampText;
    bool hand;
};

class StampAndHandTest : public RevealTestWorld, public ::testing::WithParamInterface<StampRow> {};

TEST_P(StampAndHandTest, FollowTheCountAndTheFirstDiscovery) {
    const StampRow& row = GetParam();
    BuildReveal();
    Discover(row.discovered - 5);
    ShowBody();  // enabling hides both
    events->SetStampCount(row.count);
    EXPECT_FALSE(events->stampMask->activeSelf());
    EXPECT_FALSE(events->tapHand->activeSelf());
    events->OnShowStamp();
    events->OnShowTapHand();
    EXPECT_EQ(events->stampMask->activeSelf(), row.stamp);
    if (row.stamp) {
        EXPECT_EQ(stampText->text(), row.stampText);
    }
    EXPECT_EQ(events->tapHand->activeSelf(), row.hand);
}

INSTANTIATE_TEST_SUITE_P(Rows, StampAndHandTest,
                         ::testing::Values(StampRow{1, 6, false, "", true}, StampRow{2, 7, true, "x2", false},
                                           StampRow{1, 7, false, "", false},
                                           StampRow{3, 9, true, "x3", false}));

TEST_F(RevealTestWorld, TheNameClipPlaysThreeTimesLouderAndAMissingOneNothing) {
    BuildReveal();
    ShowBody();
    events->OnPlaySound();
    EXPECT_TRUE(sound->played.empty());
    events->SetNameSound(std::make_shared<engine::AudioClip>("Steam", std::vector<int16_t>(64)));
    events->OnPlaySound();
    EXPECT_EQ(sound->played, (std::vector<std::pair<std::string, float>>{{"clip", 3.0f}}));
}

TEST_F(RevealTestWorld, TheShowAnimationsEventsCallTheirMethods) {
    BuildReveal();
    Discover(1);
    events->SetStampCount(2);
    ShowBody();  // the animation starts with the enable
    Frames(static_cast<int>(kStampAt * 60) - 2);
    EXPECT_FALSE(events->stampMask->activeSelf());
    Frames(3);
    EXPECT_TRUE(events->stampMask->activeSelf());
    Frames(static_cast<int>((kHandAt - kStampAt) * 60) + 1);
    EXPECT_TRUE(events->tapHand->activeSelf());
}

}  // namespace
}  // namespace revealtest

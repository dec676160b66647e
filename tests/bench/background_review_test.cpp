// The review built in the background, as coach_review times it: the review of the
// record, whatever was added and dropped before, and gone soon when dropped.
#include "bench/background_review.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "common/random_record.h"
#include "game/seams.h"

namespace marvolt::bench {
namespace {

using namespace marvolt::hint;
using test::RandomRecord;

// The first test compares two reviews for exact equality, so the budget must lead both to the same
// numbers however fast the machine is.
const Budget kCounted{std::chrono::nanoseconds(0), 1000, 1};

TEST(BackgroundReview, TheBackgroundReviewIsTheReviewOfTheRecord) {
    // Played with stray inputs, so the record also holds events that change nothing in the game;
    // the progress count below expects a call for those too.
    const GameRecord record = RandomRecord(17, true);
    const GameReview once = ReviewGame(record, kCounted);
    Reviewer reviewer(kCounted);
    // A game abandoned halfway leaves nothing behind.
    const GameRecord abandoned = RandomRecord(4);
    for (std::size_t i = 0; i < abandoned.events.size() / 2; ++i) reviewer.Add(abandoned.events[i]);
    reviewer.Restart();
    int progress = 0;
    reviewer.SetProgress([&progress] { ++progress; });
    for (const GameRecord::Event& e : record.events) reviewer.Add(e);
    // An assertion, since a snapshot of a review still being built could not be compared with the
    // finished one.
    ASSERT_TRUE(reviewer.WaitUpToDate(std::chrono::seconds(120)));
    const GameReview behind = reviewer.Snapshot();
    EXPECT_EQ(progress, int(record.events.size()));
    ASSERT_TRUE(behind.over);
    // The sizes are asserted first because the loops below index both reviews by the length of
    // one.
    ASSERT_EQ(behind.rolls.size(), once.rolls.size());
    ASSERT_EQ(behind.decisions.size(), once.decisions.size());
    for (std::size_t i = 0; i < once.rolls.size(); ++i) EXPECT_EQ(behind.rolls[i].luck, once.rolls[i].luck);
    for (std::size_t i = 0; i < once.decisions.size(); ++i) EXPECT_EQ(behind.decisions[i].cost, once.decisions[i].cost);
    EXPECT_EQ(behind.Accounted(), once.Accounted());
    EXPECT_EQ(behind.final, once.final);
}

TEST(BackgroundReview, ADroppedReviewerStopsItsSearchSoon) {
    SystemSeams seams;
    Game game(seams);
    GameRecord record;
    record.RollDiceWithFaces(game, 1, 2);
    const auto start = std::chrono::steady_clock::now();
    {
        // A count of 2 to the 60th cannot be used up during the test, so the block ends in time
        // only if destroying the reviewer cuts the search short.
        Reviewer reviewer({std::chrono::nanoseconds(0), 1ll << 60, 1});
        reviewer.Add(record.events.front());
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // Shows that work was still pending when the reviewer is dropped; otherwise the time
        // measured would prove nothing.
        EXPECT_FALSE(reviewer.UpToDate());
    }
    // The clock started before the block, so this includes the reviewer's destruction.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
}

} // namespace
} // namespace marvolt::bench

// Game, Hint: what the player sees and hears of a hint, that asking changes nothing
// in the game, that the window stays live while the search runs, and that a result
// is dropped when the player acted first.
#include <QAction>
#include <QFontMetricsF>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <chrono>
#include <random>
#include <thread>

#include "main_window_fixture.h"
#include "ui/board/board_canvas.h"
#include "ui/board/fonts.h"
#include "ui/board/layout.h"
#include "ui/coach/hint_marks.h"
#include "ui/coach/search_worker.h"
#include "ui/access/spoken.h"

namespace marvolt::test {
namespace {

using namespace std::chrono_literals;

class HintTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        window_->activateWindow();
        window_->SetHintBudget({0ns, 4000, 2});
    }
    BoardCanvas* Board() const { return Child<BoardCanvas>("board"); }
    const std::optional<hint::Hint>& Shown() const { return window_->hint(); }
    void PressH() { QTest::keyClick(window_, Qt::Key_H); }
    // Waits for the search without handling events, so its result waits in the queue.
    void WaitForTheSearchAlone() {
        for (int i = 0; i < 5000 && window_->hintSearch().Busy(); ++i) std::this_thread::sleep_for(1ms);
        ASSERT_FALSE(window_->hintSearch().Busy());
    }
    // Pixels of the mark's green inside a box of the board.
    int GreenPixels(const QRectF& box) const {
        const QImage shot = Shot();
        int green = 0;
        for (int y = int(box.top()); y < int(box.bottom()); ++y)
            for (int x = int(box.left()); x < int(box.right()); ++x) {
                const QColor c = shot.pixelColor(x, y);
                green += c.green() > 80 && c.red() < 60 && c.blue() < 60;
            }
        return green;
    }
};

TEST_F(HintTest, TheGameMenuHasHintOnKeyH) {
    auto* hint = Child<QAction>("mnuGameHint");
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->text(), "&Hint");
    EXPECT_EQ(hint->shortcut(), QKeySequence(Qt::Key_H));
    const GameState before = state();
    hint->trigger();
    QTRY_VERIFY(Shown().has_value());
    EXPECT_EQ(FirstDifference(before, state()), "");
}

TEST_F(HintTest, BeforeARollSaysTheExpectedFinalScoreAndChangesNothing) {
    const GameState before = state();
    const QImage board = Shot();
    PressH();
    QTRY_VERIFY(Shown().has_value());
    EXPECT_FALSE(Shown()->atChoice);
    EXPECT_EQ(FirstDifference(before, state()), "") << "asking for a hint changed the game";
    EXPECT_EQ(seams_.beeps, 0);
    const QString score = FormatScore(Shown()->expected);
    EXPECT_EQ(window_->hintSpeech(), "Expected final score " + score);
    // The summary line is painted below Yes and No, and nothing else on the window changed.
    QImage now = Shot();
    const QRect summary = HintSummaryBox().toAlignedRect();
    EXPECT_NE(now.copy(summary), board.copy(summary));
    for (int y = 0; y < now.height(); ++y)
        for (int x = 0; x < now.width(); ++x)
            if (!summary.contains(x, y)) {
                ASSERT_EQ(now.pixel(x, y), board.pixel(x, y)) << x << "," << y;
            }
    // The roll is the next action: the line goes.
    RollWith(3, 5);
    EXPECT_FALSE(Shown().has_value());
    EXPECT_EQ(Shot().copy(summary), board.copy(summary));
}

TEST_F(HintTest, AtAChoiceRingsTheBestSpotAndGoesAtTheNextClick) {
    RollWith(3, 5);  // the yellow start: Top3 or Top5
    const GameState before = state();
    PressH();
    QTRY_VERIFY(Shown().has_value());
    const hint::Hint hint = *Shown();
    EXPECT_EQ(FirstDifference(before, state()), "");
    ASSERT_TRUE(hint.atChoice);
    ASSERT_EQ(hint.choices.size(), 2u);
    EXPECT_TRUE(window_->game().Offered(hint.best));
    EXPECT_TRUE(window_->hintSpeech().startsWith("Best: " + SpotName(hint.best) + ", expected "))
        << window_->hintSpeech().toStdString();
    // The ring, and each choice's score in its own box beside the spot.
    const HintPlacement placement = PlaceHint(hint);
    EXPECT_GT(GreenPixels(placement.ring), 10);
    const std::vector<HintLabel>& labels = placement.labels;
    ASSERT_EQ(labels.size(), 2u);
    for (const HintLabel& label : labels) EXPECT_GT(GreenPixels(label.box), 3) << label.text.toStdString();

    ClickSpot(Board::Get().spot(hint.best).name);
    EXPECT_EQ(state().positionSpot, hint.best);
    EXPECT_FALSE(Shown().has_value());
    EXPECT_EQ(GreenPixels(placement.ring), 0);
}

TEST_F(HintTest, BeepsAndShowsNothingDuringARollAndAfterGameOver) {
    int beepsInRoll = -1;
    bool searchedInRoll = true;
    seams_.onSleep = [&] {
        if (beepsInRoll >= 0) return;
        const int before = seams_.beeps;
        window_->AskHint();
        beepsInRoll = seams_.beeps - before;
        searchedInRoll = window_->hintSearch().Busy();
    };
    RollWith(2, 4);
    seams_.onSleep = nullptr;
    EXPECT_EQ(beepsInRoll, 1);
    EXPECT_FALSE(searchedInRoll);

    GameTestAccess::GameOver(window_->game());
    window_->Render();
    const GameState over = state();
    const QImage shot = Shot();
    const int beeps = seams_.beeps;
    PressH();
    EXPECT_EQ(seams_.beeps, beeps + 1);
    EXPECT_FALSE(window_->hintSearch().Busy());
    QTest::qWait(20);
    EXPECT_FALSE(Shown().has_value());
    EXPECT_EQ(Shot(), shot);
    EXPECT_EQ(FirstDifference(over, state()), "");
}

// A search that would run for a minute: keys and clicks go on being handled at once,
// and acting cancels it, so its result never shows.
TEST_F(HintTest, TheWindowTakesInputDuringASearchAndActingDropsIt) {
    window_->SetHintBudget({60s, 0, 1});
    PressH();
    ASSERT_TRUE(window_->hintSearch().Busy());
    seams_.Force(3, 5);
    QTest::keyClick(window_, Qt::Key_Return);  // Roll, by key
    EXPECT_EQ(state().lblDie, "3") << "the roll waited for the search";
    QTRY_VERIFY_WITH_TIMEOUT(!window_->hintSearch().Busy(), 2000);  // cancelled, not finished
    PressH();
    ASSERT_TRUE(window_->hintSearch().Busy());
    ClickSpot("Top5");  // a click
    EXPECT_EQ(state().strPosition, "Top5");
    QTRY_VERIFY_WITH_TIMEOUT(!window_->hintSearch().Busy(), 2000);
    QTest::qWait(20);
    EXPECT_FALSE(Shown().has_value());
}

TEST_F(HintTest, AResultThatArrivesAfterThePlayerActedIsDropped) {
    PressH();
    ASSERT_NO_FATAL_FAILURE(WaitForTheSearchAlone());  // found, and waiting in the queue
    RollWith(3, 5);
    QTest::qWait(20);
    EXPECT_FALSE(Shown().has_value()) << "the hint for the position before the roll was shown";
    // While the next one, asked for now and left alone, is shown.
    PressH();
    QTRY_VERIFY(Shown().has_value());
    EXPECT_TRUE(Shown()->atChoice);
}

// Over the positions of random games: every choice gets its score beside its own spot,
// and neither the scores nor the ring cover a design text, a widget or a spot circle;
// no section's dotted outline runs through a dot's score (a section's own spots sit so
// close to their outline that some have no room off it), and no score stands against
// a section's value ("400").
TEST(HintMarks, CoverNothingTheGameShows) {
    const std::vector<QRectF> keepClear = KeepClearBoxes();
    std::vector<QLineF> outlines;
    std::vector<QRectF> values;
    for (const layout::SectionOutline& outline : layout::SectionOutlines()) {
        for (const layout::NamedLine& line : outline.lines) outlines.push_back(line.line.px());
        const QString caption = QString::fromUtf8(outline.label.caption.data(), int(outline.label.caption.size()));
        const QFontMetricsF metrics(DesignFont(8.25, true));
        values.emplace_back(outline.label.box.px().topLeft(), QSizeF(metrics.horizontalAdvance(caption), metrics.height()));
    }
    // A line through the box of a number's glyphs, sampled every tenth of a pixel.
    const auto crosses = [](const QLineF& line, const QRectF& box) {
        const double samples = 10 * std::ceil(line.length());
        for (int i = 0; i <= int(samples); ++i)
            if (box.contains(line.pointAt(i / samples))) return true;
        return false;
    };
    std::mt19937 random(11);
    int checked = 0;
    for (int g = 0; g < 40; ++g) {
        ForcedSeams seams;
        Game game(seams);
        while (!game.IsOver()) {
            if (game.state().cmdRollEnabled) {
                game.RollDiceWithFaces(int(random() % 6) + 1, int(random() % 6) + 1);
                continue;
            }
            const SpotList choices = game.Choices();
            hint::Hint hint;
            hint.atChoice = true;
            hint.best = choices[int(random() % unsigned(choices.size()))];
            for (const SpotId spot : choices) hint.choices.push_back({spot, 1000.0 + random() % 10700, 1});
            const HintPlacement placement = PlaceHint(hint);
            const std::vector<HintLabel>& labels = placement.labels;
            std::string names;
            for (const SpotId spot : choices) names += std::string(Board::Get().spot(spot).name) + ' ';
            ASSERT_EQ(labels.size(), hint.choices.size())
                << "a choice without its score: " << names << "best " << Board::Get().spot(hint.best).name;
            const QRectF& ring = placement.ring;
            const QRectF circle = layout::CircleIn(layout::SpotCircleBox(hint.best));
            for (const QRectF& box : keepClear) {
                for (const HintLabel& label : labels)
                    ASSERT_FALSE(label.box.intersects(box)) << "game " << g << " " << Board::Get().spot(label.spot).name;
                // The ring holds its own circle and touches nothing else, unless the design
                // itself lets the circle touch it: then the ring is the circle's own edge.
                if (box != circle && ring.intersects(box)) {
                    ASSERT_EQ(ring, circle) << Board::Get().spot(hint.best).name;
                }
            }
            for (const HintLabel& label : labels) {
                const std::string name(Board::Get().spot(label.spot).name);
                for (const QLineF& line : outlines) {
                    if (name.starts_with("Dot")) {
                        ASSERT_FALSE(crosses(line, label.box)) << "an outline through " << name;
                    }
                }
                for (const QRectF& value : values)
                    ASSERT_FALSE(label.box.adjusted(-1, -1, 1, 1).intersects(value)) << Board::Get().spot(label.spot).name;
            }
            for (std::size_t a = 0; a < labels.size(); ++a)
                for (std::size_t b = a + 1; b < labels.size(); ++b) ASSERT_FALSE(labels[a].box.intersects(labels[b].box));
            // Each number stands nearest its own spot: of all the spot centres, its own is
            // the nearest to the number's middle and to the number's nearest edge.
            for (const HintLabel& label : labels) {
                const auto nearest = [&](auto distance) {
                    SpotId best = kNoSpot;
                    double bestDistance = 1e9;
                    for (SpotId id = 0; id < kSpots; ++id) {
                        const QPointF centre = layout::CircleIn(layout::SpotCircleBox(id)).center();
                        if (const double d = distance(centre); d < bestDistance) best = id, bestDistance = d;
                    }
                    return best;
                };
                const auto toMiddle = [&](QPointF c) { return QLineF(c, label.box.center()).length(); };
                const auto toEdge = [&](QPointF c) {
                    const QPointF p(std::clamp(c.x(), label.box.left(), label.box.right()),
                                    std::clamp(c.y(), label.box.top(), label.box.bottom()));
                    return QLineF(c, p).length();
                };
                ASSERT_EQ(nearest(toMiddle), label.spot) << Board::Get().spot(label.spot).name << " " << label.text.toStdString();
                ASSERT_EQ(nearest(toEdge), label.spot) << Board::Get().spot(label.spot).name << " " << label.text.toStdString();
            }
            ++checked;
            game.ClickTarget(hint.best);
        }
    }
    EXPECT_GT(checked, 1000);
    // And the summary line below Yes and No covers no widget either.
    for (const QRectF& box : keepClear) EXPECT_FALSE(HintSummaryBox().intersects(box));
}

} // namespace
} // namespace marvolt::test

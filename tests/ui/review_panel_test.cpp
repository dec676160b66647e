// The reviews in the Coach window: each decision's line and mark, the counts, a second
// try at a decision by click and key with the coach's verdict, "Next mistake" in cost
// order, and the list of the run's games.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

#include "game/forced_seams.h"
#include "game/game.h"
#include "ui/board/board_canvas.h"
#include "ui/board/fonts.h"
#include "ui/board/layout.h"
#include "ui/coach/coach_window.h"
#include "ui/coach/review_board.h"
#include "ui/coach/review_panel.h"
#include "ui/coach/review_words.h"
#include "ui/coach/second_try.h"
#include "ui/language.h"

namespace marvolt::test {
namespace {

SpotId Spot(const char* name) { return Board::Get().FindSpot(name); }

// Two real positions: the yellow ball's start after 3 and 5 (Top3 or Top5), and the ball
// on Top3 after 4 and 4, which offers 100TL3 (south) and Dot0 (south-east).
struct Positions {
    GameState start, move;
    Positions() {
        ForcedSeams seams;
        Game game(seams);
        game.RollDiceWithFaces(3, 5);
        start = game.state();
        game.ClickTarget(Spot("Top3"));
        game.RollDiceWithFaces(4, 4);
        move = game.state();
    }
};

ReviewedChoice Decision(const GameState& before, const char* made, const char* best, double cost, bool asGood, int roll,
                        std::vector<CoachChoice> choices = {}) {
    return {before, Spot(made), Spot(best), cost, asGood, roll, std::move(choices), {}};
}

class ReviewTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        InstallDesignFonts();
        UseLanguage("en");  // English's plural forms
    }
    void SetUp() override {
        window_ = new CoachWindow;
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_));
    }
    void TearDown() override { delete window_; }
    template <class T>
    T* Child(const char* name) const {
        return window_->findChild<T*>(name);
    }
    ReviewPanel* Panel() const { return window_->findChild<ReviewPanel*>(); }
    // A finished game's review of three decisions: a start as good as the best, a
    // mistake at the move, and a blunder there.
    CoachView ReviewView() const {
        CoachView view;
        view.stage = CoachView::Stage::Review;
        view.review.start = 7650;
        view.review.final = 6100;
        view.review.cost = 1840;
        view.review.over = true;
        const std::vector<CoachChoice> moves = {{Spot("Dot0"), 7000, 0, true}, {Spot("100TL3"), 6400, 600, false}};
        view.review.decisions = {Decision(at_.start, "Top3", "Top5", 40, true, 1, {{Spot("Top5"), 7690, 0, true}, {Spot("Top3"), 7650, 40, true}}),
                                 Decision(at_.move, "100TL3", "Dot0", 600, false, 2, moves),
                                 Decision(at_.move, "100TL3", "Dot0", 1200, false, 5, moves)};
        return view;
    }

    // The game in play before roll 6, its first two decisions reviewed so far.
    CoachView InPlay() const {
        CoachView playing;
        playing.stage = CoachView::Stage::BeforeRoll;
        CoachReview now = ReviewView().review;
        now.over = false;
        now.decisions.resize(2);
        playing.games = {now};
        return playing;
    }
    // Its review, opened from the list of games.
    QListWidget* OpenItsReview(const CoachView& playing) {
        window_->ShowView(playing);
        Child<QPushButton>("cmdGameReviews")->click();
        Child<QPushButton>("cmdOpenReview")->click();
        return Child<QListWidget>("lstReview");
    }

    Positions at_;
    CoachWindow* window_ = nullptr;
};

// Each line is one sentence naming the choice as the board shows it, the spot's name
// second, and its mark by the cost's limits.
TEST_F(ReviewTest, EachLineNamesTheChoiceByItsWayAndKeyAndGivesItsMark) {
    struct Case {
        ReviewedChoice decision;
        ReviewMark mark;
        const char* line;
    };
    const Case cases[] = {
        {Decision(at_.start, "Top5", "Top5", 0, true, 1), ReviewMark::Best, "Roll 1: start circle 5, the best choice."},
        {Decision(at_.start, "Top3", "Top5", 40, true, 1), ReviewMark::Best,
         "Roll 1: start circle 3, as good as the best choice."},
        // Outside the noise, but too small to matter.
        {Decision(at_.start, "Top3", "Top5", 40, false, 1), ReviewMark::Best,
         "Roll 1: start circle 3, as good as the best choice."},
        {Decision(at_.start, "Top3", "Top5", 50, false, 1), ReviewMark::Inaccuracy,
         "Roll 1: start circle 3 instead of 5, an inaccuracy costing 50."},
        {Decision(at_.move, "Dot0", "Dot0", 0, true, 2), ReviewMark::Best,
         "Roll 2: south-east (Page Down) to Dot 0, the best choice."},
        {Decision(at_.move, "100TL3", "Dot0", 299, false, 2), ReviewMark::Inaccuracy,
         "Roll 2: south (Down) to 100 section top left, spot 3 instead of south-east (Page Down) to Dot 0, an inaccuracy costing 300."},
        {Decision(at_.move, "100TL3", "Dot0", 300, false, 2), ReviewMark::Mistake,
         "Roll 2: south (Down) to 100 section top left, spot 3 instead of south-east (Page Down) to Dot 0, a mistake costing 300."},
        {Decision(at_.move, "100TL3", "Dot0", 1000, false, 2), ReviewMark::Blunder,
         "Roll 2: south (Down) to 100 section top left, spot 3 instead of south-east (Page Down) to Dot 0, a blunder costing 1000."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MarkOf(c.decision), c.mark) << c.line;
        EXPECT_EQ(ReviewLine(c.decision), c.line);
        // Shown, a name never breaks inside itself.
        const QString shown = ReviewLine(c.decision, true);
        EXPECT_EQ(QString(shown).replace(QChar(0xA0), ' '), c.line);
        EXPECT_FALSE(shown.contains("Dot 0")) << shown.toStdString();
    }
}

TEST_F(ReviewTest, TheReviewListsItsDecisionsCostliestFirstWithTheirMarksCountedAndTheLimitsInTheLegend) {
    window_->ShowView(ReviewView());
    auto* list = Child<QListWidget>("lstReview");
    ASSERT_TRUE(list->isVisible());
    ASSERT_EQ(list->count(), 3);
    const auto read = [&](int row) { return list->item(row)->data(Qt::AccessibleTextRole).toString(); };
    EXPECT_TRUE(read(0).startsWith("Roll 5: ")) << read(0).toStdString();
    EXPECT_TRUE(read(0).endsWith("a blunder costing 1200.")) << read(0).toStdString();
    EXPECT_TRUE(read(1).startsWith("Roll 2: ")) << read(1).toStdString();
    EXPECT_EQ(read(2), "Roll 1: start circle 3, as good as the best choice.");
    // Each row's mark in its colour, beside the line.
    const QImage icon = list->item(0)->icon().pixmap(12, 12).toImage();
    EXPECT_EQ(icon.pixelColor(6, 6), MarkColour(ReviewMark::Blunder));
    EXPECT_EQ(Child<QLabel>("lblReviewMarks")->text(), "1 blunder, 1 mistake, 1 as good as the best");
    // The legend gives every mark's limit.
    QStringList legend;
    for (const QLabel* label : Panel()->findChildren<QLabel*>()) legend << label->accessibleName();
    for (const char* limit : {"Blunder: 1000 or more", "Mistake: 300 or more", "Inaccuracy: 50 or more",
                              "As good as the best: under 50, or within the noise"})
        EXPECT_TRUE(legend.contains(limit)) << limit;
}

// Each reason in one or two whole sentences, naming sections and counting ways.
TEST_F(ReviewTest, AReasonSaysTheFactThatSetsTheChoiceApartFromTheBest) {
    using hint::Reason;
    using hint::ReasonKind;
    const auto reason = [](ReasonKind kind, auto&&... set) {
        Reason r;
        r.kind = kind;
        (set(r), ...);
        return r;
    };
    struct Case {
        Reason reason;
        const char* said;
    };
    const Case cases[] = {
        {reason(ReasonKind::EndsBall, [](Reason& r) { r.points = 200, r.score = 3100, r.gameOver = true; }),
         "It ends the game at once, for 200 points and a final score of 3100, where the best plays on."},
        {reason(ReasonKind::EndsBall, [](Reason& r) { r.points = 200, r.otherPoints = 700; }),
         "It ends the ball for 200 points, where the best ends it for 700."},
        {reason(ReasonKind::BonusLost, [](Reason& r) { r.section = Section::S400TR, r.spot = Spot("400TR2"), r.points = 800, r.doubled = true; }),
         "It leaves the 400 section top right unfinished for good, as no ball can reach 400 section top right, spot 2 any more: "
         "its double bonus of 800 is lost, which the best can still earn."},
        {reason(ReasonKind::PathGivenUp, [](Reason& r) {
             r.sections = 1u << int(Section::S100TL) | 1u << int(Section::S300TL);
             r.spot = Spot("Bottom4"), r.points = 200, r.otherSpot = Spot("Bottom0"), r.otherPoints = 1000;
         }),
         "From there the ball can no longer reach sections it can reach after the best: 100 section top left and 300 section "
         "top left. The best bottom spot the ball can still reach is worth 200, against 1000 after the best."},
        {reason(ReasonKind::BlueCutOff, [](Reason& r) { r.otherSpot = Spot("Bottom1"), r.otherPoints = 700; }),
         "It leaves the blue ball no bottom spot to reach, against one worth 700 after the best."},
        {reason(ReasonKind::FewerWays, [](Reason& r) { r.points = 1, r.otherPoints = 4; }),
         "It leaves the ball 1 free way on, against 4 after the best."},
        {reason(ReasonKind::FewerWays, [](Reason& r) { r.points = 2, r.otherPoints = 5; }),
         "It leaves the ball 2 free ways on, against 5 after the best."},
        {reason(ReasonKind::Chances, [](Reason&) {}),
         "No single fact tells it from the best: the difference comes from the chances further on."},
        {Reason{}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ReasonSaid(c.reason), c.said) << hint::NameOf(c.reason.kind);
    // A costly decision's line says why after its mark.
    ReviewedChoice costly = Decision(at_.move, "100TL3", "Dot0", 600, false, 2);
    costly.reason = cases[5].reason;
    EXPECT_EQ(ReviewLine(costly), "Roll 2: south (Down) to 100 section top left, spot 3 instead of south-east (Page Down) "
                                  "to Dot 0, a mistake costing 600. It leaves the ball 1 free way on, against 4 after the best.");
}

// A whole game's skill is named by the reference player whose band its choices' cost
// falls in, with the band's limits; a game left or still played has none.
TEST_F(ReviewTest, TheReviewNamesTheGamesSkillByTheReferencePlayers) {
    struct Case {
        double cost;
        const char* said;
    };
    const Case cases[] = {
        {0, "Skill: like the coach, whose choices cost under 670 in all."},
        {670, "Skill: like the coach, whose choices cost under 670 in all."},
        {1840, "Skill: like the table player, who takes what the coach's value table rates best at a glance, with choices "
               "costing 670 to 2080 in all."},
        {3000, "Skill: like a greedy player, who takes the most points now, with choices costing 2080 to 3360 in all."},
        {5200, "Skill: like a random player, with choices costing 3360 or more in all."},
    };
    auto* skill = Child<QLabel>("lblReviewSkill");
    for (const Case& c : cases) {
        CoachView view = ReviewView();
        view.review.cost = c.cost;
        window_->ShowView(CoachView{});
        window_->ShowView(view);
        EXPECT_TRUE(skill->isVisible());
        EXPECT_EQ(skill->accessibleName(), c.said);
    }
    CoachView left = ReviewView();
    left.stage = CoachView::Stage::BeforeRoll;
    left.review.over = false;
    left.games = {left.review};
    window_->ShowView(left);
    Child<QPushButton>("cmdGameReviews")->click();
    Child<QPushButton>("cmdOpenReview")->click();
    ASSERT_TRUE(Child<QListWidget>("lstReview")->isVisible());
    EXPECT_FALSE(skill->isVisible());
}

// A second try at a choice that was not the game's explains it as the review would.
TEST_F(ReviewTest, ASecondTryAtAnotherCostlyChoiceSaysWhy) {
    CoachView view = ReviewView();
    // The game took the best; the try takes the other, costly choice.
    view.review.decisions[1] = Decision(at_.move, "Dot0", "Dot0", 0, true, 2, view.review.decisions[1].choices);
    window_->ShowView(view);
    auto* list = Child<QListWidget>("lstReview");
    list->setFocus();
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->data(Qt::AccessibleTextRole).toString().startsWith("Roll 2:")) list->setCurrentRow(row);
    Child<QPushButton>("cmdTryAgain")->click();
    ASSERT_TRUE(Panel()->trying());
    ASSERT_EQ(Panel()->secondTry()->decision().roll, 2);
    ASSERT_TRUE(Panel()->secondTry()->Choose(Spot("100TL3")));
    const hint::Reason why = hint::Explain(hint::CompactGame::From(at_.move), Spot("100TL3"), Spot("Dot0"));
    ASSERT_NE(why.kind, hint::ReasonKind::None);
    EXPECT_EQ(Panel()->secondTry()->Verdict(),
              "Roll 2: south (Down) to 100 section top left, spot 3 instead of south-east (Page Down) to Dot 0, a mistake "
              "costing 600. " + ReasonSaid(why) + " In the game you chose south-east (Page Down) to Dot 0.");
}

// A second try at the list's mistake: the position on a board the main window's size,
// the dice as thrown and the offered spots marked; a click, a key or Enter chooses as
// in the game, and the verdict compares the choice with the best and with the game's.
TEST_F(ReviewTest, ASecondTryIsPlayedByClickOrKeyAndTheCoachSaysHowTheChoiceCompares) {
    window_->ShowView(ReviewView());
    auto* list = Child<QListWidget>("lstReview");
    list->setFocus();
    list->setCurrentRow(1);
    QSignalSpy said(window_, &CoachWindow::said);
    Child<QPushButton>("cmdTryAgain")->click();
    SecondTry* second = Panel()->secondTry();
    ASSERT_TRUE(Panel()->trying());
    ASSERT_TRUE(second->isVisible());
    EXPECT_EQ(second->decision().roll, 2);
    BoardCanvas* board = second->board();
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(board->hasFocus());
    EXPECT_TRUE(board->coachMarks());
    EXPECT_NE(&board->game(), nullptr);
    // As large as the main window's board, at the same scale.
    EXPECT_GE(board->width(), int(layout::kWindow.px().width()));
    EXPECT_GE(board->height(), int(layout::kWindow.px().height()));
    EXPECT_GE(second->findChild<QWidget*>("picSecondTry")->height(), int(layout::kBoardFrame.px().height()));
    ASSERT_EQ(said.count(), 1);
    EXPECT_TRUE(said.takeFirst()[0].toString().startsWith("Second try at roll 2. Die 1 shows 4, die 2 shows 4"));
    // The dice as they fell: fours.
    for (const char* die : {"pctDie", "pctDie2"}) {
        auto* face = board->findChild<QWidget*>(die);
        ASSERT_NE(face, nullptr) << die;
        EXPECT_TRUE(face->isVisible());
        const QImage image = face->grab().toImage();
        EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2), QColor(255, 255, 0)) << die << ": no middle pip on a four";
    }

    struct Case {
        const char* how;
        std::function<void()> choose;
        const char* spot;
        const char* verdict;
    };
    const auto centre = [](const char* spot) { return layout::CircleIn(layout::SpotCircleBox(Spot(spot))).center().toPoint(); };
    const Case cases[] = {
        {"a click on Dot0", [&] { QTest::mouseClick(board, Qt::LeftButton, {}, centre("Dot0")); }, "Dot0",
         "Roll 2: south-east (Page Down) to Dot 0, the best choice. In the game you chose south (Down) to 100 section top left, spot 3."},
        {"Down", [&] { QTest::keyClick(board, Qt::Key_Down); }, "100TL3",
         "Roll 2: south (Down) to 100 section top left, spot 3 instead of south-east (Page Down) to Dot 0, a mistake costing 600. "
         "It is the choice you made in the game."},
        {"keypad 3", [&] { QTest::keyClick(board, Qt::Key_3, Qt::KeypadModifier); }, "Dot0",
         "Roll 2: south-east (Page Down) to Dot 0, the best choice. In the game you chose south (Down) to 100 section top left, spot 3."},
    };
    for (const Case& c : cases) {
        c.choose();
        EXPECT_EQ(second->chosen(), Spot(c.spot)) << c.how;
        EXPECT_EQ(second->Verdict(), c.verdict) << c.how;
        EXPECT_EQ(Child<QLabel>("lblSecondTryVerdict")->accessibleName(), c.verdict) << c.how;
        ASSERT_FALSE(said.isEmpty()) << c.how;
        EXPECT_EQ(said.takeLast()[0].toString(), c.verdict) << c.how;
    }
    // A spot the roll does not offer: the rules' reason, the choice as it was.
    QTest::keyClick(board, Qt::Key_Left);
    EXPECT_EQ(second->chosen(), Spot("Dot0"));
    EXPECT_FALSE(Child<QLabel>("lblSecondTryVerdict")->accessibleName().contains("Roll 2"));
    EXPECT_FALSE(second->Choose(Spot("Dot5")));

    // Back to the review, where the list is as it was.
    Child<QPushButton>("cmdTryBack")->click();
    EXPECT_FALSE(Panel()->trying());
    EXPECT_TRUE(list->isVisible());
}

// "Next mistake" tries the game's mistakes and blunders, the costliest first, round again.
TEST_F(ReviewTest, NextMistakeGoesThroughTheMistakesCostliestFirst) {
    window_->ShowView(ReviewView());
    std::vector<int> rolls;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(Panel()->NextMistake());
        rolls.push_back(Panel()->secondTry()->decision().roll);
    }
    EXPECT_EQ(rolls, (std::vector<int>{5, 2, 5}));
    // From the review, the mistake chosen in the list first; from a row that is none,
    // the next mistake below it, round again.
    auto* list = Child<QListWidget>("lstReview");
    for (const auto& [row, roll] : {std::pair{1, 2}, std::pair{2, 5}}) {
        Child<QPushButton>("cmdTryBack")->click();
        list->setCurrentRow(row);
        ASSERT_TRUE(Panel()->NextMistake());
        EXPECT_EQ(Panel()->secondTry()->decision().roll, roll) << "from row " << row;
    }
    // A game without one has none to try.
    CoachView clean = ReviewView();
    clean.review.decisions.resize(1);
    window_->ShowView(CoachView{});
    window_->ShowView(clean);
    EXPECT_FALSE(Child<QPushButton>("cmdNextMistake")->isEnabled());
    EXPECT_FALSE(Panel()->NextMistake());
}

// The run's games, one row each with what its review says; each opens its review,
// while the game in play goes on behind, and the way back leads to it.
TEST_F(ReviewTest, TheListOfGamesOpensEachReviewAndLeadsBackToTheGame) {
    CoachView playing;
    playing.stage = CoachView::Stage::BeforeRoll;
    playing.expected = 7100;
    CoachReview first = ReviewView().review;
    CoachReview left = first;
    left.over = false;
    left.final = 900;
    left.luck = -300;
    left.decisions.resize(1);
    CoachReview now = left;
    now.decisions.clear();
    playing.games = {first, left, now};
    window_->ShowView(playing);
    auto* button = Child<QPushButton>("cmdGameReviews");
    ASSERT_TRUE(button->isVisible());
    button->click();
    auto* games = Child<QTreeWidget>("lstGames");
    ASSERT_TRUE(games->isVisible());
    ASSERT_EQ(games->topLevelItemCount(), 3);
    // As read (the marks on one line; shown, on as many as the column needs, each in it,
    // once the list has its width).
    QCoreApplication::processEvents();
    const auto row = [&](int i) {
        QStringList cells;
        for (int c = 0; c < games->columnCount(); ++c) {
            const QTreeWidgetItem* item = games->topLevelItem(i);
            const QVariant read = item->data(c, Qt::AccessibleTextRole);
            cells << (read.isValid() ? read.toString() : item->text(c));
            for (const QString& line : item->text(c).split('\n'))
                EXPECT_LE(games->fontMetrics().horizontalAdvance(line), games->header()->sectionSize(c)) << line.toStdString();
        }
        return cells.join(" | ").toStdString();
    };
    // A skill only for a whole game.
    EXPECT_EQ(row(0), "1 | 6100 | 7650 | +0 | 1840 | like the table player | 1 blunder, 1 mistake, 1 as good as the best");
    EXPECT_EQ(row(1), "2, left | 900 | 7650 | \u2212300 | 1840 |  | 1 as good as the best");
    EXPECT_EQ(row(2), "3, in play | 900 | 7650 | \u2212300 | 1840 |  | ");
    EXPECT_TRUE(games->hasFocus());

    // Enter on the first game opens its review; the game in play moves on meanwhile.
    games->setCurrentItem(games->topLevelItem(0));
    QTest::keyClick(games, Qt::Key_Return);
    auto* list = Child<QListWidget>("lstReview");
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(list->count(), 3);
    playing.expected = 7200;
    window_->ShowView(playing);
    EXPECT_TRUE(list->isVisible()) << "the game's progress took the review away";
    auto* back = Child<QPushButton>("cmdReviewBack");
    ASSERT_TRUE(back->isVisible());
    back->click();
    EXPECT_TRUE(Child<QWidget>("tblThrows")->isVisible());
    EXPECT_FALSE(list->isVisible());
}

// A try at a decision of the game in play stays on its position while the game goes
// on; back at the review, the list has the decisions made meanwhile, the one tried chosen.
TEST_F(ReviewTest, BackFromATryTheReviewOfTheGameInPlayHasItsNewDecisions) {
    CoachView playing = InPlay();
    auto* list = OpenItsReview(playing);
    ASSERT_EQ(list->count(), 2);
    list->setFocus();
    list->setCurrentRow(1);  // roll 1, the cheaper
    Child<QPushButton>("cmdTryAgain")->click();
    ASSERT_TRUE(Panel()->trying());
    ASSERT_EQ(Panel()->secondTry()->decision().roll, 1);

    playing.games.front().decisions = ReviewView().review.decisions;
    window_->ShowView(playing);
    EXPECT_TRUE(Panel()->trying()) << "the game's progress took the try away";
    EXPECT_EQ(Panel()->secondTry()->decision().roll, 1);
    // "Next mistake" knows the new blunder already: the costliest.
    Child<QPushButton>("cmdTryNext")->click();
    EXPECT_EQ(Panel()->secondTry()->decision().roll, 5);

    Child<QPushButton>("cmdTryBack")->click();
    ASSERT_TRUE(list->isVisible());
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_TRUE(list->currentItem()->text().startsWith("Roll\u00A05:")) << list->currentItem()->text().toStdString();
}

// The decision chosen in the review of the game in play stays chosen, with its board,
// as the game goes on and the review gains decisions that sort before it.
TEST_F(ReviewTest, TheDecisionChosenStaysChosenAsTheGameInPlayGoesOn) {
    CoachView playing = InPlay();
    auto* list = OpenItsReview(playing);
    list->setFocus();
    list->setCurrentRow(1);  // roll 1
    const QImage board = window_->findChild<ReviewBoard*>()->picture();
    playing.games.front().decisions = ReviewView().review.decisions;  // roll 5's blunder sorts first
    window_->ShowView(playing);
    ASSERT_EQ(list->count(), 3);
    ASSERT_GE(list->currentRow(), 0);
    EXPECT_TRUE(list->currentItem()->data(Qt::AccessibleTextRole).toString().startsWith("Roll 1:"));
    EXPECT_EQ(list->currentRow(), 2);
    EXPECT_EQ(window_->findChild<ReviewBoard*>()->picture(), board);
}

} // namespace
} // namespace marvolt::test

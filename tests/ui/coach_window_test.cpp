// The Coach window: what it shows of a view at a choice, before a roll and at the
// review, its graph, its small board, and where it opens.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QScreen>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include <functional>
#include <set>

#include "game/forced_seams.h"
#include "game/game.h"
#include "ui/coach/coach_window.h"
#include "ui/coach/course_graph.h"
#include "ui/dice_window.h"
#include "ui/board/fonts.h"
#include "ui/coach/hint_marks.h"
#include "ui/board/layout.h"
#include "ui/coach/review_board.h"
#include "ui/coach/review_panel.h"
#include "ui/coach/review_words.h"
#include "ui/access/spoken.h"
#include "ui/coach/throw_map.h"

namespace marvolt::test {
namespace {

SpotId Spot(const char* name) { return Board::Get().FindSpot(name); }

class CoachWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InstallDesignFonts(); }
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
    // What the first line says (its text shows the same with unbreakable spaces and hyphens).
    QString Headline() const { return Child<QLabel>("lblCoachHeadline")->accessibleName(); }

    CoachWindow* window_ = nullptr;
};

TEST_F(CoachWindowTest, AtAChoiceRanksTheChoicesWithTheirWayKeyValueAndCost) {
    // The ball on Dot23: Dot28 is south-east of it, Dot27 south, Dot19 north.
    CoachView view;
    view.stage = CoachView::Stage::Choice;
    view.position = Spot("Dot23");
    view.choices = {{Spot("Dot28"), 7130, 0, true}, {Spot("Dot27"), 7090, 40, true}, {Spot("Dot19"), 6480, 650, false}};
    window_->ShowView(view);
    auto* list = Child<QTreeWidget>("lstChoices");
    ASSERT_TRUE(list->isVisible());
    ASSERT_EQ(list->topLevelItemCount(), 3);
    const auto row = [&](int i) {
        QStringList texts;
        for (int c = 0; c < 5; ++c) texts << list->topLevelItem(i)->text(c);
        return texts.join('|');
    };
    EXPECT_EQ(row(0), "Dot 28|south-east|Page Down|7130|the best") << row(0).toStdString();
    EXPECT_EQ(row(1), "Dot 27|south|Down|7090|as good as the best");
    EXPECT_EQ(row(2), "Dot 19|north|Up|6480|650");
    // The figures flush right under headers flush right; the words as the list puts them.
    for (int c = 0; c < 5; ++c) {
        const bool right = c >= 3;
        EXPECT_EQ(bool(list->headerItem()->textAlignment(c) & Qt::AlignRight), right) << c;
        EXPECT_EQ(bool(list->topLevelItem(2)->textAlignment(c) & Qt::AlignRight), right) << c;
    }
    EXPECT_EQ(Headline(), "Best: Dot 28, expected 7130; Dot 27, as good as the best; Dot 19 costs 650");
    EXPECT_EQ(window_->Headline(), Headline());
}

TEST_F(CoachWindowTest, AStartChoiceNamesTheCircleByItsNumberKey) {
    CoachView view;
    view.stage = CoachView::Stage::Choice;
    view.choices = {{Spot("Top5"), 7700, 0, true}, {Spot("Top3"), 7350, 350, false}};
    window_->ShowView(view);
    auto* list = Child<QTreeWidget>("lstChoices");
    EXPECT_EQ(list->topLevelItem(1)->text(1), "start");
    EXPECT_EQ(list->topLevelItem(1)->text(2), "3");
    EXPECT_EQ(list->topLevelItem(0)->text(2), "5");
}

class ThrowsTest : public CoachWindowTest {
protected:
    void SetUp() override {
        CoachWindowTest::SetUp();
        view_.stage = CoachView::Stage::BeforeRoll;
        view_.expected = 6540;
        // Throws worth more the higher die 1 shows; 2 and 2 and 5 and 5 offer nothing.
        for (int a = 1; a <= 6; ++a)
            for (int b = 1; b <= 6; ++b) view_.throws[std::size_t((a - 1) * 6 + b - 1)] = {false, 6000.0 + a * 200 + b};
        view_.throws[1 * 6 + 1].noMove = view_.throws[4 * 6 + 4].noMove = true;
        view_.noMoveChance = 2.0 / 36;
        window_->ShowView(view_);
        map_ = Child<ThrowMap>("tblThrows");
        ASSERT_NE(map_, nullptr);
    }
    CoachView view_;
    ThrowMap* map_ = nullptr;
};

TEST_F(ThrowsTest, TheMapHasDieOneAcrossDieTwoDownWithEachThrowsValue) {
    ASSERT_TRUE(map_->isVisible());
    EXPECT_EQ(Headline(), "Expected final score from here: 6540");
    ASSERT_EQ(map_->rowCount(), 6);
    ASSERT_EQ(map_->columnCount(), 6);
    // Column = die 1, row = die 2.
    EXPECT_EQ(map_->item(0, 5)->text(), FormatScore(6000 + 6 * 200 + 1));
    EXPECT_EQ(map_->item(5, 0)->text(), FormatScore(6000 + 1 * 200 + 6));
    // The throws that offer no move: grey and marked, and the chance written out.
    for (const auto& [row, column] : {std::pair{1, 1}, std::pair{4, 4}}) {
        EXPECT_EQ(map_->item(row, column)->text(), "none");
        EXPECT_EQ(map_->item(row, column)->background().color(), ThrowMap::NoMoveColour());
    }
    EXPECT_EQ(Child<QLabel>("lblNoMoveChance")->text(), "Chance of no move: 6 %");
    // Which die is which, and what "none" means, are written beside the map.
    const QString said = Child<QLabel>("lblThrowColours")->text();
    EXPECT_TRUE(said.contains("6540")) << said.toStdString();
    EXPECT_TRUE(said.contains("roll again")) << said.toStdString();
    bool leftDie = false;
    for (const QLabel* label : window_->findChildren<QLabel*>())
        leftDie |= label->isVisible() && label->text().contains("die 1", Qt::CaseInsensitive) && label->text().contains("left");
    EXPECT_TRUE(leftDie) << "nothing says that die 1 is the left die";
}

// A throw is coloured by what it leaves against the expected score now: one pale colour
// within the noise, then deeper green above and red below at the marks' limits.
TEST_F(CoachWindowTest, EachThrowIsColouredByItsDifferenceToNowInSteps) {
    struct Case {
        double difference;
        int step;
    };
    const Case cases[] = {{-2400, -3}, {-1000, -3}, {-999, -2}, {-300, -2}, {-299, -1}, {-50, -1}, {-49, 0},
                          {0, 0},      {49, 0},     {50, 1},    {299, 1},   {300, 2},   {999, 2},   {1000, 3}, {5000, 3}};
    CoachView view;
    view.stage = CoachView::Stage::BeforeRoll;
    view.expected = 7000;
    for (std::size_t i = 0; i < std::size(cases); ++i) view.throws[i] = {false, view.expected + cases[i].difference};
    for (std::size_t i = std::size(cases); i < 36; ++i) view.throws[i] = {true, view.expected};
    window_->ShowView(view);
    auto* map = Child<ThrowMap>("tblThrows");
    ASSERT_TRUE(map->isVisible());
    map->selectionModel()->clear();  // a chosen cell is painted in the selection's colour
    const QImage shot = map->viewport()->grab().toImage();
    std::set<QRgb> colours;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].difference);
        EXPECT_EQ(ThrowMap::StepOf(cases[i].difference), cases[i].step);
        QTableWidgetItem* cell = map->item(int(i % 6), int(i / 6));
        EXPECT_EQ(cell->background().color(), ThrowMap::StepColour(cases[i].step));
        // As painted.
        const QRect box = map->visualItemRect(cell);
        EXPECT_EQ(shot.pixelColor(box.left() + 2, box.top() + 2), ThrowMap::StepColour(cases[i].step));
    }
    // Seven colours, none of them the grey of no move; green above, red below.
    for (int step = -ThrowMap::kSteps; step <= ThrowMap::kSteps; ++step) colours.insert(ThrowMap::StepColour(step).rgb());
    EXPECT_EQ(colours.size(), std::size_t(2 * ThrowMap::kSteps + 1));
    EXPECT_FALSE(colours.count(ThrowMap::NoMoveColour().rgb()));
    const QColor better = ThrowMap::StepColour(3), worse = ThrowMap::StepColour(-3);
    EXPECT_GT(better.green(), better.red() + 40);
    EXPECT_GT(worse.red(), worse.green() + 60);
    // The same colour for two throws the coach cannot tell apart, wherever now is: the
    // map no longer stretches red to green over a spread of 30.
    view.expected = 7905;
    view.throws[0] = {false, 7890};
    view.throws[1] = {false, 7920};
    window_->ShowView(view);
    EXPECT_EQ(map->item(0, 0)->background().color(), map->item(1, 0)->background().color());
    EXPECT_EQ(map->item(0, 0)->background().color(), ThrowMap::StepColour(0));
}

// Whatever the throws are worth, even all the same, the legend writes each limit once.
TEST_F(CoachWindowTest, TheThrowLegendWritesNoFigureTwice) {
    CoachView view;
    view.stage = CoachView::Stage::BeforeRoll;
    view.expected = 5200;
    for (CoachThrow& t : view.throws) t = {false, 5200};
    window_->ShowView(view);
    const QStringList texts = ThrowLegend::Texts();
    EXPECT_EQ(QSet<QString>(texts.begin(), texts.end()).size(), texts.size()) << texts.join(' ').toStdString();
    EXPECT_EQ(texts.back(), "none");
    for (const QString& text : texts) EXPECT_FALSE(text.contains("5200")) << text.toStdString();
    auto* map = Child<ThrowMap>("tblThrows");
    for (int i = 0; i < 36; ++i) EXPECT_EQ(map->item(i % 6, i / 6)->background().color(), ThrowMap::StepColour(0));
}

TEST_F(ThrowsTest, TheMapIsATableWithRowAndColumnHeadersForAScreenReader) {
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(map_);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->role(), QAccessible::Table);
    EXPECT_EQ(table->text(QAccessible::Name), "Throws: die 1 across, die 2 down");
    QAccessibleTableInterface* cells = table->tableInterface();
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(cells->rowCount(), 6);
    EXPECT_EQ(cells->columnCount(), 6);
    QAccessibleInterface* cell = cells->cellAt(3, 2);  // die 2 shows 4, die 1 shows 3
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text(QAccessible::Name), "3 and 4: expected 6600, 60 more than now");
    QAccessibleTableCellInterface* place = cell->tableCellInterface();
    ASSERT_NE(place, nullptr);
    const QList<QAccessibleInterface*> across = place->columnHeaderCells(), down = place->rowHeaderCells();
    ASSERT_EQ(across.size(), 1);
    ASSERT_EQ(down.size(), 1);
    EXPECT_EQ(across[0]->text(QAccessible::Name), "Die 1: 3");
    EXPECT_EQ(down[0]->text(QAccessible::Name), "Die 2: 4");
    // Qt hands out header cells that it keeps nowhere: they are the caller's to delete.
    for (QAccessibleInterface* header : across + down) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(header));
    EXPECT_EQ(cells->cellAt(1, 1)->text(QAccessible::Name), "2 and 2: no move, roll again");
    EXPECT_EQ(cells->cellAt(0, 0)->text(QAccessible::Name), "1 and 1: expected 6200, 340 less than now");
    EXPECT_EQ(cells->cellAt(5, 1)->text(QAccessible::Name), "2 and 6: expected 6410, 130 less than now");
}

TEST_F(CoachWindowTest, TheGraphDrawsTheExpectedScoreAboveTheScoreSoFar) {
    CoachView view;
    view.course = {{7600, 0, 1}, {7400, 0, 2}, {7900, 1200, 3}, {6800, 2400, 4}};
    window_->ShowView(view);
    auto* graph = Child<CourseGraph>("graCourse");
    ASSERT_TRUE(graph->isVisible());
    // Higher scores higher up, rolls left to right; the score's steps below the line.
    EXPECT_LT(graph->ExpectedAt(2).y(), graph->ExpectedAt(1).y());
    EXPECT_GT(graph->ExpectedAt(3).y(), graph->ExpectedAt(0).y());
    for (std::size_t i = 1; i < 4; ++i) EXPECT_GT(graph->ExpectedAt(i).x(), graph->ExpectedAt(i - 1).x());
    for (std::size_t i = 0; i < 4; ++i) EXPECT_GT(graph->ScoreAt(i).y(), graph->ExpectedAt(i).y());
    const QImage shot = graph->grab().toImage();
    // The colour's own channel stands out, antialiased or not, within a pixel of the point.
    const auto near = [&](QPointF at, const QColor& colour) {
        const auto lead = [&](const QColor& c) {
            return colour.blue() > colour.green() ? c.blue() - std::max(c.red(), c.green())
                                                  : c.green() - std::max(c.red(), c.blue());
        };
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (lead(shot.pixelColor(int(at.x()) + dx, int(at.y()) + dy)) > 40) return true;
        return false;
    };
    for (std::size_t i = 0; i < 4; ++i) EXPECT_TRUE(near(graph->ExpectedAt(i), CourseGraph::ExpectedColour())) << i;
    // Each step runs level from the score before to the roll's point, then up.
    for (std::size_t i = 1; i < 4; ++i) {
        EXPECT_TRUE(near({graph->ScoreAt(i).x() - 4, graph->ScoreAt(i - 1).y()}, CourseGraph::ScoreColour())) << i;
        EXPECT_FALSE(near({graph->ScoreAt(i).x() - 4, graph->ScoreAt(i).y()}, CourseGraph::ScoreColour()) &&
                     graph->ScoreAt(i).y() != graph->ScoreAt(i - 1).y())
            << i;
    }
    EXPECT_EQ(graph->accessibleDescription(), "Rolls 1 to 4: expected 7600 at first, 6800 now; score so far 2400");
}

// Every decision of the game in play, at the review and while it goes on, has a dot on
// the graph, at its roll, in its mark's colour; a click on one, or Enter or Space on
// the one the arrow keys went to, opens that game's review with that decision chosen.
// Enter there is the graph's, not the game's.
TEST_F(CoachWindowTest, TheGraphsDotsAreTheDecisionsAndOpenEachInTheReview) {
    const GameState atStart;
    CoachView over;
    over.stage = CoachView::Stage::Review;
    over.course = {{7600, 0, 1}, {7400, 300, 2}, {7000, 300, 3}, {6500, 900, 4}, {6400, 1000, 5}};
    // Rolls 1, 2, 3 and 5: the best, a mistake, a blunder and an inaccuracy.
    over.review.decisions = {{atStart, Spot("Top3"), Spot("Top3"), 0, true, 1, {}, {}},
                             {atStart, Spot("Top1"), Spot("Top4"), 600, false, 2, {}, {}},
                             {atStart, Spot("Top2"), Spot("Top5"), 1200, false, 3, {}, {}},
                             {atStart, Spot("Top6"), Spot("Top5"), 120, false, 5, {}, {}}};
    over.review.over = true;
    // The same game in play before roll 6, after a game of the run before it.
    CoachView inPlay = over;
    inPlay.stage = CoachView::Stage::BeforeRoll;
    inPlay.review = {};
    CoachReview earlier;
    earlier.decisions = {{atStart, Spot("Top1"), Spot("Top1"), 0, true, 1, {}, {}}};
    CoachReview sofar = over.review;
    sofar.over = false;
    inPlay.games = {earlier, sofar};
    over.games = {earlier, over.review};

    auto* graph = Child<CourseGraph>("graCourse");
    auto* panel = Child<ReviewPanel>("stkReview");
    auto* list = Child<QListWidget>("lstReview");
    QSignalSpy toTheGame(window_, &CoachWindow::gameKey);
    const ReviewMark marks[] = {ReviewMark::Best, ReviewMark::Mistake, ReviewMark::Blunder, ReviewMark::Inaccuracy};
    struct Way {
        const char* what;
        std::size_t decision;
        std::function<void()> open;
    };
    const Way ways[] = {
        {"a click on the blunder's dot", 2, [&] { QTest::mouseClick(graph, Qt::LeftButton, {}, graph->DecisionAt(2).toPoint()); }},
        {"a click beside the best's dot", 0, [&] { QTest::mouseClick(graph, Qt::LeftButton, {}, graph->DecisionAt(0).toPoint() + QPoint(3, -3)); }},
        {"Enter after steps right and left", 1, [&] {
             graph->setFocus();
             QTest::keyClick(graph, Qt::Key_Home);
             QTest::keyClick(graph, Qt::Key_Right);
             QTest::keyClick(graph, Qt::Key_Right);
             QTest::keyClick(graph, Qt::Key_Left);
             QTest::keyClick(graph, Qt::Key_Return);
         }},
        {"Space on the last", 3, [&] {
             graph->setFocus();
             QTest::keyClick(graph, Qt::Key_End);
             QTest::keyClick(graph, Qt::Key_Space);
         }},
    };
    for (const CoachView* view : {&over, &inPlay}) {
        SCOPED_TRACE(view == &over ? "at the review" : "in play");
        window_->ShowView(*view);
        const QImage shot = graph->grab().toImage();
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(graph->DecisionAt(i).x(), graph->ExpectedAt(std::size_t(over.review.decisions[i].roll - 1)).x()) << i;
            EXPECT_EQ(shot.pixelColor(graph->DecisionAt(i).toPoint()), MarkColour(marks[i])) << i;
        }
        EXPECT_EQ(graph->Rolls(), std::pair(1, 5));
        for (const Way& w : ways) {
            SCOPED_TRACE(w.what);
            window_->ShowView(*view);
            panel->ShowGame(0);
            w.open();
            EXPECT_EQ(panel->shownGame(), 1u);
            ASSERT_TRUE(list->isVisible());
            ASSERT_NE(list->currentItem(), nullptr);
            const QString chosen = list->currentItem()->data(Qt::AccessibleTextRole).toString();
            EXPECT_TRUE(chosen.startsWith(QString("Roll %1:").arg(over.review.decisions[w.decision].roll))) << chosen.toStdString();
            EXPECT_TRUE(list->hasFocus());
            EXPECT_EQ(graph->current(), w.decision);
        }
    }
    EXPECT_EQ(toTheGame.count(), 0) << "Enter or Space on the graph reached the game";
    // A screen reader hears the dot the keys are on as the review's line says it.
    graph->setFocus();
    for (const auto& [key, decision] : {std::pair(Qt::Key_Home, 0), std::pair(Qt::Key_Right, 1), std::pair(Qt::Key_End, 3),
                                        std::pair(Qt::Key_Left, 2)}) {
        QTest::keyClick(graph, key);
        EXPECT_EQ(graph->accessibleDescription(), ReviewLine(over.review.decisions[std::size_t(decision)])) << decision;
    }
    EXPECT_EQ(graph->accessibleDescription(), "Roll 3: start circle 2 instead of 5, a blunder costing 1200.");
}

// Turned on mid-game the graph has nothing to show until the coach has seen a roll:
// it says so and draws no scale; then its axis starts at the first roll the coach saw.
TEST_F(CoachWindowTest, TheGraphStartsAtTheFirstRollTheCoachSaw) {
    auto* graph = Child<CourseGraph>("graCourse");
    const auto longestLine = [&] {
        // The longest run of one non-background colour along a row of the graph.
        const QImage shot = graph->grab().toImage();
        const QColor base = graph->palette().color(QPalette::Base);
        int longest = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0, run = 0; x < shot.width(); ++x) {
                const bool same = x > 0 && shot.pixelColor(x, y) == shot.pixelColor(x - 1, y);
                run = shot.pixelColor(x, y) != base && same ? run + 1 : 0;
                longest = std::max(longest, run);
            }
        return longest;
    };
    CoachView waiting;
    window_->ShowView(waiting);
    EXPECT_FALSE(graph->Rolls());
    EXPECT_EQ(graph->accessibleDescription(), CourseGraph::Placeholder());
    EXPECT_LT(longestLine(), graph->width() / 3) << "a scale is drawn with nothing on it";

    CoachView later;
    later.stage = CoachView::Stage::BeforeRoll;
    later.course = {{6900, 2100, 14}, {7050, 2400, 15}};
    window_->ShowView(later);
    EXPECT_EQ(graph->Rolls(), std::pair(14, 15));
    EXPECT_GT(longestLine(), graph->width() / 2);
    // The first point at the axis's left end, the last at its right.
    EXPECT_LT(graph->ExpectedAt(0).x(), graph->width() * 0.2);
    EXPECT_GT(graph->ExpectedAt(1).x(), graph->width() * 0.9);
    EXPECT_EQ(graph->accessibleDescription(), "Rolls 14 to 15: expected 6900 at first, 7050 now; score so far 2400");
}

TEST_F(CoachWindowTest, TheReviewListsTheDecisionsLargestCostFirstAndShowsEachOnABoard) {
    // Real positions: the yellow ball at its start, and on Top3 after a roll of 4 and 4,
    // which offers 100TL3 (south) and Dot0 (south-east).
    ForcedSeams seams;
    Game game(seams);
    game.RollDiceWithFaces(3, 5);
    const GameState atStart = game.state();
    game.ClickTarget(Spot("Top3"));
    game.RollDiceWithFaces(4, 4);
    const GameState atMove = game.state();
    CoachView view;
    view.stage = CoachView::Stage::Review;
    view.review.decisions = {{atStart, Spot("Top3"), Spot("Top5"), 40, true, 1, {}, {}},
                             {atMove, Spot("100TL3"), Spot("Dot0"), 600, false, 2, {}, {}},
                             {atMove, Spot("Dot0"), Spot("Dot0"), 0, true, 3, {}, {}}};
    // The review's line adds up as written: the start and the cost are rounded as
    // every score is, and the luck takes what that rounding moved.
    struct Line {
        int fromRoll, startScore;
        double start, luck, cost;
        int final;
        const char* said;
    };
    const Line lines[] = {
        {1, 0, 7648.6, -897.4, 641.2, 6110,
         "Game over. At the start, expected 7650 − 900 the dice took − 640 the choices cost = 6110, the final score."},
        {1, 0, 7553.0, 1402.0, 3684.9, 5270,
         "Game over. At the start, expected 7550 + 1400 the dice gave − 3680 the choices cost = 5270, the final score."},
        {5, 1200, 7306.0, 1003.8, 829.8, 7480,
         "Game over. From roll 5, with 1200 scored by then, expected 7310 + 1000 the dice gave − 830 the choices cost = "
         "7480, the final score."},
        {3, 400, 8004.0, -4.0, 0.0, 8000,
         "Game over. From roll 3, with 400 scored by then, expected 8000 + 0 the dice gave − 0 the choices cost = 8000, "
         "the final score."},
    };
    for (const Line& l : lines) {
        view.review.fromRoll = l.fromRoll;
        view.review.startScore = l.startScore;
        view.review.start = l.start;
        view.review.luck = l.luck;
        view.review.cost = l.cost;
        view.review.final = l.final;
        window_->ShowView(view);
        EXPECT_EQ(Headline(), QString::fromUtf8(l.said));
    }
    auto* list = Child<QListWidget>("lstReview");
    ASSERT_TRUE(list->isVisible());
    ASSERT_EQ(list->count(), 3);
    // Read as written; shown with no name broken inside itself.
    const auto read = [&](int row) { return list->item(row)->data(Qt::AccessibleTextRole).toString(); };
    EXPECT_EQ(read(0), "Roll 2: south (Down) to 100 section top left, spot 3 instead of south-east (Page Down) to Dot 0, "
                       "a mistake costing 600.") << read(0).toStdString();
    const QString shown = list->item(0)->text();
    EXPECT_EQ(QString(shown).replace(QChar(0xA0), ' '), read(0));
    for (const char* name : {"100 section top left,", "spot 3", "Page Down", "Dot 0"})
        EXPECT_FALSE(shown.contains(name)) << name << " may break inside: " << shown.toStdString();
    EXPECT_EQ(read(1), "Roll 1: start circle 3, as good as the best choice.");
    EXPECT_EQ(read(2), "Roll 3: south-east (Page Down) to Dot 0, the best choice.");
    EXPECT_TRUE(list->item(0)->isSelected());

    // The first decision's position: the board's own painting, halved, with the choice
    // made and the best one ringed in their colours.
    auto* board = Child<ReviewBoard>("picReviewBoard");
    const auto ringed = [&](SpotId spot, const QColor& colour) {
        const QPointF c = ReviewBoard::CentreOf(spot);
        int hits = 0;
        for (int dy = -9; dy <= 9; ++dy)
            for (int dx = -9; dx <= 9; ++dx) {
                const QColor p = board->picture().pixelColor(int(c.x()) + dx, int(c.y()) + dy);
                hits += std::abs(p.red() - colour.red()) < 40 && std::abs(p.green() - colour.green()) < 40 &&
                        std::abs(p.blue() - colour.blue()) < 40;
            }
        return hits;
    };
    EXPECT_GT(ringed(Spot("Dot0"), ReviewBoard::BestColour()), 5);
    EXPECT_GT(ringed(Spot("100TL3"), ReviewBoard::MadeColour()), 5);
    // The yellow start circle, in the middle of its circle.
    const QColor top3 = board->picture().pixelColor(ReviewBoard::CentreOf(Spot("Top3")).toPoint());
    EXPECT_GT(top3.red(), 200);
    EXPECT_GT(top3.green(), 200);
    EXPECT_LT(top3.blue(), 80);
    EXPECT_EQ(board->accessibleName(), "The board: 100 section top left, spot 3 was chosen, Dot 0 was best");

    // Choosing another decision shows its position: the ball not yet placed.
    list->setCurrentRow(1);
    const QColor before = board->picture().pixelColor(ReviewBoard::CentreOf(Spot("Top3")).toPoint());
    EXPECT_LT(before.blue() - before.red(), 10);  // light grey: a free top circle
    EXPECT_EQ(before.red(), before.blue());
    EXPECT_EQ(board->accessibleName(), "The board: Start circle 3 was chosen, Start circle 5 was best");
}

TEST_F(CoachWindowTest, ANoteShowsAboveTheRestUntilItIsCleared) {
    auto* note = Child<QLabel>("lblCoachNote");
    EXPECT_FALSE(note->isVisible());
    window_->ShowNote("Dot 9 is not offered: the roll does not permit south-west.");
    EXPECT_TRUE(note->isVisible());
    // Shown with its hyphen and its spot's name unbreakable; read as it was written.
    EXPECT_EQ(note->text(), QStringLiteral("Dot\u00A09 is not offered: the roll does not permit south\u2011west."));
    EXPECT_EQ(note->accessibleName(), "Dot 9 is not offered: the roll does not permit south-west.");
    window_->ShowNote({});
    EXPECT_FALSE(note->isVisible());
}

TEST_F(CoachWindowTest, OpensBesideTheMainWindowOnItsScreen) {
    // A main window with room on either side of it for the Coach window.
    QWidget main;
    const QRect free = main.screen()->availableGeometry();
    main.resize(free.width() - window_->width() - 40, 200);
    struct Case {
        QPoint at;
        bool right;
    };
    for (const Case c : {Case{free.topLeft() + QPoint(10, 10), true},
                         Case{QPoint(free.right() - main.width() - 10, free.top() + 40), false}}) {
        main.move(c.at);
        main.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
        window_->PlaceBeside(main);
        const QRect coach = window_->frameGeometry(), beside = main.frameGeometry();
        EXPECT_TRUE(free.contains(QRect(window_->pos(), window_->size())));
        EXPECT_FALSE(coach.intersects(beside)) << c.right;
        if (c.right) EXPECT_GT(coach.left(), beside.right());
        else EXPECT_LT(coach.right(), beside.left());
    }
}

// Over screens from small to large, with the main window at its design place: the
// Coach window stays inside the free area, as wide as it opens where there is room
// and never narrower than everything in it needs, beside the main window without
// touching it wherever either side leaves room for its narrow form, and nowhere covers
// more of the board than the least any place of the free area would.
TEST_F(CoachWindowTest, CoversTheLeastOfTheBoardOnEveryScreen) {
    DiceWindow main(nullptr);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    const QRect mainFrame = main.frameGeometry();
    const QWidget* boardWidget = main.findChild<QWidget*>("board");
    ASSERT_NE(boardWidget, nullptr);
    const QRect board(boardWidget->mapToGlobal(QPoint(0, 0)), boardWidget->size());
    const QPoint designPlace = mainFrame.topLeft() - main.screen()->geometry().topLeft();
    const QSize wide = window_->WideSize(), narrow = window_->NarrowSize();
    ASSERT_LT(narrow.width(), wide.width());
    const int gap = 8;
    const auto covered = [](const QRect& a, const QRect& b) {
        const QRect both = a.intersected(b);
        return both.isEmpty() ? 0 : both.width() * both.height();
    };
    for (const QSize screen : {QSize(800, 600), QSize(1024, 768), QSize(1152, 864), QSize(1280, 720), QSize(1280, 1024),
                               QSize(1366, 768), QSize(1600, 900), QSize(1920, 1080), QSize(2560, 1440)}) {
        for (const QPoint origin : {QPoint(0, 0), QPoint(1920, 0)}) {  // a second screen to the right
            const QRect free(origin, screen - QSize(0, 32));                // a panel at the bottom
            const QPoint shift = origin + designPlace - mainFrame.topLeft();
            const QRect mainHere = mainFrame.translated(shift), boardHere = board.translated(shift);
            const QRect place = CoachPlace(free, mainHere, boardHere, wide, narrow, gap);
            SCOPED_TRACE(testing::Message() << screen.width() << "x" << screen.height() << " at " << origin.x());
            EXPECT_TRUE(free.contains(place));
            EXPECT_GE(place.width(), narrow.width());
            EXPECT_LE(place.width(), wide.width());
            EXPECT_EQ(place.height(), std::min(wide.height(), free.height()));
            const int roomRight = free.right() - mainHere.right() - gap, roomLeft = mainHere.left() - gap - free.left();
            if (std::max(roomRight, roomLeft) >= wide.width()) { EXPECT_EQ(place.width(), wide.width()); }
            if (std::max(roomRight, roomLeft) >= narrow.width()) {
                EXPECT_FALSE(place.intersects(mainHere)) << "beside, not on the main window";
                EXPECT_GE(std::min(std::abs(place.left() - mainHere.right() - 1), std::abs(mainHere.left() - place.right() - 1)),
                          gap);
            }
            int least = covered(place, boardHere);
            for (int x = free.left(); x + narrow.width() <= free.right() + 1; ++x)
                least = std::min(least, covered(QRect(QPoint(x, place.top()), QSize(narrow.width(), place.height())), boardHere));
            EXPECT_EQ(covered(place, boardHere), least);
        }
    }
    // PlaceBeside puts the window there, frame and all, on the main window's own screen.
    const QSize frame = window_->frameGeometry().size() - window_->size();
    window_->PlaceBeside(main);
    const QRect expected =
        CoachPlace(main.screen()->availableGeometry(), mainFrame, board, wide + frame, narrow + frame, gap);
    EXPECT_EQ(window_->frameGeometry(), expected);
}

// On every page, with a note above: Tab reaches the note, the first line, the page's
// list or map and the graph, and Shift+Tab goes back through them; in the map and the
// review the arrows move from cell to cell and from decision to decision, the review's
// board following.
TEST_F(CoachWindowTest, EverythingIsReachedWithTheTabKey) {
    CoachView choice;
    choice.stage = CoachView::Stage::Choice;
    choice.choices = {{Spot("Top5"), 7700, 0, true}, {Spot("Top3"), 7350, 350, false}};
    CoachView roll;
    roll.stage = CoachView::Stage::BeforeRoll;
    roll.expected = 7000;
    CoachView review;
    review.stage = CoachView::Stage::Review;
    GameState start;
    review.review.decisions = {{start, Spot("Top3"), Spot("Top5"), 350, false, 1, {}, {}}, {start, Spot("Top1"), Spot("Top1"), 0, true, 2, {}, {}}};
    struct Case {
        const CoachView* view;
        const char* page;
    };
    for (const Case c : {Case{&choice, "lstChoices"}, Case{&roll, "tblThrows"}, Case{&review, "lstReview"}}) {
        SCOPED_TRACE(c.page);
        window_->ShowView(*c.view);
        window_->ShowNote("Roll the dice first.");
        window_->activateWindow();
        QApplication::setActiveWindow(window_);
        for (const Qt::KeyboardModifier way : {Qt::NoModifier, Qt::ShiftModifier}) {
            std::set<QString> reached;
            for (int i = 0; i < 12; ++i) {
                if (QWidget* focus = QApplication::focusWidget()) reached.insert(focus->objectName());
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window_, Qt::Key_Tab, way);
            }
            for (const char* name : {"lblCoachNote", "lblCoachHeadline", c.page, "graCourse"})
                EXPECT_TRUE(reached.count(name)) << name << (way ? " by Shift+Tab" : " by Tab");
        }
    }
    // The arrows inside the map and the review.
    window_->ShowView(roll);
    auto* map = Child<QTableWidget>("tblThrows");
    map->setFocus();
    map->setCurrentCell(0, 0);
    QTest::keyClick(map, Qt::Key_Right);
    QTest::keyClick(map, Qt::Key_Down);
    EXPECT_EQ(map->currentRow(), 1);
    EXPECT_EQ(map->currentColumn(), 1);
    window_->ShowView(review);
    auto* list = Child<QListWidget>("lstReview");
    auto* board = Child<ReviewBoard>("picReviewBoard");
    list->setFocus();
    const QString first = board->accessibleName();
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->currentRow(), 1);
    EXPECT_NE(board->accessibleName(), first) << "the board did not follow the arrow keys";
}

} // namespace
} // namespace marvolt::test

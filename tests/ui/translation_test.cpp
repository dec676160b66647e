// The game in German, French and Spanish: which language the desktop asks for,
// every text of every window inside its box at the design fonts, the rules'
// messages shown translated, and English untouched.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QKeySequence>
#include <QListWidget>
#include <QScrollBar>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextLayout>
#include <QTreeWidget>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "game/forced_seams.h"
#include "game/game.h"
#include "ui/windows/about_window.h"
#include "ui/coach/coach_session.h"
#include "ui/coach/coach_window.h"
#include "ui/coach/throw_map.h"
#include "ui/dice_window.h"
#include "ui/windows/exit_window.h"
#include "ui/board/fonts.h"
#include "ui/windows/help_window.h"
#include "ui/coach/hint_marks.h"
#include "ui/language.h"
#include "ui/board/layout.h"
#include "ui/access/messages.h"
#include "ui/access/spoken.h"

// Texts as text in failures.
static void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace marvolt {
namespace {

// ================================================================ the language

struct Desktop {
    std::map<std::string, QString> variables;
    const char* language;  // what the game speaks
};

TEST(DesktopLanguage, IsTheFirstTheGameSpeaksAndEnglishUnderACLocale) {
    const std::vector<Desktop> desktops = {
        {{}, "en"},
        {{{"LANG", "C"}}, "en"},
        {{{"LANG", "POSIX"}}, "en"},
        {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "de"}}, "en"},  // C ignores LANGUAGE, as gettext does
        {{{"LC_ALL", "C"}, {"LANG", "de_DE.UTF-8"}}, "en"},
        {{{"LANG", "en_US.UTF-8"}}, "en"},
        {{{"LANG", "de_DE.UTF-8"}}, "de"},
        {{{"LANG", "de_AT.UTF-8@euro"}}, "de"},
        {{{"LANG", "fr_CA.UTF-8"}}, "fr"},
        {{{"LANG", "es_MX"}}, "es"},
        {{{"LANG", "it_IT.UTF-8"}}, "en"},
        {{{"LANG", "it_IT.UTF-8"}, {"LANGUAGE", "it:es_ES:de"}}, "es"},
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "fr_FR:de"}}, "fr"},
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "en_GB:de"}}, "en"},  // English asked for first
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", ""}}, "de"},
        {{{"LC_ALL", "fr_FR.UTF-8"}, {"LC_MESSAGES", "es_ES.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "fr"},
        {{{"LC_MESSAGES", "es_ES.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "es"},
    };
    EXPECT_EQ(TranslatedLanguages(), QStringList({"de", "es", "fr"}));
    for (const Desktop& desktop : desktops) {
        std::string said;
        for (const auto& [name, value] : desktop.variables) said += name + "=" + value.toStdString() + " ";
        SCOPED_TRACE(said);
        const QStringList languages = DesktopLanguages([&](const char* name) {
            const auto it = desktop.variables.find(name);
            return it == desktop.variables.end() ? QString() : it->second;
        });
        EXPECT_EQ(ChooseLanguage(languages), desktop.language) << languages.join(' ').toStdString();
    }
}

// ================================================================ each language

struct Language {
    const char* code;
    QString title, roll, welcome;  // as the main window shows them
    QString selectAll;             // in the score box's menu, from Qt's own translation
};

void PrintTo(const Language& l, std::ostream* os) { *os << l.code; }

const std::vector<Language> kLanguages = {
    {"de", "Der Marvolt-Zauberer", "&Würfeln", "Willkommen beim Marvolt\u2011Zauberer!\nWürfle, um anzufangen.",
     "Alles auswählen"},
    {"fr", "Le Magicien Marvolt", "&Lancer",
     "Bienvenue chez le Magicien\u00a0Marvolt\u00a0!\nCommencez par lancer les dés.", "Tout sélectionner"},
    {"es", "El Mago Marvolt", "&Tirar", "¡Bienvenido a El Mago Marvolt!\nEmpieza tirando los dados.",
     "Seleccionar todo"},
};
// The game's own English, measured as the translations are.
const Language kEnglish = {"en", "The Marvolt Wizard", "&Roll", Game::kWelcome, "Select All"};

// The messages of the second line, lblEnd: the completion bonus and the ratings.
const std::set<std::string> kSecondLine = {
    "Score Bonus of %1",
    "Excellent, you are a true Marvolt Wizard!",
    "Very good, you are well on your way to achieving Marvolt Wizardry!",
    "Not bad, keep at it and one day you may achieve Marvolt Wizardry!",
    "Have another go, I'm sure you'll do better next time!",
};
// The widest numbers each message with numbers can carry: a section bonus of at most
// 1000, a ball bonus of at most 600, a score of at most 11700.
const std::map<std::string, QStringList> kWidestNumbers = {
    {"Score Bonus of %1", {"1000"}},
    {"Bonus score for Yellow Ball is %1. You're halfway there! Now play the blue ball.", {"600"}},
    {"Sorry no more moves available with the yellow ball. Bonus score for Yellow Ball is %1. Now play "
     "the blue ball.",
     {"600"}},
    {"Bonus score for the blue ball is %1. Game over!  Final Score is %2.", {"600", "11700"}},
};

// The language is chosen before the windows are made, and English comes back after.
class LanguageTest : public ::testing::TestWithParam<Language> {
protected:
    static void SetUpTestSuite() { InstallDesignFonts(); }
    void SetUp() override { ASSERT_TRUE(UseLanguage(GetParam().code)); }
    void TearDown() override { UseLanguage("en"); }
};

class WindowsInLanguage : public LanguageTest {};

TEST_P(WindowsInLanguage, OffscreenMainWindowShowsTheTranslatedWelcome) {
    const Language& language = GetParam();
    test::ForcedSeams seams;
    const auto window = std::make_unique<DiceWindow>(&seams);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_EQ(window->windowTitle(), language.title);
    EXPECT_EQ(window->findChild<QPushButton*>("cmdRoll")->text(), language.roll);
    auto* instructions = window->findChild<QLabel*>("lblInstructions");
    EXPECT_TRUE(instructions->isVisible());
    EXPECT_EQ(instructions->text(), language.welcome);
    // The rules themselves keep their English.
    EXPECT_EQ(window->game().state().lblInstructions, Game::kWelcome);
    // Qt's own texts speak the language too: the score box's menu.
    const std::unique_ptr<QMenu> menu(window->findChild<QLineEdit*>("txtScore")->createStandardContextMenu());
    QStringList items;
    for (const QAction* item : menu->actions()) items << item->text().section('\t', 0, 0);
    EXPECT_TRUE(items.contains(language.selectAll)) << items.join(", ").toStdString();
}

const std::vector<std::function<QWidget*()>> kSmallWindows = {
    [] { return new HelpWindow(HelpTopic::HowToPlay); }, [] { return new HelpWindow(HelpTopic::Scoring); },
    [] { return new AboutWindow; }, [] { return new ExitWindow; }};

// ---- Fitting ----

// Where a widget's text may go: its box, cut off above any widget made after it
// (so drawn over it) that begins inside it, as "Play Again?" does over lblEnd.
QRect Room(const QWidget& widget) {
    QRect room = widget.geometry();
    const QObjectList& siblings = widget.parentWidget()->children();
    for (qsizetype i = siblings.indexOf(&widget) + 1; i < siblings.size(); ++i) {
        const auto* above = qobject_cast<const QWidget*>(siblings[i]);
        if (above && above->geometry().intersects(room) && above->y() > room.y())
            room.setBottom(above->y() - 1);
    }
    return room;
}

// The height a word-wrapped text takes at a label's width and font.
int WrappedHeight(const QLabel& label, const QString& text) {
    const QRect wrapped = QFontMetrics(label.font()).boundingRect(
        QRect(0, 0, label.width(), 100000), int(label.alignment()) | Qt::TextWordWrap, text);
    return wrapped.height();
}

// The width a button needs for its caption at its font and style.
int ButtonWidth(const QPushButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const QFontMetrics metrics(button.font());
    const QSize text = metrics.size(Qt::TextShowMnemonic, button.text());
    return button.style()->sizeFromContents(QStyle::CT_PushButton, &option, text, &button).width();
}

// The lines a word-wrapped label breaks a text into.
QStringList WrappedLines(const QLabel& label, QString text) {
    QTextLayout layout(text.replace(QLatin1Char('\n'), QChar::LineSeparator), label.font());
    QTextOption option(label.alignment());
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label.width());
        lines << text.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return lines;
}

// A wrapped text never breaks inside the game's name ("Marvolt-/Zauberer", "Magicien/
// Marvolt") or another word joined by a hyphen, nor leaves a number alone after its colon.
void ExpectNoBreakInAName(const QLabel& label, const QString& text) {
    static const QRegularExpression kNameBroken(QStringLiteral("(\\w-|Magiciens?)\\s*$"));
    static const QRegularExpression kColon(QStringLiteral(":\\s*$"));
    const QStringList lines = WrappedLines(label, text);
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        const bool numberAlone = kColon.match(lines[i]).hasMatch() && lines[i + 1].trimmed().front().isDigit();
        EXPECT_FALSE(kNameBroken.match(lines[i]).hasMatch() || numberAlone)
            << label.objectName().toStdString() << ": \"" << lines[i].toStdString() << "\" / \""
            << lines[i + 1].toStdString() << '"';
    }
}

// Nor a spot's name between a number and its word ("Dot / 48", "Kreis / 4", "400 /
// section"); after a comma it may ("Bottom, / 500 points").
void ExpectNoSpotNameBroken(const QLabel& label, const QString& text) {
    const QStringList lines = WrappedLines(label, text);
    const auto plain = [](QString line) { return line.replace(QChar(0x00A0), QLatin1Char(' ')).replace(QChar(0x2011), QLatin1Char('-')); };
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        const QString end = plain(lines[i]).trimmed(), next = plain(lines[i + 1]).trimmed();
        for (SpotId spot = 0; spot < SpotId(kSpots); ++spot) {
            const QString name = SpotName(spot);
            for (qsizetype at = name.indexOf(QLatin1Char(' ')); at > 0; at = name.indexOf(QLatin1Char(' '), at + 1))
                if (name[at - 1] != QLatin1Char(',') && (name[at - 1].isDigit() || name[at + 1].isDigit()) &&
                    end.endsWith(name.left(at)) && next.startsWith(name.mid(at + 1)))
                    ADD_FAILURE() << label.objectName().toStdString() << " breaks " << name.toStdString() << ": \""
                                  << lines[i].toStdString() << "\" / \"" << lines[i + 1].toStdString() << '"';
        }
    }
}

void ExpectWrappedFits(const QLabel& label, const QString& text) {
    ExpectNoBreakInAName(label, text);
    const int room = Room(label).height();
    EXPECT_LE(WrappedHeight(label, text), room)
        << label.objectName().toStdString() << " (" << label.width() << " x " << room << " px): \""
        << text.toStdString() << '"';
}

// Every label and button of a window, as it comes up, in the layout of `language`.
void ExpectControlsFit(QWidget& client, const char* language) {
    for (QWidget* control : client.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const std::string name = control->objectName().toStdString();
        if (auto* label = qobject_cast<QLabel*>(control)) {
            if (label->wordWrap()) {
                ExpectWrappedFits(*label, label->text());
            } else if (!label->text().isEmpty()) {
                // An auto-sized caption grows from its corner: it must stay within its design width.
                const int design = layout::WidgetBox(name, language)->px().toRect().width();
                EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), design)
                    << name << ": \"" << label->text().toStdString() << '"';
            }
        } else if (auto* button = qobject_cast<QPushButton*>(control)) {
            EXPECT_LE(ButtonWidth(*button), button->width())
                << name << ": \"" << button->text().toStdString() << '"';
        }
    }
}

class FitInLanguage : public LanguageTest {};

TEST_P(FitInLanguage, EveryWindowTextFitsItsBox) {
    for (const auto& make : kSmallWindows) {
        const std::unique_ptr<QWidget> window(make());
        SCOPED_TRACE(window->objectName().toStdString());
        window->show();
        ExpectControlsFit(*window, GetParam().code);
    }
    test::ForcedSeams seams;
    DiceWindow main(&seams);
    main.show();
    ExpectControlsFit(*main.centralWidget(), GetParam().code);
}

// A caption wider than its English box takes a box of its language's own, as wide as
// the caption to the pixel, that ends before the next control to its right begins.
TEST_P(FitInLanguage, ALanguagesOwnBoxIsNoWiderThanItsCaptionNeeds) {
    test::ForcedSeams seams;
    DiceWindow main(&seams);
    main.show();
    for (const layout::NamedBox& widget : layout::kWidgets) {
        const layout::TwipsRect box = *layout::WidgetBox(widget.name, GetParam().code);
        if (box == widget.box) continue;
        const std::string name(widget.name);
        SCOPED_TRACE(name);
        EXPECT_EQ(box.left, widget.box.left);
        EXPECT_EQ(box.top, widget.box.top);
        EXPECT_EQ(box.height, widget.box.height);
        const auto* label = main.centralWidget()->findChild<QLabel*>(QString::fromStdString(name));
        ASSERT_NE(label, nullptr);
        const int needs = QFontMetrics(label->font()).horizontalAdvance(label->text());
        EXPECT_GT(needs, widget.box.px().toRect().width()) << "the English box would do";
        EXPECT_EQ(box.width, needs * int(layout::kTwipsPerPixel)) << '"' << label->text().toStdString() << '"';
        for (const layout::NamedBox& other : layout::kWidgets) {
            const layout::TwipsRect right = *layout::WidgetBox(other.name, GetParam().code);
            const bool beside = right.left >= widget.box.right() && right.top < box.bottom() &&
                                box.top < right.bottom();
            if (beside) {
                EXPECT_LE(box.right(), right.left) << "reaches into " << other.name;
            }
        }
    }
}

// The hint's line at the foot of the left half, with the widest score a game reaches.
TEST_P(FitInLanguage, TheHintLineFitsItsBox) {
    hint::Hint hint;
    hint.expected = 11700;
    const QString line = HintSummary(hint);
    const QFontMetrics metrics(DesignFont(8.25));
    const QRectF box = HintSummaryBox();
    EXPECT_LE(metrics.horizontalAdvance(line), box.width()) << line.toStdString();
    EXPECT_LE(metrics.height(), box.height());
}

TEST_P(FitInLanguage, EveryMessageOfTheRulesFitsItsLineWithItsWidestNumbers) {
    test::ForcedSeams seams;
    DiceWindow window(&seams);
    window.show();
    const auto* instructions = window.findChild<QLabel*>("lblInstructions");
    const auto* end = window.findChild<QLabel*>("lblEnd");
    for (int id = 1; id < kMessageIds; ++id) {
        const char* pattern = MessageTemplate(MessageId(id));
        QString message = QString::fromLatin1(pattern);
        Message widest{MessageId(id), {}};
        if (message.contains('%')) {
            ASSERT_TRUE(kWidestNumbers.count(pattern)) << "no widest numbers for \"" << pattern << '"';
            const QStringList& numbers = kWidestNumbers.at(pattern);
            for (int i = 0; i < numbers.size(); ++i) widest.numbers[std::size_t(i)] = std::int16_t(numbers[i].toInt());
            for (const QString& number : numbers) message = message.arg(number);
        }
        const QString shown = MessageText(widest, message.toStdString());
        if (std::string(GetParam().code) != "en") {
            EXPECT_NE(shown, message) << "not translated: " << pattern;
        }
        ExpectWrappedFits(kSecondLine.count(pattern) ? *end : *instructions, shown);
    }
}

// Every text the Coach window shows, where it shows: its labels, the choices' headers
// and cells, the map's headers and cells, the scale's texts and the review's lines,
// none cut off and none needing a sideways scroll.
void ExpectCoachFits(const CoachWindow& window) {
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty()) continue;
        if (label->wordWrap()) {
            // Its lines, as the label breaks them, each a line's height, within its box.
            ExpectNoBreakInAName(*label, label->text());
            ExpectNoSpotNameBroken(*label, label->text());
            const QStringList lines = WrappedLines(*label, label->text());
            const QFontMetrics metrics(label->font());
            EXPECT_LE(int(lines.size()) * metrics.height(), label->contentsRect().height())
                << label->objectName().toStdString() << " (" << label->width() << " px): \"" << label->text().toStdString() << '"';
            for (const QString& line : lines)
                EXPECT_LE(metrics.horizontalAdvance(line.trimmed()), label->contentsRect().width()) << line.toStdString();
        } else {
            EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->contentsRect().width())
                << label->objectName().toStdString() << ": \"" << label->text().toStdString() << '"';
        }
    }
    // A cell's text and its margins inside its column; each line of a text of two.
    const auto cellFits = [](const QAbstractItemView& view, const QString& text, int width, int height) {
        const QFontMetrics metrics(view.font());
        const int margin = 2 * (view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1);
        const QStringList lines = text.split('\n');
        for (const QString& line : lines)
            EXPECT_LE(metrics.horizontalAdvance(line) + margin, width) << '"' << line.toStdString() << '"';
        EXPECT_LE(int(lines.size()) * metrics.height(), height) << '"' << text.toStdString() << '"';
    };
    // A header's caption within its section, which the header draws it centred in.
    const auto headerFits = [](const QHeaderView& header, const QString& text, int width, int height) {
        const QFontMetrics metrics(header.font());
        EXPECT_LE(metrics.horizontalAdvance(text), width) << '"' << text.toStdString() << '"';
        EXPECT_LE(metrics.height(), height) << '"' << text.toStdString() << '"';
    };
    if (const auto* choices = window.findChild<QTreeWidget*>("lstChoices"); choices->isVisible()) {
        EXPECT_EQ(choices->horizontalScrollBar()->maximum(), 0) << "the choices scroll sideways";
        const QHeaderView* header = choices->header();
        for (int column = 0; column < choices->columnCount(); ++column) {
            if (choices->isColumnHidden(column)) continue;
            SCOPED_TRACE(choices->headerItem()->text(column).toStdString());
            headerFits(*header, choices->headerItem()->text(column), header->sectionSize(column), header->height());
            for (int i = 0; i < choices->topLevelItemCount(); ++i) {
                const QTreeWidgetItem* row = choices->topLevelItem(i);
                const QRect box = choices->visualItemRect(row);
                cellFits(*choices, row->text(column), choices->columnWidth(column), box.height());
            }
        }
    }
    if (const auto* map = window.findChild<ThrowMap*>("tblThrows"); map->isVisible()) {
        for (int i = 0; i < 6; ++i) {
            headerFits(*map->horizontalHeader(), map->horizontalHeaderItem(i)->text(), map->columnWidth(i),
                       map->horizontalHeader()->height());
            headerFits(*map->verticalHeader(), map->verticalHeaderItem(i)->text(), map->verticalHeader()->width(),
                       map->rowHeight(i));
            // The table draws its grid line inside each cell's right and bottom edge.
            const int grid = map->showGrid() ? 1 : 0;
            for (int j = 0; j < 6; ++j)
                cellFits(*map, map->item(j, i)->text(), map->columnWidth(i) - grid, map->rowHeight(j) - grid);
        }
        // The legend: each of its texts beside its boxes.
        const auto* scale = window.findChild<QWidget*>("graThrowScale");
        const QFontMetrics metrics(scale->font());
        for (const QString& text : ThrowLegend::Texts())
            EXPECT_LE(18 + metrics.horizontalAdvance(text), scale->width()) << text.toStdString();
    }
    if (const auto* review = window.findChild<QListWidget*>("lstReview"); review->isVisible()) {
        EXPECT_EQ(review->horizontalScrollBar()->maximum(), 0);
        const QFontMetrics metrics(review->font());
        const int margin = 2 * (review->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, review) + 1);
        for (int i = 0; i < review->count(); ++i) {
            const QRect box = review->visualItemRect(review->item(i));
            const QString text = review->item(i)->text();
            QTextLayout lines(text, review->font());
            QTextOption wrap;
            wrap.setWrapMode(QTextOption::WordWrap);
            lines.setTextOption(wrap);
            int count = 0;
            QString last;
            lines.beginLayout();
            for (QTextLine line = lines.createLine(); line.isValid(); line = lines.createLine(), ++count) {
                line.setLineWidth(box.width() - margin);
                last = text.mid(line.textStart(), line.textLength());
            }
            lines.endLayout();
            // A number is never left alone on the last line, away from its word.
            EXPECT_FALSE(count > 1 && QRegularExpression(QStringLiteral("^\\d+\\W*$")).match(last.trimmed()).hasMatch())
                << '"' << text.toStdString() << '"';
            EXPECT_LE(count * metrics.height(), box.height()) << '"' << text.toStdString() << '"';
            EXPECT_LE(box.right(), review->viewport()->width());
        }
    }
}

// The Coach window in the language, at the width it opens at and at its narrowest:
// at a choice from every spot, with the warning above; before a roll; at the review.
// The numbers are the widest a game reaches, written as the rules' messages write them.
TEST_P(FitInLanguage, TheCoachWindowsTextsFitTheirBoxes) {
    const Board& board = Board::Get();
    std::vector<CoachView> views;
    for (SpotId from = 0; from < SpotId(kSpots); ++from) {
        CoachView view;
        view.stage = CoachView::Stage::Choice;
        view.position = from;
        for (const Move& move : board.LinkedSpots(from)) {
            const bool first = view.choices.empty();
            view.choices.push_back({move.to, first ? 12340.0 : 11230.0, first ? 0.0 : 1110.0, view.choices.size() == 1});
        }
        if (!view.choices.empty()) views.push_back(view);
    }
    {
        CoachView start;
        start.stage = CoachView::Stage::Choice;
        for (int circle = 0; circle < 6; ++circle)
            start.choices.push_back({board.FindSpot(QStringLiteral("Top%1").arg(circle + 1).toStdString()), 12340.0 - circle * 10,
                                     double(circle * 1110), circle == 1});
        views.push_back(start);
    }
    CoachView roll;
    roll.stage = CoachView::Stage::BeforeRoll;
    roll.expected = 12340;
    for (std::size_t i = 0; i < roll.throws.size(); ++i) roll.throws[i] = {i % 7 == 0, 10000.0 + double(i) * 70};
    roll.noMoveChance = 6 / 36.0;
    views.push_back(roll);
    // The review's line in both its forms, each sum with its widest numbers: the whole
    // game with dice that gave, and a game the coach came on late with dice that took.
    for (const CoachReview& line : {CoachReview{.fromRoll = 1, .startScore = 0, .start = 8340, .final = 11700,
                                                .luck = 5700, .cost = 2340, .decisions = {}},
                                    CoachReview{.fromRoll = 40, .startScore = 11700, .start = 12340, .final = 11700,
                                                .luck = -2340, .cost = 1700, .decisions = {}}}) {
        CoachView review;
        review.stage = CoachView::Stage::Review;
        review.review = line;
        for (SpotId spot = 0; spot < SpotId(kSpots); spot += 7)
            review.review.decisions.push_back({GameState{}, spot, SpotId((spot + 40) % kSpots), 1230.0 - spot, spot % 3 == 0, 40 - spot / 3, {}, {}});
        views.push_back(review);
    }
    for (CoachView& view : views)
        for (int i = 0; i < 40; ++i) view.course.push_back({12340.0 - i * 100, 300 * i});

    CoachWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QString warning = CoachSession::CostlyMoveSaid(board.FindSpot("400TR3"), 12340, board.FindSpot("500ML1"));
    // With the warning on, and the keys in the window, so their lines show too.
    window.ShowWarning(CoachSession::kCostlyMove);
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    // Each view shown wide, then the window made narrow in one step, as a player drags it.
    for (const CoachView& view : views) {
        window.resize(window.WideSize());
        window.ShowView(view);
        window.ShowNote(view.stage == CoachView::Stage::Choice ? warning : QString());
        for (const QSize size : {window.WideSize(), window.NarrowSize()}) {
            window.resize(size);
            QCoreApplication::processEvents();
            ASSERT_TRUE(window.findChild<QLabel*>("lblCoachKeys")->isVisible());
            ASSERT_TRUE(window.findChild<QLabel*>("lblCoachWarning")->isVisible());
            SCOPED_TRACE(testing::Message() << window.width() << " px wide, " << window.Headline().toStdString());
            ExpectCoachFits(window);
            if (::testing::Test::HasFailure()) return;  // one view's faults are enough to read
        }
    }
}

// Alt and a letter reach one control: the access keys of a window's buttons and
// menu titles differ, and so do those of each menu's items.
TEST_P(WindowsInLanguage, AccessKeysStayOnePerCaptionAndDistinct) {
    const auto expectDistinct = [](const QStringList& captions, const char* where) {
        std::set<QKeySequence> keys;
        for (const QString& caption : captions) {
            const QKeySequence key = QKeySequence::mnemonic(caption);
            EXPECT_FALSE(key.isEmpty()) << where << ": no access key in \"" << caption.toStdString() << '"';
            EXPECT_TRUE(keys.insert(key).second) << where << ": \"" << caption.toStdString() << "\" shares "
                                                 << key.toString().toStdString();
        }
    };
    const auto buttonCaptions = [](const QWidget& window) {
        QStringList captions;
        for (const QPushButton* button : window.findChildren<QPushButton*>()) captions << button->text();
        return captions;
    };

    test::ForcedSeams seams;
    DiceWindow main(&seams);
    QStringList mainKeys = buttonCaptions(main);
    for (const QAction* menu : main.menuBar()->actions()) {
        mainKeys << menu->text();
        QStringList items;
        for (const QAction* item : menu->menu()->actions()) items << item->text();
        expectDistinct(items, menu->text().toUtf8().constData());
    }
    expectDistinct(mainKeys, "frmDice");
    for (const auto& make : kSmallWindows) {
        const std::unique_ptr<QWidget> window(make());
        expectDistinct(buttonCaptions(*window), window->objectName().toUtf8().constData());
    }
}

INSTANTIATE_TEST_SUITE_P(Translations, WindowsInLanguage, ::testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(info.param.code); });
INSTANTIATE_TEST_SUITE_P(TranslationsAndEnglish, FitInLanguage,
                         ::testing::ValuesIn([] {
                             std::vector<Language> all = kLanguages;
                             all.push_back(kEnglish);
                             return all;
                         }()),
                         [](const auto& info) { return std::string(info.param.code); });

// ================================================================ the screen reader

struct SpokenCase {
    const char* code;
    QString startRoll;  // what a screen reader hears after the start roll 3 and 5
    QString refusal;    // a click on start circle 1 then
    QString offered;    // Dot0 after Top3 and a roll of 4 and 1
    QString compass;    // the compass then
    QString score;      // a hint's expected score of 7130
    QString scoring;    // 100TL3, offered then too
    QString visited;    // 100TL3 once the ball has gone on south, to 100TL6
};

void PrintTo(const SpokenCase& c, std::ostream* os) { *os << c.code; }

class SpokenInLanguage : public ::testing::TestWithParam<SpokenCase> {
protected:
    void SetUp() override { ASSERT_TRUE(UseLanguage(GetParam().code)); }
    void TearDown() override { UseLanguage("en"); }
};

TEST_P(SpokenInLanguage, AScreenReaderHearsTheGameInTheLanguage) {
    const SpokenCase& c = GetParam();
    test::ForcedSeams seams;
    Game game(seams);
    game.RollDiceWithFaces(3, 5);
    EXPECT_EQ(RollSaid(game), c.startRoll);
    EXPECT_EQ(RefusalSaid(game.ClickTarget(Board::Get().FindSpot("Top1")), nullptr), c.refusal);
    game.ClickTarget(Board::Get().FindSpot("Top3"));
    game.RollDiceWithFaces(4, 1);
    EXPECT_EQ(SpotLabel(game, Board::Get().FindSpot("Dot0")), c.offered);
    EXPECT_EQ(CompassState(game), c.compass);
    EXPECT_EQ(FormatScore(7134), c.score);
    const SpotId circle = Board::Get().FindSpot("100TL3");
    EXPECT_EQ(SpotLabel(game, circle), c.scoring);
    game.ClickTarget(circle);
    game.RollDiceWithFaces(4, 1);
    game.ClickTarget(Board::Get().FindSpot("100TL6"));
    EXPECT_EQ(SpotLabel(game, circle), c.visited);
}

INSTANTIATE_TEST_SUITE_P(
    Translations, SpokenInLanguage,
    ::testing::Values(
        SpokenCase{"en",
                   "Die 1 shows 3, die 2 shows 5, total 8. Now select a starting point for the yellow ball. "
                   "Offered: Start circle 3, key 3; Start circle 5, key 5.",
                   "No die shows 1.", "Dot 0, offered, south-east, Page Down",
                   "permits north, north-east, north-west, south and south-east", "7130",
                   "100 section top left, spot 3, offered, south, Down",
                   "100 section top left, spot 3, visited by the yellow ball"},
        SpokenCase{"de",
                   "Würfel 1 zeigt 3, Würfel 2 zeigt 5, Summe 8. Wähle jetzt einen Startpunkt für die gelbe "
                   "Kugel. Angeboten: Startkreis 3, Taste 3; Startkreis 5, Taste 5.",
                   "Kein Würfel zeigt 1.", "Punkt 0, angeboten, Südosten, Bild ab",
                   "erlaubt Züge nach Norden, Nordosten, Nordwesten, Süden und Südosten", "7130",
                   "100er-Bereich oben links, Kreis 3, angeboten, Süden, Pfeil nach unten",
                   "100er-Bereich oben links, Kreis 3, von der gelben Kugel besucht"},
        SpokenCase{"fr",
                   "Le dé 1 montre 3, le dé 2 montre 5, total 8. Choisissez maintenant un point de départ pour "
                   "la bille jaune. Choix : Cercle de départ 3, touche 3 ; Cercle de départ 5, touche 5.",
                   "Aucun dé ne montre 1.", "Point 0, proposé, sud-est, Page suivante",
                   "autorise\u00a0: nord, nord-est, nord-ouest, sud et sud-est", "7130",
                   "Zone 100 en haut à gauche, cercle 3, proposé, sud, Flèche bas",
                   "Zone 100 en haut à gauche, cercle 3, visité par la bille jaune"},
        SpokenCase{"es",
                   "El dado 1 muestra 3, el dado 2 muestra 5, total 8. Ahora elige un punto de salida para la "
                   "bola amarilla. Disponibles: Círculo de salida 3, tecla 3; Círculo de salida 5, tecla 5.",
                   "Ningún dado muestra 1.", "Punto 0, disponible, sureste, Avanzar página",
                   "permite norte, noreste, noroeste, sur y sureste", "7130",
                   "Zona 100 arriba a la izquierda, círculo 3, disponible, sur, Flecha abajo",
                   "Zona 100 arriba a la izquierda, círculo 3, visitado por la bola amarilla"}),
    [](const auto& info) { return std::string(info.param.code); });

// ================================================================ the rules' messages

// Random games, seeded: every message the rules show is made from a template of
// the table, in the line the test above measures it in, and an English window
// shows it byte for byte; a German one shows it translated, numbers carried over.
TEST(RulesMessages, EveryMessageOfRandomGamesIsItsTemplateAndStaysEnglishWithoutTranslation) {
    // Each line as the rules left it: the message, and the caption beside it.
    std::map<std::pair<int, std::array<std::int16_t, 2>>, std::string> instructions, ends;
    const auto note = [](auto& lines, const Message& message, std::string_view caption) {
        lines.emplace(std::pair(int(message.id), message.numbers), std::string(caption));
    };
    std::mt19937 random(20261220);
    test::ForcedSeams seams;
    for (int played = 0; played < 2000; ++played) {
        Game game(seams);
        note(instructions, game.state().instructionsMessage, game.state().lblInstructions);
        for (int event = 0; event < 2000 && !game.IsOver(); ++event) {
            const SpotList choices = game.Choices();
            if (game.state().cmdRollEnabled || choices.empty()) {
                game.RollDiceWithFaces(int(random() % 6) + 1, int(random() % 6) + 1);
            } else {
                game.ClickTarget(choices[int(random() % choices.size())]);
            }
            note(instructions, game.state().instructionsMessage, game.state().lblInstructions);
            note(ends, game.state().endMessage, game.state().lblEnd);
        }
        ASSERT_TRUE(game.IsOver());
    }

    std::set<MessageId> seen;
    const auto check = [&seen](const auto& lines, bool secondLine) {
        for (const auto& [key, caption] : lines) {
            SCOPED_TRACE(caption);
            const Message message{MessageId(key.first), key.second};
            if (message.id == MessageId::None) {
                EXPECT_TRUE(secondLine && (caption.empty() || caption == " ")) << "a line with no message";
                EXPECT_EQ(MessageText(message, caption).toStdString(), caption);
                continue;
            }
            seen.insert(message.id);
            // The caption is the message's template with the message's numbers.
            const char* pattern = MessageTemplate(message.id);
            QString english = QString::fromLatin1(pattern);
            QStringList numbers;
            for (int i = 0; i < 2; ++i) {
                if (english.contains(QStringLiteral("%") + QString::number(i + 1)))
                    numbers << QString::number(message.numbers[std::size_t(i)]);
            }
            for (const QString& number : numbers) english = english.arg(number);
            EXPECT_EQ(english.toStdString(), caption);
            EXPECT_EQ(kSecondLine.count(pattern) == 1, secondLine);
            EXPECT_EQ(MessageText(message, caption).toStdString(), caption);
            ASSERT_TRUE(UseLanguage("de"));
            const QString german = MessageText(message, caption);
            UseLanguage("en");
            EXPECT_NE(german.toStdString(), caption);
            for (const QString& number : numbers) EXPECT_TRUE(german.contains(number)) << german.toStdString();
        }
    };
    check(instructions, false);
    check(ends, true);
    // The games reach every message but the rating a random player hardly ever earns.
    for (int id = 1; id < kMessageIds; ++id) {
        if (MessageId(id) != MessageId::Excellent) {
            EXPECT_TRUE(seen.count(MessageId(id))) << "never seen: " << MessageTemplate(MessageId(id));
        }
    }
}

TEST(RulesMessages, ALineWithNoMessageOrNoTranslationShowsTheRulesCaption) {
    ASSERT_TRUE(UseLanguage("fr"));
    for (const std::string text : {"", " "}) EXPECT_EQ(MessageText({}, text).toStdString(), text);
    EXPECT_EQ(MessageText({MessageId::SectionBonus, {800, 0}}, "Score Bonus of 800"), "Bonus de 800 points");
    UseLanguage("en");
    EXPECT_EQ(MessageText({MessageId::SectionBonus, {800, 0}}, "Score Bonus of 800"), "Score Bonus of 800");
}

} // namespace
} // namespace marvolt

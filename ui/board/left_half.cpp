#include "ui/board/left_half.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cstdint>

#include "ui/board/board_canvas.h"
#include "ui/board/die_face.h"
#include "ui/board/fonts.h"
#include "ui/board/layout.h"
#include "ui/board/window_parts.h"

namespace marvolt {

namespace {

enum class Kind : std::uint8_t {
    Button,
    Label,        // sized to its caption from its box's top-left corner
    MessageLine,  // the box's size, wrapped; the screen reader reads its text, no name
    Die,          // 32 x 32, the picture's size, at the box's top-left corner
    Wizard,
    ScoreBox,
};

struct PartDesign {
    const char* name;
    Kind kind;
    // The caption, or the accessible name of a part without one, in the language the
    // game speaks: `text` translated in `context`.
    const char* context;
    const char* text;
    double points;
    bool bold;
};

constexpr PartDesign kLeftHalf[] = {
    // Roll first: it holds the focus at the start.
    {"cmdRoll", Kind::Button, "frmDice", QT_TRANSLATE_NOOP("frmDice", "&Roll"), 8.25, false},
    {"pctDie", Kind::Die, nullptr, nullptr, 0, false},
    {"pctDie2", Kind::Die, nullptr, nullptr, 0, false},
    {"pctWiz", Kind::Wizard, "Spoken", QT_TRANSLATE_NOOP("Spoken", "The Marvolt Wizard"), 0, false},
    {"Label2", Kind::Label, "frmDice", QT_TRANSLATE_NOOP("frmDice", "Score"), 12, true},
    {"txtScore", Kind::ScoreBox, "Spoken", QT_TRANSLATE_NOOP("Spoken", "Score"), 12, true},
    {"lblInstructions", Kind::MessageLine, nullptr, nullptr, 9.75, false},
    {"lblEnd", Kind::MessageLine, nullptr, nullptr, 9.75, false},
    {"lblAgain", Kind::Label, "frmDice", QT_TRANSLATE_NOOP("frmDice", "Play Again?"), 12, true},
    {"cmdYes", Kind::Button, "frmDice", QT_TRANSLATE_NOOP("frmDice", "&Yes"), 9.75, true},
    {"cmdNo", Kind::Button, "frmDice", QT_TRANSLATE_NOOP("frmDice", "&No"), 9.75, true},
};

QRect BoxOf(const char* name) { return layout::WidgetBox(name)->px().toRect(); }

QString Words(const PartDesign& part) {
    return part.text ? QCoreApplication::translate(part.context, part.text) : QString();
}

void Build(QWidget& board, const Game& game, const PartDesign& part, int& dice) {
    // Only the parts with words have a font: the dice and the wizard have none.
    const auto font = [&part] { return DesignFont(part.points, part.bold); };
    switch (part.kind) {
    case Kind::Button: {
        QPushButton* button = AddButton(board, part.name, Words(part), BoxOf(part.name));
        button->setFont(font());
        break;
    }
    case Kind::Label:
    case Kind::MessageLine: {
        QLabel* label = AddLabel(board, part.name, Words(part), BoxOf(part.name));
        label->setFont(font());
        FillBehind(*label, kWindowGrey);
        if (part.kind == Kind::Label) {
            const QFontMetrics metrics(label->font());
            label->resize(metrics.horizontalAdvance(label->text()), metrics.height());
        } else {
            label->setWordWrap(true);
            label->setAccessibleName(QString());
        }
        break;
    }
    case Kind::Die: {
        auto* die = new DieView(game, dice++, &board);
        die->setObjectName(part.name);
        die->setGeometry(QRect(BoxOf(part.name).topLeft(), QSize(32, 32)));
        break;
    }
    case Kind::Wizard: {
        // The wizard unscaled from the box's top-left corner; the rest of the box grey.
        auto* wizard = new WizardBox(&board);
        wizard->setObjectName(part.name);
        FillBehind(*wizard, kWindowGrey);
        wizard->setGeometry(BoxOf(part.name));
        wizard->setAccessibleName(Words(part));
        break;
    }
    case Kind::ScoreBox: {
        auto* score = new QLineEdit(&board);
        score->setObjectName(part.name);
        score->setFont(font());
        score->setReadOnly(true);
        score->setAlignment(Qt::AlignCenter);
        score->setFocusPolicy(Qt::NoFocus);
        score->setGeometry(BoxOf(part.name));
        score->setAccessibleName(Words(part));
        QPalette palette = score->palette();
        palette.setColor(QPalette::Base, Qt::white);
        palette.setColor(QPalette::Text, Qt::black);
        score->setPalette(palette);
        break;
    }
    }
}

} // namespace

LeftHalf BuildLeftHalf(QWidget& board, const Game& game) {
    int dice = 0;
    for (const PartDesign& part : kLeftHalf) Build(board, game, part, dice);
    const auto find = [&board]<typename T>(T*& part, const char* name) {
        part = board.findChild<T*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
    };
    LeftHalf half;
    find(half.roll, "cmdRoll");
    find(half.die, "pctDie");
    find(half.die2, "pctDie2");
    find(half.wizard, "pctWiz");
    find(half.score, "txtScore");
    find(half.instructions, "lblInstructions");
    find(half.end, "lblEnd");
    find(half.again, "lblAgain");
    find(half.yes, "cmdYes");
    find(half.no, "cmdNo");
    return half;
}

} // namespace marvolt

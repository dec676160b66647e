// Draws the histogram of final scores that hint_games wrote (--scores: lines of
// "player,game,score"), one outline per player, to a PNG.
//
//   hint_plot SCORES.csv OUT.png
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace {

// Scores are grouped by player name, counted into bins as a percentage of that player's own games,
// and drawn as stepped outlines over one shared pair of axes. The bins have to be filled before
// anything is drawn, because the tallest one sets the vertical scale that the grid labels and
// outlines share. Bad arguments end the run with 2, a failed read or write with 1.
constexpr int kBin = 200, kTop = 12000;  // scores come in hundreds

struct Series {
    QString name;
    QColor colour;
    std::vector<int> scores;
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: hint_plot SCORES.csv OUT.png\n");
        return 2;
    }
    // Qt picks its platform plugin while the application object is constructed, so this has to
    // come first; it lets the plot be made without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    std::map<QString, std::vector<int>> byPlayer;
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    QTextStream lines(&in);
    for (QString line; lines.readLineInto(&line);) {
        const QStringList fields = line.split(',');
        // Lines without exactly three fields are skipped, but a score that is not a number is kept
        // as 0, since toInt returns 0 on failure.
        if (fields.size() == 3) byPlayer[fields[0]].push_back(fields[2].toInt());
    }
    std::vector<Series> series = {{"random", QColor(120, 120, 120), {}},
                                  {"greedy", QColor(40, 80, 200), {}},
                                  {"hint", QColor(0, 140, 0), {}}};
    std::size_t games = 0;
    for (Series& s : series) {
        // A player missing from the file gets an empty list here, which the later loops allow for.
        s.scores = byPlayer[s.name];
        games = std::max(games, s.scores.size());
    }

    const int width = 900, height = 480, left = 70, right = 20, top = 50, bottom = 60;
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font("Liberation Sans", 10);
    painter.setFont(font);

    const int bins = kTop / kBin;
    std::vector<std::vector<double>> share(series.size(), std::vector<double>(bins, 0.0));
    double most = 0;
    for (std::size_t i = 0; i < series.size(); ++i) {
        // 3450 / 200 puts a score in bin 17, which covers 3400 to 3599. Scores of 12000 or more
        // land in the last bin, 59.
        for (const int score : series[i].scores) share[i][std::clamp(score / kBin, 0, bins - 1)] += 1;
        for (double& b : share[i]) {
            b = series[i].scores.empty() ? 0 : 100.0 * b / double(series[i].scores.size());
            most = std::max(most, b);
        }
    }
    // Leaves at least half a percent above the tallest bin: 7.2 becomes 8, 7.6 becomes 9. With no
    // scores it gives 1, so y never divides by zero.
    most = std::ceil(most + 0.5);
    const QRectF plot(left, top, width - left - right, height - top - bottom);
    const auto x = [&](double score) { return plot.left() + plot.width() * score / kTop; };
    const auto y = [&](double percent) { return plot.bottom() - plot.height() * percent / most; };

    painter.setPen(QColor(220, 220, 220));
    for (int s = 0; s <= kTop; s += 1000) painter.drawLine(QPointF(x(s), plot.top()), QPointF(x(s), plot.bottom()));
    painter.setPen(Qt::black);
    painter.drawRect(plot);
    for (int s = 0; s <= kTop; s += 2000)
        painter.drawText(QRectF(x(s) - 30, plot.bottom() + 4, 60, 16), Qt::AlignCenter, QString::number(s));
    // The step is at least 1, as a peak below 5 would otherwise give 0 and loop forever; a peak of
    // 12 is labelled every 2.
    for (int p = 0; p <= int(most); p += std::max(1, int(most) / 5))
        painter.drawText(QRectF(0, y(p) - 8, left - 6, 16), Qt::AlignRight | Qt::AlignVCenter, QString("%1 %").arg(p));
    painter.drawText(QRectF(plot.left(), height - 22, plot.width(), 18), Qt::AlignCenter,
                     QString("final score (bins of %1 points)").arg(kBin));
    QFont title = font;
    title.setBold(true);
    painter.setFont(title);
    painter.drawText(QRectF(0, 8, width, 20), Qt::AlignCenter,
                     QString("Final scores of %1 seeded games by each player").arg(games));
    painter.setFont(font);

    for (std::size_t i = 0; i < series.size(); ++i) {
        if (series[i].scores.empty()) continue;
        // Starts and ends on the baseline, so the fill closes along it.
        QPainterPath outline(QPointF(x(0), y(0)));
        for (int b = 0; b < bins; ++b) {
            outline.lineTo(x(b * kBin), y(share[i][b]));
            outline.lineTo(x((b + 1) * kBin), y(share[i][b]));
        }
        outline.lineTo(x(kTop), y(0));
        QColor fill = series[i].colour;
        fill.setAlpha(40);
        painter.fillPath(outline, fill);
        painter.setPen(QPen(series[i].colour, 2));
        painter.drawPath(outline);
        // Taken from the raw scores, so those beyond the last bin count in full.
        double mean = 0;
        for (const int s : series[i].scores) mean += s;
        mean /= double(series[i].scores.size());
        painter.drawText(QRectF(plot.right() - 220, plot.top() + 8 + 20 * double(i), 210, 18),
                         Qt::AlignRight | Qt::AlignVCenter,
                         QString("%1: mean %2").arg(series[i].name).arg(mean, 0, 'f', 0));
    }
    // Painting must be finished before the image is saved.
    painter.end();
    if (!image.save(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}

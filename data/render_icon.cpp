// Renders the game's SVG icon into the PNG sizes that icon themes look up, and
// checks installed icons for the install test, so neither needs an outside
// converter: the icons come out exactly as QtSvg draws the icon in the game.
//
//   render_icon ICON.svg SIZE OUT.png [SIZE OUT.png ...]
//   render_icon --check-png SIZE FILE.png
//   render_icon --check-svg FILE.svg
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <optional>

namespace {

void Fail(const QString& message) {
  std::fprintf(stderr, "render_icon: %s\n", qPrintable(message));
}

std::optional<int> ParseSize(const QString& text) {
  bool ok = false;
  const int size = text.toInt(&ok);
  if (!ok || size < 1 || size > 1024) return std::nullopt;
  return size;
}

// QtSvg reports what it cannot draw as warnings and draws the rest; an icon
// that leans on such features looks wrong in the game's windows too.
int g_svgWarnings = 0;
QtMessageHandler g_defaultHandler = nullptr;

void CountSvgWarnings(QtMsgType type, const QMessageLogContext& context,
                      const QString& message) {
  if (type != QtDebugMsg && type != QtInfoMsg &&
      QByteArray(context.category ? context.category : "").startsWith("qt.svg"))
    ++g_svgWarnings;
  g_defaultHandler(type, context, message);
}

int Render(const QString& svgPath, const QStringList& jobs) {
  QSvgRenderer renderer(svgPath);
  if (!renderer.isValid()) {
    Fail(QStringLiteral("%1 is not an SVG image that QtSvg can draw").arg(svgPath));
    return 1;
  }
  renderer.setAspectRatioMode(Qt::KeepAspectRatio);
  if (jobs.isEmpty() || jobs.size() % 2 != 0) {
    Fail(QStringLiteral("give the icon sizes and output files in pairs"));
    return 2;
  }
  for (qsizetype i = 0; i < jobs.size(); i += 2) {
    const std::optional<int> size = ParseSize(jobs[i]);
    const QString& out = jobs[i + 1];
    if (!size) {
      Fail(QStringLiteral("%1 is not an icon size").arg(jobs[i]));
      return 2;
    }
    QImage image(*size, *size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
      QPainter painter(&image);
      painter.setRenderHint(QPainter::Antialiasing);
      renderer.render(&painter, QRectF(0, 0, *size, *size));
    }
    QDir().mkpath(QFileInfo(out).path());
    if (!image.save(out, "PNG")) {
      Fail(QStringLiteral("cannot write %1").arg(out));
      return 1;
    }
  }
  return 0;
}

// A theme icon must be a PNG of its directory's size, drawn on a transparent
// background: some pixel clear, some pixel solid.
int CheckPng(int size, const QString& path) {
  QImageReader reader(path, "png");
  const QImage image = reader.read();
  if (image.isNull()) {
    Fail(QStringLiteral("%1 is not a readable PNG: %2").arg(path, reader.errorString()));
    return 1;
  }
  if (image.width() != size || image.height() != size) {
    Fail(QStringLiteral("%1 is %2x%3, not %4x%4")
             .arg(path).arg(image.width()).arg(image.height()).arg(size));
    return 1;
  }
  if (!image.hasAlphaChannel()) {
    Fail(QStringLiteral("%1 has no alpha channel").arg(path));
    return 1;
  }
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  bool clear = false;
  bool solid = false;
  for (int y = 0; y < size; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    for (int x = 0; x < size; ++x) {
      clear = clear || qAlpha(line[x]) == 0;
      solid = solid || qAlpha(line[x]) == 255;
    }
  }
  if (!clear || !solid) {
    Fail(QStringLiteral("%1 is %2").arg(path, clear ? QStringLiteral("blank")
                                                    : QStringLiteral("without a transparent background")));
    return 1;
  }
  return 0;
}

int CheckSvg(const QString& path) {
  QSvgRenderer renderer(path);
  if (!renderer.isValid()) {
    Fail(QStringLiteral("%1 is not an SVG image that QtSvg can draw").arg(path));
    return 1;
  }
  const QRectF box = renderer.viewBoxF();
  if (box.isEmpty() || box.width() != box.height()) {
    Fail(QStringLiteral("%1 is not square (%2x%3)").arg(path).arg(box.width()).arg(box.height()));
    return 1;
  }
  if (g_svgWarnings > 0) {
    Fail(QStringLiteral("QtSvg cannot draw all of %1").arg(path));
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  // A build machine or a test run may have no display; nothing here is shown.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  g_defaultHandler = qInstallMessageHandler(CountSvgWarnings);

  QStringList args = QGuiApplication::arguments();
  args.removeFirst();
  if (args.size() == 3 && args[0] == QLatin1String("--check-png")) {
    const std::optional<int> size = ParseSize(args[1]);
    if (!size) {
      Fail(QStringLiteral("%1 is not an icon size").arg(args[1]));
      return 2;
    }
    return CheckPng(*size, args[2]);
  }
  if (args.size() == 2 && args[0] == QLatin1String("--check-svg")) return CheckSvg(args[1]);
  if (args.size() >= 3 && !args[0].startsWith(QLatin1String("--"))) {
    const QString svg = args.takeFirst();
    return Render(svg, args);
  }
  Fail(QStringLiteral("usage: render_icon ICON.svg SIZE OUT.png [SIZE OUT.png ...]\n"
                      "       render_icon --check-png SIZE FILE.png\n"
                      "       render_icon --check-svg FILE.svg"));
  return 2;
}

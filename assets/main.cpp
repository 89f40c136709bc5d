// Draws every picture of the program into the folder named by its first
// argument, with one resource list per group of pictures; the other arguments
// are the lists the build compiles.

#include <QBuffer>
#include <QFontInfo>
#include <QGuiApplication>
#include <QTextStream>

#include "artwork.h"
#include "demos/colour_vision/plates.h"
#include "platform/fonts.h"

namespace tess::artwork {

Sink::Sink(const QDir& out) : out_(out) {}

bool Sink::write(const QString& name, const QByteArray& bytes) {
  const QString path = out_.filePath(name);
  QFile file(path);
  // An unchanged file keeps its date, so the build embeds again only the
  // groups whose pictures changed.
  if (file.open(QIODevice::ReadOnly) && file.size() == bytes.size() && file.readAll() == bytes)
    return true;
  file.close();
  // The folders of the name, under the output folder even when it is relative.
  out_.mkpath(QFileInfo(name).path());
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
    QTextStream(stderr) << "cannot write " << path << '\n';
    ok_ = false;
    return false;
  }
  return true;
}

bool Sink::save(const QString& name, const QImage& image) {
  // Full-form backgrounds are photographs-like and opaque: JPEG decodes them
  // several times faster than PNG when a form loads. Everything else is PNG.
  const bool jpeg = name.endsWith(QStringLiteral(".jpg"));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (image.isNull() || !image.save(&buffer, jpeg ? "JPEG" : "PNG", jpeg ? 92 : -1)) {
    QTextStream(stderr) << "cannot draw " << name << '\n';
    ok_ = false;
    return false;
  }
  return write(name, bytes);
}

void Sink::add(const QString& name, const QImage& image) {
  if (save(name, image)) names_ << name;
}

void Sink::keep(const QString& name, const QImage& image) { save(name, image); }

void Sink::draw(const QString& list, void (*drawing)(Sink&)) {
  names_.clear();
  drawing(*this);
  lists_ << list;
  QByteArray qrc;
  QTextStream s(&qrc);
  s << "<RCC>\n  <qresource prefix=\"/art\">\n";
  for (const QString& name : names_) s << "    <file>" << name << "</file>\n";
  s << "  </qresource>\n</RCC>\n";
  s.flush();
  write(list + QStringLiteral(".qrc"), qrc);
}

QImage canvas(int width, int height, const QColor& fill) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(fill);
  return image;
}

void drawTitleBlock(QPainter& p, const TitleBlock& block) {
  if (!block.plate.isEmpty()) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawRoundedRect(block.plate, 9, 9);
  }
  const auto draw = [&p](const TitleLine& line, const QString& text, const QColor& colour,
                         const QColor& shadow) {
    QFont font(QStringLiteral("微软雅黑"));
    font.setPointSizeF(line.points);
    font.setBold(true);
    p.setFont(font);
    p.setPen(shadow);
    p.drawText(line.box.translated(line.offset, line.offset), line.flags, text);
    p.setPen(colour);
    p.drawText(line.box, line.flags, text);
  };
  if (!block.name.box.isEmpty())
    draw(block.name, QStringLiteral("Tessaline"), QColor(214, 24, 24), QColor(120, 0, 0, 90));
  if (!block.heading.isEmpty())
    draw(block.headingLine, block.heading, block.headingColour, block.headingShadow);
}

namespace {

// Every family the pictures are lettered with, the face that draws it (a
// design name's first substitute) and the Debian package of that face.
struct Face {
  QString family;
  QString face;
  const char* package;
};

// One line for each family that Qt's matching draws in another face than
// its own: without the face, the pictures would come out lettered in
// whatever else is installed, and differ from machine to machine.
QStringList missingFaces() {
  const QString dejavu = QStringLiteral("DejaVu Sans");
  const QString ukai = QStringLiteral("AR PL UKai CN");
  const QString plates = QString::fromLatin1(colour_vision::kLetteringFamily);
  const Face faces[] = {
      {QStringLiteral("微软雅黑"), QStringLiteral("WenQuanYi Micro Hei"), "fonts-wqy-microhei"},
      {QStringLiteral("黑体"), QStringLiteral("WenQuanYi Zen Hei Mono"), "fonts-wqy-zenhei"},
      {QStringLiteral("宋体"), QStringLiteral("AR PL UMing CN"), "fonts-arphic-uming"},
      {ukai, ukai, "fonts-arphic-ukai"},
      {dejavu, dejavu, "fonts-dejavu-core"},
      {plates, plates, "fonts-dejavu-extra"},
  };
  QStringList lines;
  for (const Face& f : faces) {
    const QString drawnIn = QFontInfo(QFont(f.family)).family();
    if (drawnIn.compare(f.face, Qt::CaseInsensitive) == 0) continue;
    const QString lettered =
        f.family == f.face ? QString() : QStringLiteral(", which letters %1,").arg(f.family);
    lines << QStringLiteral(
                 "the face \"%1\"%2 is not installed (Qt would draw \"%3\" in its "
                 "place): install the Debian package %4")
                 .arg(f.face, lettered, drawnIn, QLatin1String(f.package));
  }
  return lines;
}

}  // namespace
}  // namespace tess::artwork

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc < 3) {
    QTextStream(stderr) << "usage: tess_artwork OUTPUT_FOLDER LIST...\n";
    return 2;
  }
  tess::platform::installFontSubstitutions();
  // Nothing is drawn in a stand-in face.
  const QStringList missing = tess::artwork::missingFaces();
  if (!missing.isEmpty()) {
    QTextStream err(stderr);
    for (const QString& line : missing) err << line << '\n';
    return 1;
  }
  QDir out(QString::fromLocal8Bit(argv[1]));
  out.mkpath(QStringLiteral("."));
  using namespace tess::artwork;
  Sink sink(out);
  sink.draw(QStringLiteral("shell"), drawShellArt);
  sink.draw(QStringLiteral("selfcross"), drawSelfCrossArt);
  sink.draw(QStringLiteral("cross"), drawCrossArt);
  sink.draw(QStringLiteral("testcross"), drawTestCrossArt);
  sink.draw(QStringLiteral("phage"), drawPhageArt);
  sink.draw(QStringLiteral("protein"), drawProteinArt);
  sink.draw(QStringLiteral("segregation"), drawSegregationArt);
  sink.draw(QStringLiteral("colour_vision"), drawColourVisionArt);
  sink.draw(QStringLiteral("question_bank"), drawQuestionBankArt);
  drawBankQuestionArt(sink);
  // The build compiles the lists it names; one it does not name would
  // leave its pictures out without a word.
  QStringList named;
  for (int i = 2; i < argc; ++i) named << QString::fromLocal8Bit(argv[i]);
  if (named != sink.lists()) {
    QTextStream(stderr) << "the build names the lists " << named.join(u' ')
                        << " but the pictures are drawn into " << sink.lists().join(u' ') << '\n';
    return 1;
  }
  return sink.ok() ? 0 : 1;
}

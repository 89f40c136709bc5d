#include "office/render.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <cmath>

namespace tess::office {

namespace {

constexpr int kMargin = 4;
constexpr int kMaxHeight = 32000;

Qt::Alignment qtAlignment(Alignment a) {
  switch (a) {
    case Alignment::Center: return Qt::AlignHCenter;
    case Alignment::Right: return Qt::AlignRight;
    case Alignment::Justify: return Qt::AlignJustify;
    case Alignment::Left: break;
  }
  return Qt::AlignLeft;
}

QTextCharFormat charFormat(const CharFormat& f) {
  QTextCharFormat out;
  out.setFontFamilies({f.fontName});
  out.setFontPointSize(f.size);
  out.setFontWeight(f.bold ? QFont::Bold : QFont::Normal);
  out.setFontItalic(f.italic);
  out.setFontUnderline(f.underline);
  if (f.vertical == VerticalAlign::Superscript)
    out.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
  if (f.vertical == VerticalAlign::Subscript)
    out.setVerticalAlignment(QTextCharFormat::AlignSubScript);
  return out;
}

}  // namespace

QImage renderContent(const DocumentModel& content) {
  QImage device(1, 1, QImage::Format_RGB32);
  QTextDocument text;
  text.documentLayout()->setPaintDevice(&device);
  text.setDocumentMargin(kMargin);
  text.setTextWidth(kRenderWidthPixels);
  QTextCursor cursor(&text);
  const auto& els = content.elements();
  int pictureNo = 0;
  bool firstBlock = true;
  for (const ParagraphSpan& p : content.paragraphs()) {
    QTextBlockFormat block;
    block.setAlignment(qtAlignment(p.closed ? els[p.end].alignment : Alignment::Left));
    if (firstBlock)
      cursor.setBlockFormat(block);
    else
      cursor.insertBlock(block);
    firstBlock = false;
    QString pending;
    std::int32_t pendingFormat = -1;
    qsizetype runStart = p.begin;
    for (qsizetype i = p.begin; i < p.end; ++i) {
      const Element& e = els[i];
      if (e.kind == Element::Kind::Picture || (pendingFormat >= 0 && e.format != pendingFormat)) {
        if (!pending.isEmpty())
          cursor.insertText(pending, charFormat(content.format(els[runStart])));
        pending.clear();
        pendingFormat = -1;
      }
      if (e.kind == Element::Kind::Picture) {
        const Picture& pic = content.picture(e);
        if (pic.bytes().isEmpty()) continue;  // its part was damaged: left out
        const QString name = QStringLiteral("picture:%1").arg(++pictureNo);
        text.addResource(QTextDocument::ImageResource, QUrl(name), QImage::fromData(pic.bytes()));
        // A picture wider than the column shrinks to it, as on the page.
        const double width = std::max(1.0, pic.widthEmu / double(kEmuPerPixel));
        const double scale = std::min(1.0, (kRenderWidthPixels - 2 * kMargin) / width);
        QTextImageFormat image;
        image.setName(name);
        image.setWidth(width * scale);
        image.setHeight(std::max(1.0, pic.heightEmu / double(kEmuPerPixel) * scale));
        cursor.insertImage(image);
        continue;
      }
      if (pendingFormat < 0) {
        pendingFormat = e.format;
        runStart = i;
      }
      pending.append(e.ch == u'\v' ? QChar(QChar::LineSeparator) : QChar(e.ch));
    }
    if (!pending.isEmpty()) cursor.insertText(pending, charFormat(content.format(els[runStart])));
  }
  const int height = std::clamp(static_cast<int>(std::ceil(text.size().height())), 1, kMaxHeight);
  QImage image(kRenderWidthPixels, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  text.drawContents(&painter);
  painter.end();
  return image;
}

}  // namespace tess::office

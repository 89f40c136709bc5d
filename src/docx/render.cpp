#include "docx/render.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QDataStream>
#include <QGuiApplication>
#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <QRawFont>
#include <QScreen>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <cmath>

namespace tess::docx {

namespace {

constexpr int kMargin = 4;
// The positions laid out before the height is first measured; each further
// step lays out as many again as all before it, so that a long paragraph is
// laid out a bounded number of times.
constexpr qsizetype kFirstStep = 4096;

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

// The size a picture is drawn at, in whole pixels: its extent at 96 dpi, and
// one wider than the column shrinks to it, as on the page.
QSize drawnSize(const Picture& pic) {
  // Extents too large for a double to hold exactly are clamped below anyway.
  const double width = std::max(1.0, static_cast<double>(pic.widthEmu) / double(kEmuPerPixel));
  const double scale = std::min(1.0, (kRenderWidthPixels - 2 * kMargin) / width);
  const double height =
      std::max(1.0, static_cast<double>(pic.heightEmu) / double(kEmuPerPixel) * scale);
  const auto whole = [](double pixels) {
    return static_cast<int>(std::clamp(std::round(pixels), 1.0, double(kMaxRenderHeight)));
  };
  return {whole(width * scale), whole(height)};
}

// The scans of a JPEG file, counted from its markers without decoding it.
// Segments give their length; the coded data after a scan's header holds a
// 0xFF only before a stuffed zero or a restart marker.
qsizetype jpegScans(const QByteArray& data) {
  const auto byte = [&](qsizetype at) { return static_cast<uchar>(data[at]); };
  qsizetype scans = 0;
  for (qsizetype at = 2; at + 3 < data.size();) {
    const uchar marker = byte(at + 1);
    if (byte(at) != 0xFF || marker == 0xFF) {
      ++at;
    } else if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
      at += 2;
    } else if (marker == 0xD9) {
      break;
    } else {
      scans += marker == 0xDA;
      at += 2 + ((byte(at + 2) << 8) | byte(at + 3));
    }
  }
  return scans;
}

// The distance of single-spaced lines of `format`'s text, as the word
// processor sets them, in pixels at 96 dpi, from the font the text is
// drawn in after substitution: its Windows ascent and descent with its
// external leading, or 1.3 times them for an East Asian font (one made for
// a Chinese, Japanese or Korean code page). Zero for a font without those
// tables, whose lines keep the layout's own distance.
double singleLineHeight(const CharFormat& format) {
  QFont font(format.fontName);
  font.setPointSizeF(format.size);
  const QRawFont raw = QRawFont::fromFont(font);
  const QByteArray os2 = raw.fontTable("OS/2");
  const QByteArray hhea = raw.fontTable("hhea");
  const double pixels = format.size * 96 / 72;
  if (os2.size() < 82 || hhea.size() < 10 || raw.unitsPerEm() <= 0) return 0;
  // A field of `type` at `at`, big-endian as in every font table. Read through
  // a stream, not a pointer into the table, which GCC's sanitizer builds take
  // for a pointer past an empty array, whatever the size checks above say.
  const auto field = [](const QByteArray& table, int at, auto type) {
    QDataStream in(table);
    in.skipRawData(at);
    in >> type;
    return type;
  };
  const double box = field(os2, 74, quint16()) + field(os2, 76, quint16());
  const bool eastAsian = field(os2, 78, quint32()) & 0x003E0000;
  const double hheaBox = field(hhea, 4, qint16()) - field(hhea, 6, qint16());
  const double leading =
      eastAsian ? 0.3 * box : std::max(0.0, field(hhea, 8, qint16()) - (box - hheaBox));
  return (box + leading) / raw.unitsPerEm() * pixels;
}

// The pictures of one rendering. References to the same image data (a
// picture drawn several times, or at several sizes) share one decode, made
// at the largest size it is drawn; smaller references are scaled from it.
class Pictures {
 public:
  explicit Pictures(QTextDocument& text) : text_(text) {}

  void drawnAt(const Picture& pic, QSize size) {
    QSize& largest = largest_[pic.bytes().constData()];
    if (!largest.isValid() ||
        qint64(size.width()) * size.height() > qint64(largest.width()) * largest.height())
      largest = size;
  }

  // The resource name of the picture at `size`, empty when it is left out.
  QString resource(const Picture& pic, QSize size) {
    const Key key{pic.bytes().constData(), size};
    if (const auto it = names_.constFind(key); it != names_.constEnd()) return *it;
    QImage image = decoded(pic);
    if (!image.isNull() && image.size() != size)
      image = take(pixelsOf(size))
                  ? image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                  : QImage();
    QString name;
    if (!image.isNull()) {
      name = QStringLiteral("picture:%1").arg(names_.size() + 1);
      text_.addResource(QTextDocument::ImageResource, QUrl(name), image);
    }
    names_.insert(key, name);
    return name;
  }

 private:
  struct Key {
    const char* data;
    QSize size;
    bool operator==(const Key&) const = default;
    friend size_t qHash(const Key& k, size_t seed = 0) noexcept {
      return qHashMulti(seed, k.data, k.size.width(), k.size.height());
    }
  };

  // The picture at the largest size it is drawn, decoded once; null when it
  // cannot be read or is past the caps on pixels.
  QImage decoded(const Picture& pic) {
    const char* key = pic.bytes().constData();
    if (const auto it = decoded_.constFind(key); it != decoded_.constEnd()) return *it;
    const QImage image = decode(pic.bytes(), largest_.value(key));
    decoded_.insert(key, image);
    return image;
  }

  static qint64 pixelsOf(QSize size) { return qint64(size.width()) * size.height(); }

  // Counts `pixels` against the budget; false, and nothing counted, past it.
  bool take(qint64 pixels) {
    if (pixels > budget_) return false;
    budget_ -= pixels;
    return true;
  }

  QImage decode(const QByteArray& data, QSize size) {
    if (size.isEmpty()) return {};
    QBuffer buffer;
    buffer.setData(data);
    if (!buffer.open(QIODevice::ReadOnly)) return {};
    QImageReader reader(&buffer);
    const QSize stored = reader.size();
    if (stored.isEmpty()) return {};
    if (reader.format() == "jpeg" && jpegScans(data) > kMaxPictureScans) return {};
    if (!take(std::max(pixelsOf(stored), pixelsOf(size)))) return {};
    // A picture of a few colours (one bit or a palette a pixel) keeps its
    // format when scaled, and so its thin strokes black or white: it is read
    // whole, at a byte a pixel at most, and scaled in 32 bits. Any other is
    // read at the size it is drawn.
    const bool fewColours = QImage::toPixelFormat(reader.imageFormat()).bitsPerPixel() < 24;
    if (!fewColours) {
      reader.setScaledSize(size);
      // Asks every decoder for smooth scaling.
      reader.setQuality(100);
    }
    QImage image = reader.read();
    if (image.isNull()) return {};
    if (image.depth() < 24)
      image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                            : QImage::Format_RGB32);
    if (image.size() != size)
      image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
  }

  QTextDocument& text_;
  QHash<const char*, QSize> largest_;
  QHash<const char*, QImage> decoded_;
  QHash<Key, QString> names_;
  qint64 budget_ = kMaxPicturePixels;
};

// Lays the story into a text document a step at a time.
class Layout {
 public:
  explicit Layout(const DocumentModel& content)
      : content_(content), els_(content.elements()), pictures_(text_) {
    text_.setUndoRedoEnabled(false);
    text_.documentLayout()->setPaintDevice(&device_);
    text_.setDocumentMargin(kMargin);
    text_.setTextWidth(kRenderWidthPixels);
    for (const Element& e : els_) {
      if (e.kind == Element::Kind::Picture) {
        const Picture& pic = content.picture(e);
        pictures_.drawnAt(pic, drawnSize(pic));
      }
    }
  }

  // Lays out the positions up to `stop` (or the story's end) and returns the
  // height laid out so far.
  double layOutTo(qsizetype stop) {
    stop = std::min(stop, content_.size());
    cursor_.beginEditBlock();
    while (at_ < stop) {
      const Element& e = els_[at_];
      if (!inParagraph_) startParagraph();
      if (e.kind == Element::Kind::ParagraphEnd) {
        inParagraph_ = false;
        ++at_;
      } else if (at_ >= paragraphStop_) {
        at_ = std::min(stop, paragraphEnd_);
      } else if (e.kind == Element::Kind::Picture) {
        insertPicture(content_.picture(e));
        ++at_;
      } else {
        QString run;
        qsizetype end = at_;
        for (const qsizetype last = std::min(stop, paragraphStop_);
             end < last && els_[end].kind == Element::Kind::Char && els_[end].format == e.format;
             ++end)
          run.append(els_[end].ch == u'\v' ? QChar(QChar::LineSeparator) : QChar(els_[end].ch));
        cursor_.insertText(run, charFormat(content_.format(e)));
        at_ = end;
      }
    }
    cursor_.endEditBlock();
    return text_.documentLayout()->documentSize().height();
  }

  qsizetype laidOut() const { return at_; }
  bool finished() const { return at_ >= content_.size(); }
  QTextDocument& text() { return text_; }

 private:
  // The paragraph's alignment stands on its end; a piece may end inside one.
  // Its lines are at least as far apart as its largest font sets them.
  void startParagraph() {
    paragraphEnd_ = at_;
    while (paragraphEnd_ < content_.size() &&
           els_[paragraphEnd_].kind != Element::Kind::ParagraphEnd)
      ++paragraphEnd_;
    paragraphStop_ = std::min(paragraphEnd_, at_ + kMaxParagraphPositions);
    const bool closed = paragraphEnd_ < content_.size();
    double lineHeight = closed ? singleLineHeightOf(els_[paragraphEnd_]) : 0;
    for (qsizetype i = at_; i < paragraphStop_; ++i)
      lineHeight = std::max(lineHeight, singleLineHeightOf(els_[i]));
    QTextBlockFormat block;
    block.setAlignment(qtAlignment(closed ? els_[paragraphEnd_].alignment : Alignment::Left));
    block.setLineHeight(lineHeight * screenDpi_ / device_.logicalDpiY(),
                        QTextBlockFormat::MinimumHeight);
    if (firstBlock_)
      cursor_.setBlockFormat(block);
    else
      cursor_.insertBlock(block);
    firstBlock_ = false;
    inParagraph_ = true;
  }

  double singleLineHeightOf(const Element& e) {
    auto it = lineHeights_.constFind(e.format);
    if (it == lineHeights_.constEnd())
      it = lineHeights_.insert(e.format, singleLineHeight(content_.format(e)));
    return *it;
  }

  void insertPicture(const Picture& pic) {
    const QSize size = drawnSize(pic);
    // Pictures do not overlap: once their area would fill the tallest
    // picture made, the next one stands below it and is left out undecoded.
    drawnArea_ += qint64(size.width()) * size.height();
    if (drawnArea_ > qint64(kRenderWidthPixels) * kMaxRenderHeight) return;
    const QString name = pictures_.resource(pic, size);
    if (name.isEmpty()) return;
    QTextImageFormat image;
    image.setName(name);
    image.setWidth(size.width());
    image.setHeight(size.height());
    cursor_.insertImage(image);
  }

  const DocumentModel& content_;
  const std::vector<Element>& els_;
  QImage device_{1, 1, QImage::Format_RGB32};
  QTextDocument text_;
  QTextCursor cursor_{&text_};
  Pictures pictures_;
  // The layout takes a line height in pixels at the screen's resolution.
  const double screenDpi_ = QGuiApplication::primaryScreen()
                                ? qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY())
                                : 96;
  QHash<std::int32_t, double> lineHeights_;  // by format
  qint64 drawnArea_ = 0;                     // of the pictures placed so far
  qsizetype at_ = 0;
  qsizetype paragraphEnd_ = 0;   // of the paragraph being laid out
  qsizetype paragraphStop_ = 0;  // where its positions laid out end
  bool inParagraph_ = false;
  bool firstBlock_ = true;
};

}  // namespace

QImage renderContent(const DocumentModel& content) {
  Layout layout(content);
  // What stands below the tallest picture is not laid out: each step lays
  // out as much again until the height or the positions are reached.
  double height = layout.layOutTo(0);
  for (qsizetype step = kFirstStep;
       !layout.finished() && height <= kMaxRenderHeight && layout.laidOut() < kMaxRenderPositions;
       step *= 2)
    height = layout.layOutTo(std::min(layout.laidOut() + step, kMaxRenderPositions));
  const int pixels = std::clamp(static_cast<int>(std::ceil(height)), 1, kMaxRenderHeight);
  QImage image(kRenderWidthPixels, pixels, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  // Pictures come at the size they are drawn; should one still be scaled,
  // it is scaled smoothly.
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  layout.text().drawContents(&painter, QRectF(image.rect()));
  painter.end();
  return image;
}

}  // namespace tess::docx

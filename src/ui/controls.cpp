/*
 * Supplies the forms' controls: placement in twips, design fonts, labels that keep their raw
 * captions, message areas, stretched pictures and an owner-drawn button, plus factories that set
 * each up. MessageLines splits a caption at its line breaks and wraps each paragraph through
 * wrapParagraph. MessageArea uses those lines both to measure (layoutHeight, heightForWidth) and
 * to paint, so measured and painted heights agree. FittedMessageArea picks compact blank lines and
 * then a smaller font before every paint, and then paints as its base class does.
 */
#include "ui/controls.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include "ui/colours.h"
#include "ui/twips.h"

namespace tess::ui {
namespace {
const QString kCredits = QStringLiteral("Tessaline 开发组 制作　　指导：高中生物教研组");

// CR LF is replaced before a lone CR, so "a\r\nb" yields one line break, not two.
QString shownText(QString caption) {
  caption.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  caption.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return caption;
}
}  // namespace

void place(QWidget* widget, const char* name, int x, int y, int width, int height) {
  // The name gives the object name; the twips rectangle is converted to pixels for the geometry.
  widget->setObjectName(QString::fromLatin1(name));
  widget->setGeometry(twipsRect(x, y, width, height));
}

QFont designFont(const QString& family, qreal pointSize, bool bold) {
  QFont font(family);
  font.setPointSizeF(pointSize);
  font.setBold(bold);
  // The Chinese faces carry no hinting of their own; auto-hinting every glyph
  // would slow the first paint and changes little in antialiased text.
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

void setBackColor(QWidget* control, const QColor& colour) {
  QPalette p = control->palette();
  // Option buttons and check boxes fill from Button, not from Window, which
  // they inherit from their frame.
  p.setColor(control->backgroundRole(), colour);
  control->setPalette(p);
  // Without auto-fill the palette colour set above would not be painted behind the control.
  control->setAutoFillBackground(true);
}

Label::Label(QWidget* parent, const QString& caption) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setWordWrap(true);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setCaption(caption);
}

void Label::setCaption(const QString& caption) {
  caption_ = caption;
  // caption_ keeps the text as given, line endings included; only the shown text has them
  // normalised.
  setText(shownText(caption));
}

void Label::setTransparent() {
  setAttribute(Qt::WA_TranslucentBackground);
  setAutoFillBackground(false);
}

void Label::setTextColor(const QColor& color) {
  QPalette p = palette();
  p.setColor(QPalette::WindowText, color);
  setPalette(p);
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  // A release outside the label, after dragging away, gives no click.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    Q_EMIT clicked();
  }
}

namespace {

// Both the ASCII space and the ideographic space U+3000 count as blanks.
bool isBlank(QChar c) { return c == QLatin1Char(' ') || c == QChar(0x3000); }
// Marks that close what stands before them: no line begins with one.
bool closesBefore(QChar c) { return QStringView(u"、，。：；！？）】").contains(c); }
// Marks after which a new entry or clause may begin on the next line.
bool endsEntry(QChar c) { return QStringView(u"、，。：；！？").contains(c); }

QString withoutTrailingBlanks(QStringView text) {
  qsizetype end = text.size();
  while (end > 0 && isBlank(text[end - 1])) --end;
  return text.left(end).toString();
}

void wrapParagraph(QStringView text, const QFontMetricsF& metrics, int width, QStringList& lines) {
  const auto fits = [&](qsizetype from, qsizetype to) {
    // Measures the span without its trailing blanks, so a blank that ends a line never pushes it
    // past the width.
    return metrics.horizontalAdvance(withoutTrailingBlanks(text.mid(from, to - from))) <= width;
  };
  // A break may fall before position i only when that character is neither a blank nor a closing
  // mark and the one before it is a blank or an entry-ending mark. In "AaBb、aaBb" the only break
  // is before the second "a".
  const auto mayBreakBefore = [&](qsizetype i) {
    return !isBlank(text[i]) && !closesBefore(text[i]) &&
           (isBlank(text[i - 1]) || endsEntry(text[i - 1]));
  };
  // An empty paragraph still yields one empty line, so the caption's blank lines are kept.
  if (text.isEmpty()) lines << QString();
  qsizetype start = 0;
  while (start < text.size()) {
    qsizetype end = -1;
    // Scans the allowed break points from the left and keeps the farthest that fits; the
    // paragraph's end is always a candidate. The scan stops at the first one that is too wide.
    for (qsizetype i = start + 1; i <= text.size(); ++i) {
      if (i < text.size() && !mayBreakBefore(i)) continue;
      // A line of blanks alone is no line.
      if (withoutTrailingBlanks(text.mid(start, i - start)).isEmpty()) continue;
      if (!fits(start, i)) break;
      end = i;
    }
    // When no break point fits, the line takes at least one character, so the loop always
    // advances. It grows while the next character still fits, then takes any closing marks after
    // it even past the width.
    if (end < 0) {
      // One word wider than the area: as much of it as fits.
      end = start + 1;
      while (end < text.size() && fits(start, end + 1)) ++end;
      while (end < text.size() && closesBefore(text[end])) ++end;
    }
    const QStringView line = text.mid(start, end - start);
    // Trailing blanks are dropped only at a wrap, and the blanks after it are skipped so the next
    // line starts on text.
    lines << (end < text.size() ? withoutTrailingBlanks(line) : line.toString());
    start = end;
    while (start < text.size() && isBlank(text[start])) ++start;
  }
}

}  // namespace

QStringList MessageLines(const QString& caption, const QFont& font, int width) {
  const QFontMetricsF metrics(font);
  QStringList lines;
  // Each line break starts a new paragraph, wrapped on its own.
  for (const QString& paragraph : shownText(caption).split(QLatin1Char('\n'))) {
    wrapParagraph(paragraph, metrics, width, lines);
  }
  return lines;
}

MessageArea::MessageArea(QWidget* parent) : Label(parent, kDesignCaption) {}

QStringList MessageArea::shownLines() const { return MessageLines(caption(), font(), width()); }

// Rounds the fractional layout height up so the last line is not clipped.
int MessageArea::heightForWidth(int width) const {
  return qCeil(layoutHeight(font(), width, compactBlankLines_));
}

qreal MessageArea::layoutHeight(const QFont& font, int width, bool compactBlankLines) const {
  const qreal line = QFontMetricsF(font).lineSpacing();
  qreal height = 0;
  for (const QString& shown : MessageLines(caption(), font, width)) {
    // Matches paintEvent line for line, so the reported height equals the painted height.
    height += shown.isEmpty() && compactBlankLines ? line / 2 : line;
  }
  return height;
}

void MessageArea::setCompactBlankLines(bool compact) {
  // Repaints only on a real change.
  if (compact == compactBlankLines_) return;
  compactBlankLines_ = compact;
  update();
}

void MessageArea::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setFont(font());
  p.setPen(palette().color(foregroundRole()));
  const QFontMetricsF metrics(font());
  qreal y = 0;
  // Draws the wrapped lines itself instead of QLabel's layout, each at its ascent below the
  // running y.
  for (const QString& line : shownLines()) {
    if (line.isEmpty()) {
      y += compactBlankLines_ ? metrics.lineSpacing() / 2 : metrics.lineSpacing();
      continue;
    }
    p.drawText(QPointF(0, y + metrics.ascent()), line);
    y += metrics.lineSpacing();
  }
}

void FittedMessageArea::paintEvent(QPaintEvent* event) {
  // Starts from the parent's font on every paint, so a shorter caption gets the full size back
  // rather than staying shrunk.
  QFont candidate = parentWidget()->font();
  bool compact = false;
  const auto fits = [&] { return layoutHeight(candidate, width(), compact) <= height(); };
  // Halves blank lines first; the font then shrinks in 0.5-point steps only if that is not enough.
  // From 9 points that is at most 8.5, 8 and 7.5, and painting goes ahead even if the text still
  // overflows.
  if (!fits()) compact = true;
  while (!fits() && candidate.pointSizeF() - 0.5 >= kSmallestPoints) {
    candidate.setPointSizeF(candidate.pointSizeF() - 0.5);
  }
  setCompactBlankLines(compact);
  // Setting the font only when it differs keeps the repaint that a font change brings from
  // changing it again.
  if (candidate != font()) setFont(candidate);
  MessageArea::paintEvent(event);
}

// Scaled contents stretch the pixmap over the whole control, whatever its size.
Picture::Picture(QWidget* parent) : QLabel(parent) { setScaledContents(true); }

void Picture::setPicture(const QPixmap& pixmap) {
  picture_ = pixmap;
  setPixmap(pixmap);
}

void Picture::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    Q_EMIT clicked();
  }
}

JCButton::JCButton(QWidget* parent, const QString& caption) : QAbstractButton(parent) {
  setText(caption);
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::PointingHandCursor);
  // An "&" in the caption marks the access key, as in every caption.
  const QKeySequence mnemonic = QKeySequence::mnemonic(caption);
  if (!mnemonic.isEmpty()) setShortcut(mnemonic);
}

void JCButton::setBackColor(const QColor& color) {
  back_ = color;
  update();
}

void JCButton::setForeColor(const QColor& color) {
  fore_ = color;
  update();
}

void JCButton::setPictureNormal(const QPixmap& picture) {
  picture_ = picture;
  update();
}

QSize JCButton::sizeHint() const { return QSize(100, 33); }

void JCButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  QColor fill = back_;
  if (isDown()) {
    // Pressed darkens the fill and hover lightens it; the gradient and outline are then derived
    // from that fill.
    fill = back_.darker(125);
  } else if (hover_) {
    fill = back_.lighter(112);
  }
  // The half-pixel inset puts the one-pixel outline on pixel centres, so it is drawn sharp.
  const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  QLinearGradient shade(box.topLeft(), box.bottomLeft());
  shade.setColorAt(0, fill.lighter(118));
  shade.setColorAt(1, fill.darker(108));
  QPainterPath outline;
  outline.addRoundedRect(box, 4, 4);
  p.fillPath(outline, shade);
  p.setPen(QPen(fill.darker(150), 1));
  p.drawPath(outline);
  if (hasFocus()) {
    p.setPen(QPen(fore_, 1, Qt::DotLine));
    p.drawRoundedRect(box.adjusted(3, 3, -3, -3), 3, 3);
  }

  // Picture and caption side by side, centred together; pushed in while down.
  QString caption = text();
  caption.remove(QLatin1Char('&'));
  p.setFont(font());
  const int textWidth = p.fontMetrics().horizontalAdvance(caption);
  const int gap = picture_.isNull() ? 0 : 6;
  const int pictureWidth = picture_.isNull() ? 0 : picture_.width();
  const int total = pictureWidth + gap + textWidth;
  const int shift = isDown() ? 1 : 0;
  // Picture, gap and text are centred as one block. Width 100 with a 16-pixel picture and 40-pixel
  // text gives total 62, so x is 19, or 20 while pressed.
  int x = (width() - total) / 2 + shift;
  if (!picture_.isNull()) {
    p.drawPixmap(x, (height() - picture_.height()) / 2 + shift, picture_);
    x += pictureWidth + gap;
  }
  p.setPen(fore_);
  // Two spare pixels keep the last glyph from being clipped by the measured width.
  p.drawText(QRect(x, shift, textWidth + 2, height()), Qt::AlignVCenter | Qt::AlignLeft, caption);
}

bool JCButton::event(QEvent* event) {
  // The access key clicks at once, not after a pushed-in animation.
  if (event->type() == QEvent::Shortcut && isEnabled()) {
    // Consuming the event makes the access key click at once and keeps the base class from
    // handling it too.
    setFocus(Qt::ShortcutFocusReason);
    click();
    return true;
  }
  return QAbstractButton::event(event);
}

void JCButton::keyPressEvent(QKeyEvent* event) {
  // Auto-repeat is ignored, so holding Enter clicks once.
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
    click();
    return;
  }
  QAbstractButton::keyPressEvent(event);
}

void JCButton::enterEvent(QEnterEvent* event) {
  hover_ = true;
  update();
  QAbstractButton::enterEvent(event);
}

void JCButton::leaveEvent(QEvent* event) {
  hover_ = false;
  update();
  QAbstractButton::leaveEvent(event);
}

Label* addLabel(QWidget* form, const char* name, const QString& caption, int x, int y, int width,
                int height) {
  auto* label = new Label(form, caption);
  place(label, name, x, y, width, height);
  // The background picture shows through every label made here.
  label->setTransparent();
  return label;
}

JCButton* addButton(QWidget* form, const char* name, const QString& caption, int x, int y,
                    int width, int height, const QColor& back, const QColor& fore) {
  auto* button = new JCButton(form, caption);
  place(button, name, x, y, width, height);
  button->setFont(designFont(QStringLiteral("Tahoma"), 8.4));
  button->setBackColor(back);
  button->setForeColor(fore);
  return button;
}

MessageArea* addMessageArea(QWidget* form, const char* name, int x, int y, int width, int height,
                            MessageFit fit) {
  MessageArea* area =
      fit == MessageFit::ShrinkToFit ? new FittedMessageArea(form) : new MessageArea(form);
  place(area, name, x, y, width, height);
  area->setTransparent();
  area->setTextColor(kDarkGreen);
  return area;
}

Label* addCreditsLabel(QWidget* form, const char* name, int x, int y, int width, int height) {
  auto* label = addLabel(form, name, kCredits, x, y, width, height);
  // The credits stay on one line instead of wrapping like other labels.
  label->setWordWrap(false);
  label->setTextColor(Qt::white);
  return label;
}

Picture* addBackground(QWidget* form, const char* name, const QString& resource, int width,
                       int height) {
  auto* picture = new Picture(form);
  place(picture, name, 0, 0, width, height);
  picture->setPicture(QPixmap(resource));
  // Lowering puts the background beneath every sibling, including those created before it.
  picture->lower();
  return picture;
}

}  // namespace tess::ui

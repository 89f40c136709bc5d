#pragma once
// The standard controls of the forms, as their designs describe them.

#include <QAbstractButton>
#include <QColor>
#include <QLabel>
#include <QPixmap>
#include <QString>

namespace tess::ui {

// Places `widget` on `parent` at a rectangle given in twips and names it.
void place(QWidget* widget, const char* name, int x, int y, int width, int height);

// A font by its design name and point size (GB2312 names are substituted).
QFont designFont(const QString& family, qreal pointSize, bool bold = false);

// Paints a frame, a picture box, an option button or a check box on its
// design BackColor over its whole rectangle, behind the indicator and the
// caption too. Each kind of widget fills its rectangle from a palette role of
// its own (a button from Button, a frame from Window); the colour goes to that
// role.
void setBackColor(QWidget* control, const QColor& colour);

// A label whose caption is kept exactly as the program set it (CR LF line
// breaks and all) while it shows each line break as a new line.
class Label : public QLabel {
  Q_OBJECT
 public:
  explicit Label(QWidget* parent, const QString& caption = QString());

  const QString& caption() const { return caption_; }
  void setCaption(const QString& caption);
  // No background of its own: the picture under it shows through.
  void setTransparent();
  void setTextColor(const QColor& color);

 Q_SIGNALS:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QString caption_;
};

// The lines a message area shows `caption` in, `width` pixels wide: every
// line break of the caption starts a line, and a longer line wraps only
// between entries, after a blank or after "、", "，", "：", "；", "！" or "。",
// so that no genotype or phenotype name is cut and no line begins with "、" or
// "："; only a word wider than the whole area is broken inside. The blanks at
// a wrap are dropped.
QStringList MessageLines(const QString& caption, const QFont& font, int width);

// A label that receives the whole text of each analysis, status or message,
// laid out by MessageLines.
class MessageArea : public Label {
  Q_OBJECT
 public:
  static inline const QString kDesignCaption = QStringLiteral("   消息及结果栏：");
  explicit MessageArea(QWidget* parent);

  QStringList shownLines() const;
  int heightForWidth(int width) const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  // The height of `caption` at `width` in `font`; an empty line takes half a
  // line when `compactBlankLines`.
  qreal layoutHeight(const QFont& font, int width, bool compactBlankLines) const;
  void setCompactBlankLines(bool compact);

 private:
  bool compactBlankLines_ = false;
};

// A message area that shows a long text (27 genotypes and their ratio) whole:
// first with its empty lines at half height, and only when that is not enough
// in a smaller font, never below kSmallestPoints.
class FittedMessageArea final : public MessageArea {
  Q_OBJECT
 public:
  // 10 pixels at 96 dpi: the smallest Chinese text a student reads easily.
  static constexpr qreal kSmallestPoints = 7.5;
  using MessageArea::MessageArea;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// A picture control: shows its picture stretched over its whole area.
class Picture : public QLabel {
  Q_OBJECT
 public:
  explicit Picture(QWidget* parent);
  void setPicture(const QPixmap& pixmap);
  const QPixmap& picture() const { return picture_; }

 Q_SIGNALS:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QPixmap picture_;
};

// The owner-drawn push button of every form. Click comes on release of the
// left button over it, on Enter, on release of Space and on its access key.
class JCButton : public QAbstractButton {
  Q_OBJECT
 public:
  explicit JCButton(QWidget* parent, const QString& caption);

  void setBackColor(const QColor& color);
  void setForeColor(const QColor& color);
  QColor backColor() const { return back_; }
  QColor foreColor() const { return fore_; }
  void setPictureNormal(const QPixmap& picture);

  QSize sizeHint() const override;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  QColor back_{Qt::lightGray};
  QColor fore_{Qt::black};
  QPixmap picture_;
  bool hover_ = false;
};

// A label with a transparent background, placed at a rectangle in twips.
Label* addLabel(QWidget* form, const char* name, const QString& caption, int x, int y, int width,
                int height);

// A button in the forms' common button font (Tahoma 8.4 pt), placed in twips.
JCButton* addButton(QWidget* form, const char* name, const QString& caption, int x, int y,
                    int width, int height, const QColor& back, const QColor& fore = Qt::black);

enum class MessageFit { DesignFont, ShrinkToFit };

// A message area as every form has it: transparent, dark-green text, in the
// form's default font.
MessageArea* addMessageArea(QWidget* form, const char* name, int x, int y, int width, int height,
                            MessageFit fit = MessageFit::DesignFont);

// The credits line at the bottom of a form.
Label* addCreditsLabel(QWidget* form, const char* name, int x, int y, int width, int height);

// The full-size background picture under every other control.
Picture* addBackground(QWidget* form, const char* name, const QString& resource, int width,
                       int height);

}  // namespace tess::ui

#pragma once
// The artwork program draws every picture of the forms at build time.
// Each group of pictures has one draw function that hands its pictures to the
// sink under their resource names (":/art/<name>"); each group has its own
// resource list, compiled on its own.

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringList>

namespace tess::artwork {

class Sink {
 public:
  explicit Sink(const QDir& out);
  // Runs `drawing` and writes <list>.qrc, which embeds the pictures it added.
  void draw(const QString& list, void (*drawing)(Sink&));
  // Saves `image` as <name>; the name may hold folders ("selfcross/1/3.png").
  void add(const QString& name, const QImage& image);
  // Saves `image` as <name> for another build step; it is not embedded.
  void keep(const QString& name, const QImage& image);
  // The resource lists written so far.
  const QStringList& lists() const { return lists_; }
  bool ok() const { return ok_; }

 private:
  bool save(const QString& name, const QImage& image);
  // Writes `bytes` as <name> unless the file already holds them.
  bool write(const QString& name, const QByteArray& bytes);
  QDir out_;
  QStringList names_;
  QStringList lists_;
  bool ok_ = true;
};

// A blank picture of the given size, filled with `fill`.
QImage canvas(int width, int height, const QColor& fill = Qt::transparent);

// A line of a form's title block in bold 微软雅黑 over its shadow, `offset`
// pixels right and down.
struct TitleLine {
  QRectF box{};
  int flags = Qt::AlignCenter;
  qreal points = 30;
  int offset = 2;
};

// A form's title block: a pale plate behind the program's name, the name in
// its red, and the form's heading. What is left empty is not drawn.
struct TitleBlock {
  QRectF plate{};
  TitleLine name{};
  QString heading{};
  TitleLine headingLine{{}, Qt::AlignRight | Qt::AlignVCenter, 21};
  QColor headingColour = Qt::white;
  QColor headingShadow{0, 50, 20, 150};
};
void drawTitleBlock(QPainter& p, const TitleBlock& block);

// The green water-and-pea-pod design of every form, with a light framed panel.
void drawGreenDesign(QPainter& p, const QSize& size, const QRect& panel);

void drawShellArt(Sink& sink);
void drawSelfCrossArt(Sink& sink);
void drawCrossArt(Sink& sink);
void drawTestCrossArt(Sink& sink);
void drawPhageArt(Sink& sink);
void drawProteinArt(Sink& sink);
// The pictures of the question bank document, kept out of the resources.
void drawBankQuestionArt(Sink& sink);
void drawSegregationArt(Sink& sink);
void drawColourVisionArt(Sink& sink);
void drawQuestionBankArt(Sink& sink);

}  // namespace tess::artwork

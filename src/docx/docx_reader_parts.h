#pragma once
// The parts of a package as the reader reads them: the theme and the styles
// in one reader, the story of the main part in another. readDocx() finds the
// parts in the package and assembles the document from them.

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringView>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "docx/document_model.h"
#include "docx/units.h"

namespace tess::docx {

class XmlReader;

// Word's largest picture: 22 inches a side.
inline constexpr qint64 kMaxExtentEmu = 22 * kEmuPerInch;

struct Relation {
  QString target;  // part name, no leading "/"
  QString type;
  bool external = false;
};
using Relations = QHash<QString, Relation>;  // by id

std::optional<Alignment> alignmentFrom(QByteArrayView v);

// A run-property layer of the style hierarchy; unset fields inherit. Fonts
// are numbers into the styles reader's names, so that a layer copies as
// plain values: every run copies a few.
struct RunProps {
  int ascii = -1, hAnsi = -1, eastAsia = -1;
  std::optional<double> size;
  std::optional<bool> bold, italic, underline;
  std::optional<VerticalAlign> vertical;
  void overlay(const RunProps& o) {
    if (o.ascii >= 0) ascii = o.ascii;
    if (o.hAnsi >= 0) hAnsi = o.hAnsi;
    if (o.eastAsia >= 0) eastAsia = o.eastAsia;
    if (o.size) size = o.size;
    if (o.bold) bold = o.bold;
    if (o.italic) italic = o.italic;
    if (o.underline) underline = o.underline;
    if (o.vertical) vertical = o.vertical;
  }
};

struct ThemeFonts {
  QString minorLatin, minorEastAsia, majorLatin, majorEastAsia;
};

// The fonts of a theme's major and minor font schemes, wherever they sit.
void readThemeFonts(XmlReader& x, ThemeFonts& t);

class StylesReader {
 public:
  explicit StylesReader(ThemeFonts theme) : theme_(std::move(theme)) {}

  // Reads the children of the current w:rPr.
  void readRunProps(XmlReader& x, RunProps& props, QString* charStyle);
  bool read(XmlReader& x);

  // The format of text with these properties: East Asian text takes the
  // East Asian font first.
  CharFormat format(const RunProps& p, QStringView text) const;

  // What a style gives with all it is based on; each style is flattened once,
  // so the chains cost nothing per run.
  const RunProps& styleRun(const QString& id) { return flat(id, 0).run; }

  // What the runs of a paragraph in that style start from, and the
  // paragraph's alignment by its style. Paragraphs mostly share one style,
  // so the last one is kept: looking a style up hashes its name.
  const RunProps& paragraphBase(const QString& pStyle) { return paragraphStyle(pStyle).run; }
  Alignment paragraphAlignment(const QString& pStyle) {
    return paragraphStyle(pStyle).alignment.value_or(Alignment::Left);
  }

 private:
  struct Style {
    bool paragraph = true;
    QString basedOn;
    RunProps run;
    std::optional<Alignment> alignment;
  };
  struct Flat {
    RunProps run;
    std::optional<Alignment> alignment;
  };

  const Flat& paragraphStyle(const QString& pStyle);
  const Flat& flat(const QString& id, int depth);
  // A document names a handful of fonts on every run: the last few are
  // found by their bytes, the rest by name.
  int fontId(QByteArrayView bytes);
  int fontId(const QString& name);
  const QString& themeFont(QByteArrayView slot) const;

  ThemeFonts theme_;
  RunProps defaults_;
  QHash<QString, Style> styles_;
  QHash<QString, Flat> flat_;
  QString defaultParagraphStyle_;
  std::vector<QString> fontNames_;
  QHash<QString, int> fontIds_;
  std::vector<std::pair<QByteArray, int>> recentFonts_;
  Flat base_;  // of basePStyle_, the run properties over the defaults
  QString basePStyle_;
  bool baseValid_ = false;
};

// A picture by its part; with true, sized as the picture itself is.
using PictureSource = std::function<std::shared_ptr<const Picture>(const QString&, bool)>;

// The story of the main part, read from its root on: at most `maxLength`
// positions; `partSize` is the part's size in bytes.
std::optional<DocumentModel> readBody(XmlReader& x, qsizetype partSize, StylesReader& styles,
                                      const Relations& rels, const PictureSource& picture,
                                      qint64 maxLength);

}  // namespace tess::docx

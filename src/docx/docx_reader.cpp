#include <QBuffer>
#include <QHash>
#include <QImageReader>
#include <QUrl>
#include <cmath>
#include <functional>
#include <map>
#include <set>

#include "docx/docx.h"
#include "docx/docx_names.h"
#include "docx/units.h"
#include "docx/xml_reader.h"

namespace tess::office {

namespace {

constexpr int kMaxStyleChain = 16;
// As many bookmarks as Word keeps in a document.
constexpr qsizetype kMaxBookmarks = 16380;
// Word's largest picture: 22 inches a side.
constexpr qint64 kMaxExtentEmu = 22 * kEmuPerInch;
// Word's font names are shorter; a longer one is not a font and would be
// hashed again for every run that inherits it.
constexpr qsizetype kMaxFontName = 64;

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

struct Relation {
  QString target;  // part name, no leading "/"
  QString type;
  bool external = false;
};

struct ThemeFonts {
  QString minorLatin, minorEastAsia, majorLatin, majorEastAsia;
};

QString normalizePart(const QString& base, const QString& target) {
  QString t = QUrl::fromPercentEncoding(target.toUtf8());
  QStringList parts;
  if (!t.startsWith(QLatin1Char('/'))) parts = base.split(QLatin1Char('/'), Qt::SkipEmptyParts);
  for (const QString& seg : t.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
    if (seg == QLatin1String(".")) continue;
    if (seg == QLatin1String("..")) {
      if (parts.isEmpty()) return {};
      parts.removeLast();
      continue;
    }
    parts << seg;
  }
  return parts.join(QLatin1Char('/'));
}

QString folderOf(const QString& part) { return part.section(QLatin1Char('/'), 0, -2); }

QString relsPartFor(const QString& part) {
  const QString folder = folderOf(part);
  const QString file = part.section(QLatin1Char('/'), -1);
  return (folder.isEmpty() ? QString() : folder + QLatin1Char('/')) + QStringLiteral("_rels/") +
         file + QStringLiteral(".rels");
}

std::optional<double> halfPointsToPoints(QByteArrayView v) {
  bool ok = false;
  const double hp = v.toDouble(&ok);
  if (!ok || !std::isfinite(hp) || hp <= 0 || hp > 3276) return std::nullopt;
  return hp / 2;
}

std::optional<Alignment> alignmentFrom(QByteArrayView v) {
  if (same(v, "left") || same(v, "start")) return Alignment::Left;
  if (same(v, "center")) return Alignment::Center;
  if (same(v, "right") || same(v, "end")) return Alignment::Right;
  if (same(v, "both") || same(v, "distribute") || same(v, "justify") || v.endsWith("Kashida") ||
      same(v, "thaiDistribute"))
    return Alignment::Justify;
  return std::nullopt;
}

bool hasEastAsian(QStringView text) {
  for (QChar c : text)
    if (c.unicode() >= 0x2E80) return true;
  return false;
}

std::optional<QHash<QString, Relation>> readRelations(XmlReader& x, const QString& sourceFolder) {
  QHash<QString, Relation> out;
  if (!x.readRoot()) return std::nullopt;
  x.children([&] {
    if (!same(x.name(), "Relationship")) return;
    Relation r;
    r.type = x.attributeString(Ns::None, "Type");
    r.external = x.attribute(Ns::None, "TargetMode").compare("External", Qt::CaseInsensitive) == 0;
    if (!r.external) r.target = normalizePart(sourceFolder, x.attributeString(Ns::None, "Target"));
    out.insert(x.attributeString(Ns::None, "Id"), r);
  });
  if (!x.finish()) return std::nullopt;
  return out;
}

struct ContentTypes {
  QHash<QString, QString> defaults;   // extension -> type
  QHash<QString, QString> overrides;  // lower-case part name -> type
  QString of(const QString& part) const {
    if (const auto it = overrides.constFind(part.toLower()); it != overrides.constEnd()) return *it;
    return defaults.value(part.section(QLatin1Char('.'), -1).toLower());
  }
};

std::optional<ContentTypes> readContentTypes(XmlReader& x) {
  ContentTypes out;
  if (!x.readRoot()) return std::nullopt;
  x.children([&] {
    if (same(x.name(), "Default"))
      out.defaults.insert(x.attributeString(Ns::None, "Extension").toLower(),
                          x.attributeString(Ns::None, "ContentType"));
    else if (same(x.name(), "Override"))
      out.overrides.insert(normalizePart({}, x.attributeString(Ns::None, "PartName")).toLower(),
                           x.attributeString(Ns::None, "ContentType"));
  });
  if (!x.finish()) return std::nullopt;
  return out;
}

// The fonts of a theme's major and minor font schemes, wherever they sit.
void readThemeFonts(XmlReader& x, ThemeFonts& t) {
  x.children([&] {
    const bool major = x.is(Ns::A, "majorFont");
    if (!major && !x.is(Ns::A, "minorFont")) return readThemeFonts(x, t);
    QString& latin = major ? t.majorLatin : t.minorLatin;
    QString& eastAsia = major ? t.majorEastAsia : t.minorEastAsia;
    x.children([&] {
      if (x.ns() != Ns::A) return;
      const QByteArrayView bytes = x.attribute(Ns::None, "typeface");
      const QString typeface = bytes.size() <= kMaxFontName ? QString::fromUtf8(bytes) : QString();
      if (same(x.name(), "latin"))
        latin = typeface;
      else if ((same(x.name(), "ea") ||
                (same(x.name(), "font") && same(x.attribute(Ns::None, "script"), "Hans"))) &&
               !typeface.isEmpty())
        eastAsia = typeface;
    });
  });
}

class StylesReader {
 public:
  explicit StylesReader(const ThemeFonts& theme) : theme_(theme) {}

  // Reads the children of the current w:rPr.
  void readRunProps(XmlReader& x, RunProps& props, QString* charStyle) {
    x.children([&] {
      if (x.ns() != Ns::W) return;
      const QByteArrayView name = x.name();
      if (same(name, "rFonts")) {
        const auto set = [&](int& slot, QByteArrayView direct, QByteArrayView themed) {
          const QString& fromTheme = themeFont(x.attribute(Ns::W, themed));
          const QByteArrayView own = x.attribute(Ns::W, direct);
          if (!fromTheme.isEmpty())
            slot = fontId(fromTheme);
          else if (!own.isEmpty() && own.size() <= kMaxFontName)
            slot = fontId(own);
        };
        set(props.ascii, "ascii", "asciiTheme");
        set(props.hAnsi, "hAnsi", "hAnsiTheme");
        set(props.eastAsia, "eastAsia", "eastAsiaTheme");
      } else if (same(name, "sz")) {
        if (auto s = halfPointsToPoints(x.attribute(Ns::W, "val"))) props.size = s;
      } else if (same(name, "b") || same(name, "i")) {
        const QByteArrayView v = x.attribute(Ns::W, "val");
        const bool on = !(same(v, "0") || same(v, "false") || same(v, "off"));
        (same(name, "b") ? props.bold : props.italic) = on;
      } else if (same(name, "u")) {
        props.underline = !same(x.attribute(Ns::W, "val"), "none");
      } else if (same(name, "vertAlign")) {
        const QByteArrayView v = x.attribute(Ns::W, "val");
        props.vertical = same(v, "superscript") ? VerticalAlign::Superscript
                         : same(v, "subscript") ? VerticalAlign::Subscript
                                                : VerticalAlign::Baseline;
      } else if (same(name, "rStyle") && charStyle) {
        *charStyle = x.attributeString(Ns::W, "val");
      }
    });
  }

  bool read(XmlReader& x) {
    if (!x.readRoot()) return false;
    x.children([&] {
      if (x.is(Ns::W, "docDefaults")) {
        x.children([&] {
          if (!x.is(Ns::W, "rPrDefault")) return;
          x.children([&] {
            if (x.is(Ns::W, "rPr")) readRunProps(x, defaults_, nullptr);
          });
        });
      } else if (x.is(Ns::W, "style")) {
        Style s;
        s.paragraph = !same(x.attribute(Ns::W, "type"), "character");
        const QString id = x.attributeString(Ns::W, "styleId");
        const QByteArrayView isDefault = x.attribute(Ns::W, "default");
        if ((same(isDefault, "1") || same(isDefault, "true")) && s.paragraph &&
            defaultParagraphStyle_.isEmpty())
          defaultParagraphStyle_ = id;
        x.children([&] {
          if (x.is(Ns::W, "basedOn")) {
            s.basedOn = x.attributeString(Ns::W, "val");
          } else if (x.is(Ns::W, "pPr")) {
            x.children([&] {
              if (x.is(Ns::W, "jc")) s.alignment = alignmentFrom(x.attribute(Ns::W, "val"));
            });
          } else if (x.is(Ns::W, "rPr")) {
            readRunProps(x, s.run, nullptr);
          }
        });
        styles_.insert(id, s);
      }
    });
    return x.finish();
  }

  // The format of text with these properties: East Asian text takes the
  // East Asian font first.
  CharFormat format(const RunProps& p, QStringView text) const {
    CharFormat f;
    if (p.size) f.size = *p.size;
    f.bold = p.bold.value_or(false);
    f.italic = p.italic.value_or(false);
    f.underline = p.underline.value_or(false);
    f.vertical = p.vertical.value_or(VerticalAlign::Baseline);
    const bool cjk = hasEastAsian(text);
    for (int id :
         {cjk ? p.eastAsia : p.ascii, cjk ? p.ascii : p.hAnsi, cjk ? p.hAnsi : p.eastAsia}) {
      if (id >= 0 && !fontNames_[id].isEmpty()) {
        f.fontName = fontNames_[id];
        break;
      }
    }
    return f;
  }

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

  const Flat& paragraphStyle(const QString& pStyle) {
    if (!baseValid_ || pStyle != basePStyle_) {
      const QString& id =
          pStyle.isEmpty() || !styles_.contains(pStyle) ? defaultParagraphStyle_ : pStyle;
      const Flat& style = flat(id, 0);
      base_.run = defaults_;
      base_.run.overlay(style.run);
      base_.alignment = style.alignment;
      basePStyle_ = pStyle;
      baseValid_ = true;
    }
    return base_;
  }

  const Flat& flat(const QString& id, int depth) {
    static const Flat none;
    if (id.isEmpty()) return none;
    if (const auto it = flat_.constFind(id); it != flat_.constEnd()) return *it;
    const auto style = styles_.constFind(id);
    if (style == styles_.constEnd() || depth >= kMaxStyleChain) return none;
    flat_.insert(id, {});  // a chain that comes back here ends
    Flat f = flat(style->basedOn, depth + 1);
    f.run.overlay(style->run);
    if (style->alignment) f.alignment = style->alignment;
    return *flat_.insert(id, f);
  }

  // A document names a handful of fonts on every run: the last few are
  // found by their bytes, the rest by name.
  int fontId(QByteArrayView bytes) {
    for (const auto& [recent, id] : recentFonts_)
      if (same(recent, bytes)) return id;
    const int id = fontId(QString::fromUtf8(bytes));
    if (recentFonts_.size() < 8) recentFonts_.emplace_back(bytes.toByteArray(), id);
    return id;
  }
  int fontId(const QString& name) {
    const auto it = fontIds_.constFind(name);
    if (it != fontIds_.constEnd()) return *it;
    fontNames_.push_back(name);
    return *fontIds_.insert(name, static_cast<int>(fontNames_.size() - 1));
  }

  const QString& themeFont(QByteArrayView slot) const {
    static const QString none;
    if (slot.isEmpty()) return none;
    if (slot.startsWith("minorEastAsia")) return theme_.minorEastAsia;
    if (slot.startsWith("majorEastAsia")) return theme_.majorEastAsia;
    if (slot.startsWith("minor")) return theme_.minorLatin;
    if (slot.startsWith("major")) return theme_.majorLatin;
    return none;
  }

  const ThemeFonts& theme_;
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

class BodyReader {
 public:
  BodyReader(StylesReader& styles, const QHash<QString, Relation>& rels,
             const std::function<std::shared_ptr<const Picture>(const QString&, bool)>& picture,
             qint64 maxLength)
      : styles_(styles), rels_(rels), picture_(picture), maxLength_(maxLength) {
    runProps_ = paragraphRun_ = styles_.paragraphBase({});
  }

  std::optional<DocumentModel> read(XmlReader& x, qsizetype partSize) {
    // A position of the story takes a few bytes of the part at least.
    doc_.reserve(std::min<qint64>(partSize / 4, maxLength_ + 1));
    if (!x.readRoot()) return std::nullopt;
    if (!x.is(Ns::W, "document")) {
      x.fail(ReadError::NotADocument);
      return std::nullopt;
    }
    x.children([&] {
      if (x.is(Ns::W, "body")) content(x);
    });
    if (!x.finish()) return std::nullopt;
    if (doc_.size() == 0 || doc_.elements().back().kind != Element::Kind::ParagraphEnd)
      doc_.appendParagraphEnd(Alignment::Left, styles_.format(styles_.paragraphBase({}), {}));
    if (doc_.size() > maxLength_) {
      x.fail(ReadError::StoryTooLong);
      return std::nullopt;
    }
    return std::move(doc_);
  }

 private:
  void content(XmlReader& x) {
    x.children([&] { element(x); });
  }

  // Every nesting road (runs in runs, paragraphs in text boxes, wrappers)
  // passes here and through the reader's walker, which bounds the depth.
  void element(XmlReader& x) {
    // Checked before every element, so a paragraph end or a picture
    // overshoots by one at most.
    if (doc_.size() > maxLength_) return x.fail(ReadError::StoryTooLong);
    const QByteArrayView name = x.name();
    if (x.ns() == Ns::MC) {
      if (!same(name, "Choice")) content(x);
      return;
    }
    if (x.is(Ns::Vml, "imagedata")) return addPicture(x.attributeString(Ns::R, "id"), 0, 0);
    if (x.ns() != Ns::W) return content(x);
    if (same(name, "p")) return paragraph(x);
    if (same(name, "r")) return run(x);
    if (same(name, "t")) {
      text_.truncate(0);  // keeps its room
      if (x.text(text_, maxLength_ - doc_.size())) appendText(text_);
      return;
    }
    if (same(name, "tab") || same(name, "br") || same(name, "cr") || same(name, "noBreakHyphen"))
      return appendText(same(name, "tab") ? u"\t" : same(name, "noBreakHyphen") ? u"-" : u"\v");
    if (same(name, "drawing")) return drawing(x);
    if (same(name, "bookmarkStart")) return bookmarkStart(x);
    if (same(name, "bookmarkEnd")) return bookmarkEnd(x);
    static const QByteArrayView skipped[] = {
        "del",        "moveFrom",  "delText", "instrText",   "sdtPr",      "sdtEndPr",
        "sectPr",     "tblPr",     "tblGrid", "trPr",        "tcPr",       "pPr",
        "rPr",        "tblPrEx",   "fldData", "customXmlPr", "smartTagPr", "delInstrText",
        "footnotePr", "endnotePr", "rt"};
    for (QByteArrayView s : skipped)
      if (same(name, s)) return;
    content(x);
  }

  void paragraph(XmlReader& x) {
    if (inParagraph_) return content(x);  // a paragraph inside a text box: its text joins ours
    inParagraph_ = true;
    QString pStyle;
    RunProps mark;
    std::optional<Alignment> alignment;
    bool first = true;
    x.children([&] {
      if (first && x.is(Ns::W, "pPr")) {
        first = false;
        x.children([&] {
          if (x.is(Ns::W, "pStyle"))
            pStyle = x.attributeString(Ns::W, "val");
          else if (x.is(Ns::W, "jc"))
            alignment = alignmentFrom(x.attribute(Ns::W, "val"));
          else if (x.is(Ns::W, "rPr"))
            mark.overlay(runProps(x).first);
        });
        paragraphRun_ = styles_.paragraphBase(pStyle);
        return;
      }
      if (first) paragraphRun_ = styles_.paragraphBase(pStyle);
      first = false;
      runProps_ = paragraphRun_;
      element(x);
    });
    if (x.failed()) return;
    RunProps markProps = styles_.paragraphBase(pStyle);
    markProps.overlay(mark);
    doc_.appendParagraphEnd(alignment ? *alignment : styles_.paragraphAlignment(pStyle),
                            styles_.format(markProps, QStringView(&lastChar_, 1)));
    inParagraph_ = false;
    runProps_ = paragraphRun_ = styles_.paragraphBase({});
  }

  void run(XmlReader& x) {
    const RunProps saved = runProps_;
    x.children([&] {
      if (x.is(Ns::W, "rPr")) {
        const auto [direct, charStyle] = runProps(x);
        runProps_ = paragraphRun_;
        runProps_.overlay(styles_.styleRun(charStyle));
        runProps_.overlay(direct);
        return;
      }
      element(x);
    });
    runProps_ = saved;
  }

  // A w:rPr's own properties and character style.
  std::pair<RunProps, QString> runProps(XmlReader& x) {
    return x.readOnce(runPropsRead_, [&] {
      std::pair<RunProps, QString> read;
      styles_.readRunProps(x, read.first, &read.second);
      return read;
    });
  }

  struct PictureRef {
    qint64 cx = 0, cy = 0;
    QString embed;
  };

  void drawing(XmlReader& x) {
    PictureRef ref;
    findPicture(x, ref);
    if (!x.failed()) addPicture(ref.embed, ref.cx, ref.cy);
  }

  // The first extent and picture reference anywhere in a drawing.
  void findPicture(XmlReader& x, PictureRef& ref) {
    x.children([&] {
      if (x.is(Ns::WP, "extent") && ref.cx == 0) {
        ref.cx = x.attribute(Ns::None, "cx").toLongLong();
        ref.cy = x.attribute(Ns::None, "cy").toLongLong();
      } else if (x.is(Ns::A, "blip") && ref.embed.isEmpty()) {
        ref.embed = x.attributeString(Ns::R, "embed");
      } else {
        findPicture(x, ref);
      }
    });
  }

  void bookmarkStart(XmlReader& x) {
    const QString id = x.attributeString(Ns::W, "id");
    const QString bookmarkName = x.attributeString(Ns::W, "name");
    if (bookmarkName.isEmpty() || open_.size() >= size_t(kMaxBookmarks)) return;
    if (!open_.try_emplace(id, bookmarkName, doc_.size()).second) return;  // open already
    earliest_.try_emplace(bookmarkName.toLower(), doc_.size());
  }

  void bookmarkEnd(XmlReader& x) {
    const auto it = open_.find(x.attributeString(Ns::W, "id"));
    if (it == open_.end()) return;
    // LibreOffice 7 writes a bookmark across paragraphs as a start that is
    // never closed and a second start of the same name where the end is:
    // the bookmark begins at the earliest open start of its name.
    const QString bookmarkName = it->second.first;
    const QString key = bookmarkName.toLower();
    qsizetype start = it->second.second;
    open_.erase(it);
    if (const auto e = earliest_.find(key); e != earliest_.end()) {
      start = std::min(start, e->second);
      earliest_.erase(e);
    }
    if (names_.size() >= size_t(kMaxBookmarks)) return;
    if (names_.insert(key).second) doc_.appendBookmark(bookmarkName, start, doc_.size());
  }

  void addPicture(const QString& relId, qint64 cx, qint64 cy) {
    const auto it = rels_.constFind(relId);
    if (relId.isEmpty() || it == rels_.constEnd() || it->external) return;
    // A drawing's own extent, when in reason, spares reading the picture now.
    const bool extent = cx > 0 && cy > 0 && cx <= kMaxExtentEmu && cy <= kMaxExtentEmu;
    auto pic = picture_(it->target, !extent);
    if (!pic) return;
    if (extent) {
      auto sized = std::make_shared<Picture>(*pic);
      sized->widthEmu = cx;
      sized->heightEmu = cy;
      pic = std::move(sized);
    }
    doc_.appendPicture(std::move(pic), styles_.format(runProps_, QStringView(&lastChar_, 1)));
  }

  void appendText(QStringView text) {
    if (text.isEmpty()) return;
    doc_.appendText(text, styles_.format(runProps_, text));
    lastChar_ = text.back();
  }

  StylesReader& styles_;
  const QHash<QString, Relation>& rels_;
  // A picture by its part; with true, sized as the picture itself is.
  const std::function<std::shared_ptr<const Picture>(const QString&, bool)>& picture_;
  const qint64 maxLength_;
  DocumentModel doc_;
  // Ordered, not hashed: a few bookmarks are open at once, and hashing a
  // short name costs more than the comparisons that find it.
  std::map<QString, std::pair<QString, qsizetype>> open_;  // by id
  std::map<QString, qsizetype> earliest_;                  // open starts by lower-case name
  std::set<QString> names_;                                // bookmarks made, lower-case
  XmlMemo<std::pair<RunProps, QString>> runPropsRead_;
  bool inParagraph_ = false;
  RunProps paragraphRun_;
  RunProps runProps_;
  QChar lastChar_;  // of the text before: an East Asian one picks that font for what follows
  QString text_;    // of the current w:t
};

}  // namespace

DocxReading readDocx(QByteArray bytes, const PackageLimits& limits) {
  DocxReading reading;
  const auto refused = [&](ReadError error) {
    reading.error = error;
    return std::move(reading);
  };
  // Shared with the pictures, which read their parts when first needed.
  const auto package = std::make_shared<PackageReader>(std::move(bytes), limits);
  qint64 markup = limits.maxMarkup;
  const auto typesPart = package->part(QStringLiteral("[Content_Types].xml"));
  const auto rootRelsPart = package->part(QStringLiteral("_rels/.rels"));
  if (!typesPart || !rootRelsPart) return refused(package->error());
  XmlReader typesXml(*typesPart, limits, markup);
  const auto types = readContentTypes(typesXml);
  if (!types) return refused(typesXml.error());
  XmlReader rootRelsXml(*rootRelsPart, limits, markup);
  const auto rootRels = readRelations(rootRelsXml, {});
  if (!rootRels) return refused(rootRelsXml.error());
  QString main;
  for (const Relation& r : *rootRels)
    if (r.type == QLatin1StringView(rel::officeDocument) && !r.external) main = r.target;
  if (main.isEmpty() || !package->has(main)) return refused(ReadError::MissingPart);
  QHash<QString, Relation> rels;
  if (package->has(relsPartFor(main))) {
    const auto relsPart = package->part(relsPartFor(main));
    if (!relsPart) return refused(package->error());
    XmlReader relsXml(*relsPart, limits, markup);
    auto parsed = readRelations(relsXml, folderOf(main));
    if (!parsed) return refused(relsXml.error());
    rels = std::move(*parsed);
  }
  ThemeFonts theme;
  QString stylesPart;
  for (const Relation& r : rels) {
    if (r.external) continue;
    if (r.type == QLatin1StringView(rel::theme)) {
      // A theme that cannot be read leaves the fonts it would name unknown.
      if (const auto t = package->part(r.target)) {
        XmlReader themeXml(*t, limits, markup);
        if (themeXml.readRoot()) readThemeFonts(themeXml, theme);
      }
    } else if (r.type == QLatin1StringView(rel::styles)) {
      stylesPart = r.target;
    }
  }
  StylesReader styles(theme);
  if (!stylesPart.isEmpty() && package->has(stylesPart)) {
    const auto s = package->part(stylesPart);
    if (!s) return refused(package->error());
    XmlReader stylesXml(*s, limits, markup);
    if (!styles.read(stylesXml)) return refused(stylesXml.error());
  }
  const auto body = package->part(main);
  if (!body) return refused(package->error());
  // Pictures are bound to their parts here and read when first shown or
  // written, which checks them then; a damaged one is left out there. Only a
  // picture whose drawing gives no usable size is read now, for its own
  // size, and left out now when it cannot be read. The rest of the story stays.
  QHash<QString, std::shared_ptr<const LazyPart>> parts;
  QHash<QString, std::shared_ptr<const Picture>> pictures, ownSized;
  const std::function<std::shared_ptr<const Picture>(const QString&, bool)> picture =
      [&](const QString& target, bool ownSize) -> std::shared_ptr<const Picture> {
    auto& made = ownSize ? ownSized : pictures;
    if (const auto it = made.constFind(target); it != made.constEnd()) return *it;
    std::shared_ptr<const Picture> result;
    if (package->has(target)) {
      auto& part = parts[target];
      if (!part) part = std::make_shared<LazyPart>(package, target);
      auto p = std::make_shared<Picture>();
      p->part = part;
      p->contentType = types->of(target);
      if (!ownSize) {
        result = std::move(p);
      } else if (const auto& data = part->bytes()) {
        QBuffer buffer;
        buffer.setData(*data);  // shared, not copied
        QImageReader reader(&buffer);
        const QSize px = reader.size();
        const bool sized = px.isValid() && px.width() * kEmuPerPixel <= kMaxExtentEmu &&
                           px.height() * kEmuPerPixel <= kMaxExtentEmu;
        p->widthEmu = sized ? px.width() * kEmuPerPixel : kEmuPerInch;
        p->heightEmu = sized ? px.height() * kEmuPerPixel : kEmuPerInch;
        result = std::move(p);
      }
    }
    made.insert(target, result);
    return result;
  };
  XmlReader bodyXml(*body, limits, markup);
  BodyReader reader(styles, rels, picture, limits.maxStoryLength);
  auto document = reader.read(bodyXml, body->size());
  if (!document) return refused(bodyXml.error());
  reading.emplace(std::move(*document));
  return reading;
}

}  // namespace tess::office

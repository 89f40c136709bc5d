#include <map>
#include <set>

#include "docx/docx_reader_parts.h"
#include "docx/xml_reader.h"

namespace tess::docx {

namespace {

// As many bookmarks as Word keeps in a document.
constexpr qsizetype kMaxBookmarks = 16380;

class BodyReader {
 public:
  BodyReader(StylesReader& styles, const Relations& rels, const PictureSource& picture,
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
  const Relations& rels_;
  const PictureSource& picture_;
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

std::optional<DocumentModel> readBody(XmlReader& x, qsizetype partSize, StylesReader& styles,
                                      const Relations& rels, const PictureSource& picture,
                                      qint64 maxLength) {
  return BodyReader(styles, rels, picture, maxLength).read(x, partSize);
}

}  // namespace tess::docx

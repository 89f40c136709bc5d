/*
 * Turns a DocumentModel into the bytes of word/document.xml, plus the run properties the styles
 * part shares. write() first gives each bookmark a numeric id at its start and end positions. It
 * then walks the paragraphs, joining consecutive characters of one format into a single w:r and
 * placing bookmark markers and inline pictures at the positions they fall on. Each picture is
 * added to the caller's media list the first time it is met, so mainPart() has to run before the
 * content-types and relationships parts that list that media.
 */
#include <QHash>
#include <cmath>
#include <optional>

#include "docx/docx_names.h"
#include "docx/docx_parts.h"
#include "docx/units.h"
#include "docx/xml_writer.h"

namespace tess::docx {

namespace {

// Justify maps to the OOXML value "both"; Left and any value outside the enum fall through to
// "left".
const char* jcValue(Alignment a) {
  switch (a) {
    case Alignment::Center: return "center";
    case Alignment::Right: return "right";
    case Alignment::Justify: return "both";
    case Alignment::Left: break;
  }
  return "left";
}

// png and jpeg get fixed names that match the Default entries of the content-types part. Any other
// type keeps only the ASCII letters and digits of its subtype, so "image/svg+xml" gives "svgxml",
// and an empty or symbol-only subtype gives "bin".
QString extensionFor(const QString& contentType) {
  if (contentType == QLatin1String("image/png")) return QStringLiteral("png");
  if (contentType == QLatin1String("image/jpeg")) return QStringLiteral("jpeg");
  QString sub = contentType.section(QLatin1Char('/'), 1).toLower();
  sub.removeIf([](QChar c) { return !(c.isLetterOrNumber() && c.unicode() < 128); });
  return sub.isEmpty() ? QStringLiteral("bin") : sub;
}

class MainPartWriter {
 public:
  MainPartWriter(const DocumentModel& d, std::vector<Media>& media) : d_(d), media_(media) {}

  QByteArray write() {
    // About what Word writes per position, so the part grows without copies.
    out_.reserve(4096 + d_.size() * 24);
    out_.append(xml::kDeclaration);
    out_.append("<w:document");
    for (auto [prefix, uri] :
         {std::pair{"w", ns::w}, {"r", ns::r}, {"wp", ns::wp}, {"a", ns::a}, {"pic", ns::pic}})
      out_.append(" xmlns:").append(prefix).append("=\"").append(uri).append('"');
    out_.append("><w:body>");
    // Ids count from 0 in the model's order. A bookmark whose start equals its end goes to
    // emptyEnds_, which writeMarkers() emits after the starts, so its end never comes before its
    // start.
    for (const Bookmark& b : d_.bookmarks()) {
      const int id = nextBookmarkId_++;
      starts_.insert(b.start, {id, &b});
      if (b.end == b.start)
        emptyEnds_.insert(b.end, id);
      else
        ends_.insert(b.end, id);
    }
    for (const ParagraphSpan& p : d_.paragraphs()) writeParagraph(p);
    // A bookmark reaching past the last paragraph end closes in the body.
    writeMarkers(d_.size());
    writeSection();
    out_.append("</w:body></w:document>");
    return std::move(out_);
  }

 private:
  // At one position, ends come before starts, so a bookmark closing where another opens does not
  // wrap around it; empty bookmarks close last. QMultiHash::values() lists the newest insertion
  // first, so the reverse loops restore the model's order.
  void writeMarkers(qsizetype at) {
    if (!hasMarkers(at)) return;
    const auto endIds = ends_.values(at);
    for (auto it = endIds.rbegin(); it != endIds.rend(); ++it) writeEnd(*it);
    const auto startList = starts_.values(at);
    for (auto it = startList.rbegin(); it != startList.rend(); ++it) {
      out_.append("<w:bookmarkStart");
      xml::appendAttribute(out_, "w:id", it->first);
      xml::appendAttribute(out_, "w:name", it->second->name);
      out_.append("/>");
    }
    const auto emptyIds = emptyEnds_.values(at);
    for (auto it = emptyIds.rbegin(); it != emptyIds.rend(); ++it) writeEnd(*it);
  }

  // Every bookmark has a start entry, so an empty starts_ means there are no markers at all and
  // skips the lookups.
  bool hasMarkers(qsizetype at) const {
    return !starts_.isEmpty() &&
           (starts_.contains(at) || ends_.contains(at) || emptyEnds_.contains(at));
  }

  void writeEnd(int id) {
    out_.append("<w:bookmarkEnd");
    xml::appendAttribute(out_, "w:id", id);
    out_.append("/>");
  }

  // A format's w:rPr, made once per format of the story; none for the
  // document defaults the styles part gives, which most text is in.
  const QByteArray& runProperties(const Element& e) {
    if (static_cast<size_t>(e.format) >= runProperties_.size()) runProperties_.resize(e.format + 1);
    std::optional<QByteArray>& cached = runProperties_[e.format];
    if (!cached) {
      cached.emplace();
      if (d_.format(e) != CharFormat{}) appendRunProperties(*cached, d_.format(e));
    }
    return *cached;
  }

  void writeParagraph(const ParagraphSpan& p) {
    // A closed paragraph takes its alignment and mark format from its own end element. An unclosed
    // one borrows the format of its last element and is written left-aligned.
    const Element& mark = d_.elements()[p.closed ? p.end : p.end - 1];
    out_.append("<w:p><w:pPr><w:jc w:val=\"")
        .append(jcValue(p.closed ? mark.alignment : Alignment::Left))
        .append("\"/>")
        .append(runProperties(mark))
        .append("</w:pPr>");
    for (qsizetype i = p.begin; i < p.end; ++i) {
      // Bookmark tags cannot sit inside a w:r, so any gathered run is flushed first.
      if (hasMarkers(i)) {
        flushRun();
        writeMarkers(i);
      }
      const Element& e = d_.elements()[i];
      if (e.kind == Element::Kind::Picture) {
        flushRun();
        writePicture(e);
        continue;
      }
      // Same-format neighbours extend one run: "ab" in format 3 followed by "c" in format 5 gives
      // one run for a and b, and the format change starts a second run for c.
      if (runFormat_ != e.format) flushRun();
      runFormat_ = e.format;
      runFirst_ = runFirst_ < 0 ? i : runFirst_;
      runEnd_ = i + 1;
    }
    flushRun();
    if (p.closed) writeMarkers(p.end);
    out_.append("</w:p>");
  }

  void flushRun() {
    if (runFirst_ < 0) return;
    out_.append("<w:r>").append(runProperties(d_.elements()[runFirst_]));
    const auto flushText = [&] {
      if (text_.isEmpty()) return;
      out_.append("<w:t xml:space=\"preserve\">");
      xml::appendText(out_, text_);
      out_.append("</w:t>");
      text_.clear();
    };
    const auto& els = d_.elements();
    // Every element of the run shares the first one's format. Tabs and \v split the text into w:t
    // pieces: "a\tb" gives a w:t for a, then a w:tab, then a w:t for b. xml:space="preserve" keeps
    // the spaces at each piece's edges.
    for (qsizetype i = runFirst_; i < runEnd_; ++i) {
      const char16_t c = els[i].ch;
      if (c == u'\t' || c == u'\v') {
        flushText();
        out_.append(c == u'\t' ? "<w:tab/>" : "<w:br/>");
        continue;
      }
      text_.append(QChar(c));
    }
    flushText();
    out_.append("</w:r>");
    // Resetting these marks the run as empty; runEnd_ is read only while runFirst_ is set.
    runFirst_ = -1;
    runFormat_ = -1;
  }

  void writePicture(const Element& e) {
    const Picture& pic = d_.picture(e);
    if (pic.bytes().isEmpty()) return;  // its part was damaged: left out
    const Media& m = mediaFor(pic);
    // Extents are held to at least 1 EMU, so neither is written as zero.
    const qint64 cx = std::max<qint64>(pic.widthEmu, 1);
    const qint64 cy = std::max<qint64>(pic.heightEmu, 1);
    // Ids count from 1 for each written picture and also name it "Picture N". The extent is
    // written twice, in wp:extent and in a:ext.
    const int id = nextDrawingId_++;
    out_.append("<w:r>").append(runProperties(e));
    out_.append(R"(<w:drawing><wp:inline distT="0" distB="0" distL="0" distR="0"><wp:extent)");
    xml::appendAttribute(out_, "cx", cx);
    xml::appendAttribute(out_, "cy", cy);
    out_.append(R"(/><wp:effectExtent l="0" t="0" r="0" b="0"/><wp:docPr)");
    xml::appendAttribute(out_, "id", id);
    xml::appendAttribute(out_, "name", QStringLiteral("Picture %1").arg(id));
    out_.append(
            R"(/><wp:cNvGraphicFramePr><a:graphicFrameLocks noChangeAspect="1"/></wp:cNvGraphicFramePr>)")
        .append(R"(<a:graphic><a:graphicData uri=")")
        .append(ns::pic)
        .append(R"("><pic:pic><pic:nvPicPr><pic:cNvPr id="0")");
    xml::appendAttribute(out_, "name", m.target.section(QLatin1Char('/'), -1));
    out_.append(R"(/><pic:cNvPicPr/></pic:nvPicPr><pic:blipFill><a:blip)");
    xml::appendAttribute(out_, "r:embed", m.relId);
    out_.append(R"(/><a:stretch><a:fillRect/></a:stretch></pic:blipFill>)")
        .append(R"(<pic:spPr><a:xfrm><a:off x="0" y="0"/><a:ext)");
    xml::appendAttribute(out_, "cx", cx);
    xml::appendAttribute(out_, "cy", cy);
    out_.append(R"(/></a:xfrm><a:prstGeom prst="rect"><a:avLst/></a:prstGeom></pic:spPr>)")
        .append("</pic:pic></a:graphicData></a:graphic></wp:inline></w:drawing></w:r>");
  }

  // Pictures that share their image data (one picture drawn at several
  // sizes, or copied from the same bank) share one media part.
  const Media& mediaFor(const Picture& pic) {
    // The key is the address of the picture's byte buffer, so only pictures sharing one buffer
    // share a part; equal bytes in separate buffers get separate parts.
    if (const auto it = mediaIndex_.constFind(pic.bytes().constData());
        it != mediaIndex_.constEnd())
      return media_[*it];
    Media m;
    m.picture = &pic;
    m.contentType =
        pic.contentType.isEmpty() ? QStringLiteral("application/octet-stream") : pic.contentType;
    // Numbering follows the media count, so the first new picture is media/image1.<ext> with relId
    // rIdImg1. That prefix stays clear of the rId1 and rId2 that the main relationships part gives
    // to styles and settings.
    m.target = QStringLiteral("media/image%1.%2")
                   .arg(media_.size() + 1)
                   .arg(extensionFor(pic.contentType));
    m.relId = QStringLiteral("rIdImg%1").arg(media_.size() + 1);
    mediaIndex_.insert(pic.bytes().constData(), static_cast<int>(media_.size()));
    media_.push_back(m);
    return media_.back();
  }

  void writeSection() {
    out_.append("<w:sectPr><w:pgSz");
    xml::appendAttribute(out_, "w:w", kPageWidthTwips);
    xml::appendAttribute(out_, "w:h", kPageHeightTwips);
    out_.append("/><w:pgMar");
    xml::appendAttribute(out_, "w:top", kPageTopMarginTwips);
    xml::appendAttribute(out_, "w:right", kPageSideMarginTwips);
    xml::appendAttribute(out_, "w:bottom", kPageTopMarginTwips);
    xml::appendAttribute(out_, "w:left", kPageSideMarginTwips);
    xml::appendAttribute(out_, "w:header", kPageHeaderTwips);
    xml::appendAttribute(out_, "w:footer", kPageFooterTwips);
    xml::appendAttribute(out_, "w:gutter", 0);
    out_.append("/></w:sectPr>");
  }

  const DocumentModel& d_;
  std::vector<Media>& media_;
  QByteArray out_;
  QString text_;
  std::vector<std::optional<QByteArray>> runProperties_;  // by format
  // Each entry holds a bookmark id and a pointer into d_.bookmarks(), keyed by start position.
  QMultiHash<qsizetype, std::pair<int, const Bookmark*>> starts_;
  QMultiHash<qsizetype, int> ends_;
  QMultiHash<qsizetype, int> emptyEnds_;
  QHash<const char*, int> mediaIndex_;  // by the image data's buffer
  int nextBookmarkId_ = 0;
  int nextDrawingId_ = 1;
  // The format of the run being gathered, or -1 when there is none; runFirst_ and runEnd_ give its
  // element range as [first, end).
  std::int32_t runFormat_ = -1;
  qsizetype runFirst_ = -1;
  qsizetype runEnd_ = -1;
};

}  // namespace

void appendRunProperties(QByteArray& out, const CharFormat& f) {
  // Sizes are written in half points, rounded: 10.5 pt gives 21.
  const QByteArray halfPoints = QByteArray::number(std::lround(f.size * 2));
  out.append("<w:rPr><w:rFonts");
  for (const char* slot : {"w:ascii", "w:hAnsi", "w:eastAsia", "w:cs"})
    xml::appendAttribute(out, slot, f.fontName);
  out.append(" w:hint=\"eastAsia\"/>");
  if (f.bold) out.append("<w:b/>");
  if (f.italic) out.append("<w:i/>");
  out.append("<w:sz w:val=\"")
      .append(halfPoints)
      .append("\"/><w:szCs w:val=\"")
      .append(halfPoints)
      .append("\"/>");
  if (f.underline) out.append("<w:u w:val=\"single\"/>");
  if (f.vertical != VerticalAlign::Baseline)
    out.append(f.vertical == VerticalAlign::Superscript ? "<w:vertAlign w:val=\"superscript\"/>"
                                                        : "<w:vertAlign w:val=\"subscript\"/>");
  out.append("</w:rPr>");
}

QByteArray mainPart(const DocumentModel& document, std::vector<Media>& media) {
  return MainPartWriter(document, media).write();
}

}  // namespace tess::docx

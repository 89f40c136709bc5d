/*
 * Pulls tokens from one XML part of a package: start tags, end tags and text, one per call of
 * next(), with prefixes resolved to the known Ns values and every count held to PackageLimits. The
 * constructor turns UTF-16, or an encoding the declaration names, into UTF-8 and points p_ and
 * end_ into that copy or into the caller's bytes, which must then outlive the reader. next() scans
 * the bytes in place, so names, values and text are views into them until text() or attribute()
 * decodes references and line ends. Every failure goes through fail(), which keeps the first error
 * and ends the token stream, so later calls return false.
 */
#include "docx/xml_reader.h"

#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <cstring>

#include "docx/docx_names.h"
#include "docx/xml_writer.h"

namespace tess::docx {

namespace {

// Bytes of names: 1 where a name may start, 2 where it may go on, 4 for
// the colon. '\0' is none of them, so scans stop at the end of a part.
constexpr std::uint8_t kStart = 1, kGoOn = 2, kColon = 4;
// Bytes 0x80 and up count as name bytes of both kinds, so a UTF-8 letter of any script passes
// without being decoded. A colon may go on but never start a name. Digits, '-' and '.' may only go
// on.
constexpr std::array<std::uint8_t, 256> nameTable() {
  std::array<std::uint8_t, 256> t{};
  for (int c = 0; c < 256; ++c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c >= 0x80)
      t[c] = kStart | kGoOn;
    if ((c >= '0' && c <= '9') || c == '-' || c == '.') t[c] = kGoOn;
  }
  t[':'] = kGoOn | kColon;
  return t;
}
constexpr std::array<std::uint8_t, 256> kName = nameTable();

// The parts of one scanned name, each a view into the part's bytes: for "w:p" qualified is "w:p",
// prefix "w" and local "p". Without a colon, prefix is empty and local equals qualified.
struct Name {
  QByteArrayView qualified, prefix, local;
};

// A qualified name at `s`, split at its one colon in one pass; `s` moves past it.
bool scanName(const char*& s, Name& name) {
  const char* begin = s;
  // A name that does not open with a start byte is refused without moving `s`.
  if (!(kName[uchar(*s)] & kStart)) return false;
  const char* colon = nullptr;
  for (std::uint8_t c; (c = kName[uchar(*s)]) & kGoOn; ++s) {
    if (!(c & kColon)) continue;
    // A second colon refuses the name: "a:b:c" fails here.
    if (colon) return false;
    colon = s;
  }
  name.qualified = QByteArrayView(begin, s - begin);
  if (!colon) {
    name.prefix = {};
    name.local = name.qualified;
    return true;
  }
  name.prefix = QByteArrayView(begin, colon - begin);
  name.local = QByteArrayView(colon + 1, s - colon - 1);
  // The local part must itself start a name: "w:" and "w:1x" are refused.
  return !name.local.isEmpty() && (kName[uchar(name.local[0])] & kStart);
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Whether UTF-8 text holds only characters XML allows, refusing '<' in a
// value too; `plain` tells whether it holds no reference and no line end or
// tab, which a value's reader would replace. Bytes that are no UTF-8 become
// U+FFFD later.
enum CharClass : std::uint8_t { kOrdinary, kRefused, kBlank, kAmpersand, kLess, kEF };
constexpr std::array<std::uint8_t, 256> charClasses() {
  std::array<std::uint8_t, 256> t{};
  // Only bytes under 0x20, '&', '<' and 0xEF leave kOrdinary, so allowedChars passes over most
  // bytes with one table look-up.
  for (int c = 0; c < 0x20; ++c) t[c] = kRefused;
  t['\t'] = t['\n'] = t['\r'] = kBlank;
  t['&'] = kAmpersand;
  t['<'] = kLess;
  t[0xEF] = kEF;
  return t;
}
constexpr std::array<std::uint8_t, 256> kCharClass = charClasses();

bool allowedChars(QByteArrayView v, bool value, bool& plain) {
  const auto* p = reinterpret_cast<const uchar*>(v.data());
  const auto* end = p + v.size();
  plain = true;
  for (; p < end; ++p) {
    if (kCharClass[*p] == kOrdinary) continue;
    const uchar c = *p;
    if (c < 0x20) {
      if (c != '\t' && c != '\n' && c != '\r') return false;
      plain = false;
    } else if (c == '&') {
      plain = false;
    } else if (c == '<') {
      if (value) return false;
    } else if (c == 0xEF && end - p >= 3 && p[1] == 0xBF && (p[2] == 0xBE || p[2] == 0xBF)) {
      return false;  // U+FFFE and U+FFFF
    }
  }
  return true;
}

Ns namespaceOf(QByteArrayView uri) {
  static constexpr std::pair<const char*, Ns> known[] = {
      {ns::w, Ns::W},
      {ns::r, Ns::R},
      {ns::wp, Ns::WP},
      {ns::a, Ns::A},
      {ns::pic, Ns::Pic},
      {ns::mc, Ns::MC},
      {ns::vml, Ns::Vml},
      {ns::contentTypes, Ns::ContentTypes},
      {ns::packageRels, Ns::Relationships},
  };
  // An empty URI comes only from xmlns="", since bind refuses it for any other prefix; it leaves
  // unprefixed names in no namespace.
  if (uri.isEmpty()) return Ns::None;
  for (const auto& [name, ns] : known)
    if (uri == name) return ns;
  return Ns::Other;
}

// The encoding a part declares, when it is not UTF-8.
QByteArrayView declaredEncoding(QByteArrayView bytes) {
  if (!bytes.startsWith("<?xml")) return {};
  // The declaration is looked for only in the first 512 bytes. For <?xml version="1.0"
  // encoding="GBK"?> the name returned is GBK: the text between the quote found after "encoding"
  // and the next quote of the same kind.
  const qsizetype close = bytes.first(std::min<qsizetype>(bytes.size(), 512)).indexOf("?>");
  if (close < 0) return {};
  const QByteArrayView decl = bytes.first(close);
  const qsizetype at = decl.indexOf("encoding");
  if (at < 0) return {};
  qsizetype i = at + 8;
  while (i < decl.size() && (isSpace(decl[i]) || decl[i] == '=')) ++i;
  if (i >= decl.size() || (decl[i] != '"' && decl[i] != '\'')) return {};
  const qsizetype end = decl.indexOf(decl[i], i + 1);
  if (end < 0) return {};
  const QByteArrayView name = decl.sliced(i + 1, end - i - 1);
  // UTF-8 and US-ASCII need no decoder: the bytes are read as they stand.
  if (name.compare("UTF-8", Qt::CaseInsensitive) == 0 ||
      name.compare("US-ASCII", Qt::CaseInsensitive) == 0)
    return {};
  return name;
}

}  // namespace

XmlReader::XmlReader(const QByteArray& bytes, const PackageLimits& limits, qint64& markup)
    : limits_(limits), markup_(markup) {
  QByteArrayView part = bytes;
  const auto starts = [&](const char* prefix, qsizetype n) {
    return part.size() >= n && std::memcmp(part.data(), prefix, static_cast<size_t>(n)) == 0;
  };
  // A UTF-16 BOM, or the characters "<?" written two bytes each, chooses UTF-16. The UTF-8 BOM is
  // only stripped.
  std::optional<QStringDecoder> decoder;
  if (starts("\xEF\xBB\xBF", 3)) {
    part = part.sliced(3);
  } else if (starts("\xFF\xFE", 2) || starts("<\0?\0", 4)) {
    decoder.emplace(QStringConverter::Utf16LE);
  } else if (starts("\xFE\xFF", 2) || starts("\0<\0?", 4)) {
    decoder.emplace(QStringConverter::Utf16BE);
  } else if (const QByteArrayView name = declaredEncoding(part); !name.isEmpty()) {
    decoder.emplace(name.toByteArray().constData());
  }
  if (decoder) {
    // A name Qt has no decoder for fails the part rather than falling back to UTF-8.
    if (!decoder->isValid()) {
      fail(ReadError::MalformedXml);
      return;
    }
    const QString text = (*decoder)(part);
    if (decoder->hasError()) {
      fail(ReadError::MalformedXml);
      return;
    }
    // The converted text stays in converted_ because every view the reader hands out points into
    // it.
    converted_ = text.toUtf8();
    part = converted_;
  }
  p_ = part.data();
  end_ = part.data() + part.size();
}

void XmlReader::fail(ReadError error) {
  // Only the first error is kept, so the cause reported is the one met first, not a consequence of
  // it.
  if (error_ == ReadError::None) error_ = error;
  token_ = Token::Eof;
}

bool XmlReader::readRoot() {
  // Comments, processing instructions and blank text before the root are passed over; a part that
  // ends without a start tag fails.
  while (next())
    if (token_ == Token::Start) return true;
  fail(ReadError::MalformedXml);
  return false;
}

bool XmlReader::skipTo(int depth) {
  // Reads on until depth_ is at most `depth`: called just after a start tag that left depth_ at d,
  // skipTo(d - 1) stops on that element's end token.
  while (depth_ > depth)
    if (!next()) return false;
  return true;
}

bool XmlReader::finish() {
  // The rest of the part is still read to its end, so that it too is checked for well-formedness
  // and counted against the caps.
  if (depth_ > 0 && !skipTo(0)) return false;
  while (next()) {
  }
  return !failed();
}

bool XmlReader::text(QString& out, qsizetype maxLength) {
  const int depth = depth_;
  while (next()) {
    // Collects the text of the current element and of every element inside it, in order, until the
    // token that takes depth_ below where it began. It returns false when the part ends or fails
    // first.
    if (depth_ < depth) return true;
    if (token_ != Token::Text) continue;
    if (!decodeText(text_, cdata_, out)) return false;
    // The cap is checked after each piece is appended, so out may hold one piece past maxLength
    // when the reading fails.
    if (out.size() > maxLength) {
      fail(ReadError::StoryTooLong);
      return false;
    }
  }
  return false;
}

QByteArrayView XmlReader::attribute(Ns ns, QByteArrayView name) {
  for (const Attribute& a : attributes_) {
    if (a.ns != ns || !same(a.local, name)) continue;
    // A value with no reference, line end or tab is returned as its raw view. Any other is decoded
    // into decoded_, which next() clears, so a returned value lasts only until the next token.
    if (a.plain) return a.value;
    QByteArray& out = decoded_.emplace_back();
    if (!decode(a.value, out, true)) return {};
    return out;
  }
  return {};
}

bool XmlReader::next() {
  if (failed()) return false;
  decoded_.clear();
  // A tag such as <w:br/> yields its start token first and its end token on the following call,
  // without reading more bytes.
  if (selfClosing_) {
    selfClosing_ = false;
    token_ = Token::End;
    closeElement();
    return true;
  }
  while (p_ < end_) {
    if (*p_ != '<') {
      const auto* lt =
          static_cast<const char*>(std::memchr(p_, '<', static_cast<size_t>(end_ - p_)));
      if (!lt) lt = end_;
      const QByteArrayView raw(p_, lt - p_);
      p_ = lt;
      // Text between elements is handed out raw and undecoded. Outside the root only whitespace
      // may stand.
      if (depth_ > 0) {
        token_ = Token::Text;
        text_ = raw;
        cdata_ = false;
        return true;
      }
      if (!std::all_of(raw.begin(), raw.end(), isSpace)) {
        fail(ReadError::MalformedXml);
        return false;
      }
      continue;
    }
    const char second = p_ + 1 < end_ ? p_[1] : '\0';
    if (second == '/') {
      if (!endTag()) return false;
      token_ = Token::End;
      return true;
    }
    if (second != '?' && second != '!') {
      // A second start tag after the root has closed is refused: a part has one root.
      if (rootDone_ || !startTag()) {
        fail(ReadError::MalformedXml);
        return false;
      }
      token_ = Token::Start;
      return true;
    }
    if (second == '?') {
      p_ += 2;
      if (!skipPast("?>", 2)) return false;
      continue;
    }
    const QByteArrayView rest(p_, end_ - p_);
    if (rest.startsWith("<!--")) {
      p_ += 4;
      if (!skipPast("-->", 3)) return false;
      continue;
    }
    if (rest.startsWith("<![CDATA[")) {
      const char* start = p_ + 9;
      p_ = start;
      // CDATA is allowed only inside an element. The text token spans from after "<![CDATA[" up to
      // "]]>", and cdata_ tells decodeText to read no references in it.
      if (depth_ == 0 || !skipPast("]]>", 3)) {
        fail(ReadError::MalformedXml);
        return false;
      }
      token_ = Token::Text;
      text_ = QByteArrayView(start, p_ - 3 - start);
      cdata_ = true;
      return true;
    }
    // A document type declaration is refused rather than read, so no entity is ever declared or
    // expanded.
    if (rest.startsWith("<!DOCTYPE")) {
      fail(ReadError::Dtd);
      return false;
    }
    fail(ReadError::MalformedXml);
    return false;
  }
  // Reaching the end with elements open, or with no root at all, is malformed; otherwise the end
  // just gives Eof.
  if (depth_ > 0 || !rootDone_) fail(ReadError::MalformedXml);
  token_ = Token::Eof;
  return false;
}

bool XmlReader::malformed() {
  fail(ReadError::MalformedXml);
  return false;
}

bool XmlReader::skipPast(const char* marker, qsizetype length) {
  const QByteArrayView rest(p_, end_ - p_);
  const qsizetype at = rest.indexOf(QByteArrayView(marker, length));
  if (at < 0) {
    fail(ReadError::MalformedXml);
    return false;
  }
  p_ += at + length;
  return true;
}

bool XmlReader::startTag() {
  tagBegin_ = p_;
  // The position and markup count before the tag are kept so that passOver can jump past the
  // element and charge its markup from there.
  markupBeforeTag_ = markup_;
  scopeBeforeTag_ = bindings_.empty() ? 0 : bindings_.back().serial;
  const char* s = p_ + 1;
  Name element;
  if (!scanName(s, element)) return malformed();
  local_ = element.local;
  int declarations = 0;
  if (!scanAttributes(s, declarations)) return false;
  p_ = s;
  // Each element counts one against the markup budget shared by all parts, as each of its
  // attributes already has in scanAttributes.
  if (--markup_ < 0) {
    fail(ReadError::TooMuchMarkup);
    return false;
  }
  if (depth_ >= limits_.maxDepth) {
    fail(ReadError::TooDeep);
    return false;
  }
  // Records how many bindings were in scope before this element's declarations, so that
  // closeElement removes exactly the ones it adds.
  open_.push_back({element.qualified, static_cast<int>(bindings_.size())});
  deepest_ = std::max(deepest_, ++depth_);
  if (!attributesUnique()) return malformed();
  // Namespace declarations first, as they apply to the element's own name.
  if (declarations > 0 && !bindDeclarations()) return false;
  // An undeclared prefix on the element or an attribute is malformed. Unprefixed attributes keep
  // Ns::None, because they take no default namespace.
  if (!resolve(element.prefix, ns_)) return malformed();
  for (Attribute& a : attributes_)
    if (!a.prefix.isEmpty() && !resolve(a.prefix, a.ns)) return malformed();
  return true;
}

bool XmlReader::scanAttributes(const char*& s, int& declarations) {
  attributes_.clear();
  for (;;) {
    const char* before = s;
    while (isSpace(*s)) ++s;
    if (s >= end_) return malformed();
    if (*s == '>') {
      ++s;
      return true;
    }
    if (*s == '/') {
      if (s + 1 >= end_ || s[1] != '>') return malformed();
      s += 2;
      selfClosing_ = true;
      return true;
    }
    Name name;
    if (s == before || !scanName(s, name)) return malformed();  // attributes stand apart
    while (isSpace(*s)) ++s;
    if (*s != '=') return malformed();
    ++s;
    while (isSpace(*s)) ++s;
    if (*s != '"' && *s != '\'') return malformed();
    const char quote = *s++;
    // The value runs to the next quote of the same kind, so <a x='"'> holds a double quote.
    const auto* close =
        static_cast<const char*>(std::memchr(s, quote, static_cast<size_t>(end_ - s)));
    if (!close) return malformed();
    const QByteArrayView value(s, close - s);
    bool plain = true;
    if (!allowedChars(value, true, plain)) return malformed();
    s = close + 1;
    // The cap is checked before the attribute is added, so an element may carry exactly
    // maxAttributes of them, namespace declarations included.
    if (static_cast<int>(attributes_.size()) >= limits_.maxAttributes) {
      fail(ReadError::TooManyAttributes);
      return false;
    }
    if (--markup_ < 0) {
      fail(ReadError::TooMuchMarkup);
      return false;
    }
    // Names starting with xmlns are counted only so that bindDeclarations is skipped for elements
    // without any. It tells xmlns and xmlns:p apart itself.
    if (name.qualified.size() >= 5 && same(name.qualified.first(5), "xmlns")) ++declarations;
    attributes_.push_back({name.qualified, name.prefix, name.local, value, Ns::None, plain});
  }
}

bool XmlReader::attributesUnique() const {
  // Pairwise for the usual few, sorted for many.
  if (attributes_.size() <= 16) {
    for (size_t i = 0; i < attributes_.size(); ++i)
      for (size_t j = i + 1; j < attributes_.size(); ++j)
        if (same(attributes_[i].qualified, attributes_[j].qualified)) return false;
    return true;
  }
  std::vector<QByteArrayView> names;
  names.reserve(attributes_.size());
  for (const Attribute& a : attributes_) names.push_back(a.qualified);
  std::sort(names.begin(), names.end());
  // Once sorted, any duplicate pair stands side by side.
  return std::adjacent_find(names.begin(), names.end()) == names.end();
}

bool XmlReader::bindDeclarations() {
  size_t kept = 0;
  for (Attribute& a : attributes_) {
    // xmlns declares the default namespace and xmlns:p binds the prefix p. Neither stays among the
    // attributes: the others are moved down over them, in their order.
    const bool declaresDefault = same(a.qualified, "xmlns");
    if (declaresDefault || same(a.prefix, "xmlns")) {
      QByteArrayView uri = a.value;
      if (!a.plain) {
        QByteArray& out = decoded_.emplace_back();
        if (!decode(a.value, out, true)) return false;
        uri = out;
      }
      if (!bind(declaresDefault ? QByteArrayView() : a.local, uri)) return false;
      continue;
    }
    attributes_[kept++] = a;
  }
  attributes_.resize(kept);
  return true;
}

bool XmlReader::endTag() {
  const char* s = p_ + 2;
  const char* begin = s;
  while (kName[uchar(*s)] & kGoOn) ++s;
  const QByteArrayView qualified(begin, s - begin);
  while (isSpace(*s)) ++s;
  if (s >= end_ || *s != '>' || open_.empty() || !same(open_.back().qualified, qualified)) {
    fail(ReadError::MalformedXml);
    return false;
  }
  p_ = s + 1;
  closeElement();
  return true;
}

void XmlReader::closeElement() {
  // Removes the bindings this element declared. Closing the root sets rootDone_, after which no
  // start tag is accepted.
  unbindTo(open_.back().bindings);
  open_.pop_back();
  if (--depth_ == 0) rootDone_ = true;
}

void XmlReader::passOver(qsizetype bytes, qint64 markup) {
  // Moves past an element whose extent the caller has worked out: `bytes` from its '<', with
  // `markup` elements and attributes. It charges that count in place of what the tag itself
  // charged, then ends the element as if its end tag had been read.
  p_ = tagBegin_ + bytes;
  markup_ = markupBeforeTag_ - markup;
  // Past the budget the reading fails instead, and the element is not closed.
  if (markup_ < 0) return fail(ReadError::TooMuchMarkup);
  selfClosing_ = false;
  token_ = Token::End;
  closeElement();
}

bool XmlReader::bind(QByteArrayView prefix, QByteArrayView uri) {
  // The prefix xmlns cannot be bound, a prefix cannot be undeclared with an empty URI, and a
  // prefix holding a colon is malformed.
  if (prefix == "xmlns" || (!prefix.isEmpty() && uri.isEmpty()) || (prefix.contains(':'))) {
    fail(ReadError::MalformedXml);
    return false;
  }
  // All bindings in scope together are capped at maxAttributes, so declarations repeated down
  // nested elements stay bounded.
  if (static_cast<int>(bindings_.size()) >= limits_.maxAttributes) {
    fail(ReadError::TooManyAttributes);
    return false;
  }
  const int index = static_cast<int>(bindings_.size());
  // bindings_ is a stack. Each entry keeps the index latest_ held for its prefix before, or -1
  // when none, so that unbindTo can restore the outer binding.
  bindings_.push_back({prefix, namespaceOf(uri), latest_.value(prefix, -1), ++serials_});
  latest_.insert(prefix, index);
  // Any change to the bindings drops the one-entry cache that resolve keeps.
  cacheValid_ = false;
  return true;
}

void XmlReader::unbindTo(int count) {
  while (static_cast<int>(bindings_.size()) > count) {
    const Binding& b = bindings_.back();
    if (b.previous >= 0)
      latest_.insert(b.prefix, b.previous);
    else
      latest_.remove(b.prefix);
    bindings_.pop_back();
    cacheValid_ = false;
  }
}

bool XmlReader::resolve(QByteArrayView prefix, Ns& ns) {
  // A repeat of the prefix resolved last, with no binding changed since, is answered from the
  // cache.
  if (cacheValid_ && same(prefix, cachedPrefix_)) {
    ns = cachedNs_;
    return true;
  }
  // The prefix xml is bound by XML itself and needs no declaration.
  if (same(prefix, "xml")) {
    ns = Ns::Xml;
    return true;
  }
  const int index = latest_.value(prefix, -1);
  // An undeclared prefix fails. No prefix, with no default declared, means no namespace.
  if (index < 0 && !prefix.isEmpty()) return false;
  ns = index < 0 ? Ns::None : bindings_[index].ns;
  cachedPrefix_ = prefix;
  cachedNs_ = ns;
  cacheValid_ = true;
  return true;
}

bool XmlReader::decodeText(QByteArrayView raw, bool cdata, QString& out) {
  // Most text holds no reference, no line end and nothing refused: it is
  // checked as it is converted, and only the rest goes the long way.
  const qsizetype at = out.size();
  // The short path fails on '&' outside CDATA, on '\r' and other refused bytes, and on U+FFFE or
  // U+FFFF. What it appended is then cut off, and the text is checked and decoded before it is
  // appended again.
  if (appendUtf8To(out, raw, cdata ? Plain::AllowAmpersand : Plain::Only)) return true;
  out.truncate(at);
  bool plain = true;
  if (!allowedChars(raw, false, plain)) {
    fail(ReadError::MalformedXml);
    return false;
  }
  QByteArray decoded;
  if (cdata) {
    decoded = raw.toByteArray();
    // In CDATA only line ends are normalized: "\r\n" and a lone "\r" each become "\n".
    decoded.replace("\r\n", "\n").replace('\r', '\n');
  } else if (!decode(raw, decoded, false)) {
    return false;
  }
  appendUtf8To(out, decoded, Plain::Any);
  return true;
}

bool XmlReader::appendUtf8To(QString& out, QByteArrayView utf8, Plain plain) {
  // UTF-16 never takes more units than UTF-8 takes bytes.
  const qsizetype at = out.size();
  // The string is sized for the worst case first and cut to what was written at the end: a
  // four-byte character takes two units, and a byte that is not UTF-8 takes one.
  out.resize(at + utf8.size());
  char16_t* const begin = reinterpret_cast<char16_t*>(out.data());
  char16_t* dst = begin + at;
  const auto* p = reinterpret_cast<const uchar*>(utf8.data());
  const auto* end = p + utf8.size();
  while (p < end) {
    const uchar c = *p;
    if (c < 0x80) {
      // Bytes under 0x20 other than tab and line feed, '\r' included, are refused unless plain is
      // Any; '&' is refused only under Plain::Only.
      if (plain != Plain::Any &&
          ((c < 0x20 && c != '\t' && c != '\n') || (c == '&' && plain == Plain::Only)))
        return false;
      *dst++ = c;
      ++p;
      continue;
    }
    // Chinese text is three bytes a character: those go the short way.
    if ((c & 0xF0) == 0xE0 && end - p > 2 && (p[1] & 0xC0) == 0x80 && (p[2] & 0xC0) == 0x80) {
      const auto cp =
          static_cast<char16_t>(((c & 0x0F) << 12) | ((p[1] & 0x3F) << 6) | (p[2] & 0x3F));
      // Overlong forms below U+0800 and surrogates fall through to the general path, which turns
      // them into one U+FFFD per byte.
      if (cp >= 0x800 && (cp < 0xD800 || cp > 0xDFFF)) {
        if (plain != Plain::Any && cp >= 0xFFFE) return false;
        *dst++ = cp;
        p += 3;
        continue;
      }
    }
    // A lead byte, its continuation bytes, and the smallest code point that
    // needs them; anything else is one U+FFFD per byte.
    const int more = c >= 0xC2 && c <= 0xDF   ? 1
                     : c >= 0xE0 && c <= 0xEF ? 2
                     : c >= 0xF0 && c <= 0xF4 ? 3
                                              : 0;
    char32_t cp = more == 1 ? c & 0x1F : more == 2 ? c & 0x0F : c & 0x07;
    // For C3 A9, more is 1 and cp is (0x03 << 6) | 0x29 = 0xE9, which is at least 0x80, so é is
    // written as one unit. C0 80 has no valid lead byte and gives two U+FFFD.
    bool ok = more > 0 && end - p > more;
    for (int i = 1; ok && i <= more; ++i) {
      ok = (p[i] & 0xC0) == 0x80;
      cp = (cp << 6) | (p[i] & 0x3F);
    }
    ok = ok &&
         cp >= (more == 1   ? 0x80u
                : more == 2 ? 0x800u
                            : 0x10000u) &&
         cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
    if (!ok) {
      *dst++ = 0xFFFD;
      ++p;
      continue;
    }
    if (plain != Plain::Any && (cp == 0xFFFE || cp == 0xFFFF)) return false;
    // Code points from U+10000 up take a surrogate pair.
    if (cp >= 0x10000) {
      *dst++ = QChar::highSurrogate(cp);
      *dst++ = QChar::lowSurrogate(cp);
    } else {
      *dst++ = static_cast<char16_t>(cp);
    }
    p += more + 1;
  }
  out.truncate(dst - begin);
  return true;
}

bool XmlReader::decode(QByteArrayView raw, QByteArray& out, bool attribute) {
  out.reserve(raw.size());
  for (qsizetype i = 0; i < raw.size(); ++i) {
    const char c = raw[i];
    // Line ends are normalized: "\r\n" and a lone "\r" become "\n" in text. In an attribute they,
    // and any tab or "\n", each become one space.
    if (c == '\r') {
      if (i + 1 < raw.size() && raw[i + 1] == '\n') ++i;
      out.append(attribute ? ' ' : '\n');
      continue;
    }
    if (attribute && (c == '\t' || c == '\n')) {
      out.append(' ');
      continue;
    }
    if (c != '&') {
      out.append(c);
      continue;
    }
    const qsizetype semi = raw.indexOf(';', i + 1);
    // The ';' must come within 12 bytes of the '&', which &amp; and &#x10FFFF; both do.
    if (semi < 0 || semi - i > 12) {
      fail(ReadError::MalformedXml);
      return false;
    }
    const QByteArrayView ref = raw.sliced(i + 1, semi - i - 1);
    i = semi;
    if (ref == "lt")
      out.append('<');
    else if (ref == "gt")
      out.append('>');
    else if (ref == "amp")
      out.append('&');
    else if (ref == "quot")
      out.append('"');
    else if (ref == "apos")
      out.append('\'');
    else if (ref.startsWith('#') && ref.size() > 1) {
      const bool hex = ref[1] == 'x';
      const QByteArrayView digits = ref.sliced(hex ? 2 : 1);
      // Only plain digits pass, hex ones after a lowercase x, so signs, spaces and "&#;" are
      // refused before toUInt, whose overflow fails too. &#x1F600; gives 0x1F600, written through
      // xml::appendUtf8 once xml::isXmlChar accepts it.
      bool ok = !digits.isEmpty() && std::all_of(digits.begin(), digits.end(), [&](char d) {
        return (d >= '0' && d <= '9') ||
               (hex && ((d >= 'a' && d <= 'f') || (d >= 'A' && d <= 'F')));
      });
      const uint code = ok ? digits.toUInt(&ok, hex ? 16 : 10) : 0;
      if (!ok || !xml::isXmlChar(code)) {
        fail(ReadError::MalformedXml);
        return false;
      }
      xml::appendUtf8(out, code);
    } else {
      fail(ReadError::MalformedXml);  // no entity is declared
      return false;
    }
  }
  return true;
}

}  // namespace tess::docx

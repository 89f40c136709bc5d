#pragma once
// A pull reader for the XML parts of a package, working in place on the
// part's UTF-8 bytes. Only what the caller asks for is decoded: names and
// attribute values are views into the part, text is converted only when it
// is read. It is bounded: nesting, attributes per element and the markup of
// the whole package are capped, a DTD is refused, and no entity beyond the
// five predefined ones and character references exists, so reading takes
// time linear in the size of the part.
//
// Elements are read with one walker: children() visits the children of the
// current element and skips whatever a visitor leaves unread, text() collects
// the text of an element and all it holds. Both walk iteratively, so nothing
// a file holds deepens the stack beyond the depth cap.

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "docx/reading.h"

namespace tess::docx {

// Byte-wise equality, inline: names and prefixes are a few bytes long.
inline bool same(QByteArrayView a, QByteArrayView b) {
  if (a.size() != b.size()) return false;
  for (qsizetype i = 0; i < a.size(); ++i)
    if (a[i] != b[i]) return false;
  return true;
}

// The namespaces the readers look at; every other one is Other.
enum class Ns : std::uint8_t {
  None,
  Other,
  Xml,
  W,
  R,
  WP,
  A,
  Pic,
  MC,
  Vml,
  ContentTypes,
  Relationships
};

// Results of reading elements, kept by the elements' bytes, for
// XmlReader::readOnce(). A memo serves one reader.
template <typename T>
class XmlMemo {
 private:
  friend class XmlReader;
  struct Entry {
    QByteArrayView bytes;  // the whole element
    quint64 scope;         // the namespaces in scope around it
    qint64 markup;         // what it took from the markup cap
    int depth;             // the levels it spans, itself included
    T value;
  };
  std::vector<Entry> entries_;
  size_t replaced_ = 0;
};

class XmlReader {
 public:
  // `markup` is what is left of the package's markup cap; each element and
  // each attribute read takes one from it. The scans stop at the '\0' a
  // QByteArray keeps after its bytes.
  XmlReader(const QByteArray& part, const PackageLimits& limits, qint64& markup);

  // Moves to the root element; fails on a part without one.
  bool readRoot();
  // Reads past the rest of the part, where only blanks, comments and
  // processing instructions may follow the root.
  bool finish();

  // Calls visit() at the start of each child of the current element, up to
  // the end of the current element; visit() may read the child with
  // children() or text(), and what it leaves unread is skipped.
  template <typename Visit>
  bool children(Visit&& visit) {
    const int depth = depth_;
    while (next()) {
      if (depth_ < depth) return true;  // the current element's end
      if (token_ != Token::Start) continue;
      visit();
      if (depth_ > depth && !skipTo(depth)) return false;
      if (failed()) return false;
    }
    return false;
  }
  // Reads the current element with read() and keeps the result in `memo`;
  // an element whose bytes repeat, in the same namespace scope, those of one
  // read before is passed over and given that result: Word repeats the same
  // run properties on every run. Every cap counts as if it had been read.
  template <typename T, typename Read>
  T readOnce(XmlMemo<T>& memo, Read&& read) {
    const qsizetype left = end_ - tagBegin_;
    for (const auto& e : memo.entries_) {
      if (e.scope == scopeBeforeTag_ && e.bytes.size() <= left &&
          depth_ - 1 + e.depth <= limits_.maxDepth &&
          std::memcmp(tagBegin_, e.bytes.data(), static_cast<size_t>(e.bytes.size())) == 0) {
        passOver(e.bytes.size(), e.markup);
        return e.value;
      }
    }
    const char* begin = tagBegin_;
    const quint64 scope = scopeBeforeTag_;
    const qint64 markupBefore = markupBeforeTag_;
    const int depth = depth_;
    const int deepest = deepest_;
    deepest_ = depth_;
    T value = read();
    const int spanned = deepest_ - depth + 1;
    deepest_ = std::max(deepest, deepest_);
    if (!failed() && depth_ < depth) {
      typename XmlMemo<T>::Entry e{QByteArrayView(begin, p_ - begin), scope, markupBefore - markup_,
                                   spanned, value};
      if (memo.entries_.size() < 8) {
        memo.entries_.push_back(std::move(e));
      } else {
        memo.entries_[memo.replaced_] = std::move(e);
        memo.replaced_ = (memo.replaced_ + 1) % memo.entries_.size();
      }
    }
    return value;
  }

  // Appends the text of the current element and everything in it, and moves
  // past its end; fails with StoryTooLong when `out` would pass `maxLength`.
  bool text(QString& out, qsizetype maxLength);

  // The current element.
  Ns ns() const { return ns_; }
  QByteArrayView name() const { return local_; }
  bool is(Ns ns, QByteArrayView name) const { return ns_ == ns && same(local_, name); }
  // An attribute's value with references replaced, or an empty view. The view
  // lasts until the reader moves on.
  QByteArrayView attribute(Ns ns, QByteArrayView name);
  QString attributeString(Ns ns, QByteArrayView name) {
    return QString::fromUtf8(attribute(ns, name));
  }

  bool failed() const { return error_ != ReadError::None; }
  ReadError error() const { return error_; }
  // Refuses the part for a reason found by the caller.
  void fail(ReadError error);

 private:
  enum class Token : std::uint8_t { Start, End, Text, Eof };
  struct Attribute {
    QByteArrayView qualified, prefix, local, value;
    Ns ns = Ns::None;
    bool plain = true;  // the value needs no decoding
  };
  struct Binding {
    QByteArrayView prefix;
    Ns ns;
    int previous;    // the binding of the same prefix it hides, or -1
    quint64 serial;  // unique in the reader, so the innermost one names the scope
  };
  struct Open {
    QByteArrayView qualified;
    int bindings;  // bindings in scope before this element
  };

  bool next();
  bool skipTo(int depth);
  void closeElement();
  void passOver(qsizetype bytes, qint64 markup);
  bool startTag();
  // Reads the attributes of the start tag at `s` up to its end, which `s`
  // then passes; counts the namespace declarations among them.
  bool scanAttributes(const char*& s, int& declarations);
  bool attributesUnique() const;
  bool malformed();
  bool endTag();
  bool bindDeclarations();
  bool bind(QByteArrayView prefix, QByteArrayView uri);
  void unbindTo(int count);
  bool resolve(QByteArrayView prefix, Ns& ns);
  bool decodeText(QByteArrayView raw, bool cdata, QString& out);
  // Converts in place, without a string in between. Unless `plain` is Any,
  // stops with false at a control character other than tab and line feed,
  // at U+FFFE or U+FFFF, and, if it is Only, at '&'.
  enum class Plain : std::uint8_t { Only, AllowAmpersand, Any };
  bool appendUtf8To(QString& out, QByteArrayView utf8, Plain plain);
  bool decode(QByteArrayView raw, QByteArray& out, bool attribute);
  bool skipPast(const char* marker, qsizetype length);

  QByteArray converted_;  // the part as UTF-8, when it came in another encoding
  const char* p_ = nullptr;
  const char* end_ = nullptr;
  const PackageLimits& limits_;
  qint64& markup_;
  ReadError error_ = ReadError::None;

  Token token_ = Token::Eof;
  bool selfClosing_ = false;
  bool cdata_ = false;
  bool rootDone_ = false;
  int depth_ = 0;
  int deepest_ = 0;
  const char* tagBegin_ = nullptr;  // the current start tag
  qint64 markupBeforeTag_ = 0;
  quint64 scopeBeforeTag_ = 0;
  quint64 serials_ = 0;
  Ns ns_ = Ns::None;
  QByteArrayView local_;
  QByteArrayView text_;
  std::vector<Attribute> attributes_;
  std::vector<QByteArray> decoded_;  // values with references, until the reader moves on
  std::vector<Open> open_;
  std::vector<Binding> bindings_;
  QHash<QByteArrayView, int> latest_;  // prefix -> its binding in scope
  QByteArrayView cachedPrefix_;
  Ns cachedNs_ = Ns::None;
  bool cacheValid_ = false;
};

}  // namespace tess::docx

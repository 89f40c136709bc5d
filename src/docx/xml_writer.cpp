#include "docx/xml_writer.h"

namespace tess::docx::xml {

bool isXmlChar(char32_t c) {
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
         (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

void appendUtf8(QByteArray& out, char32_t c) {
  if (c < 0x80) {
    out.append(static_cast<char>(c));
  } else if (c < 0x800) {
    out.append(static_cast<char>(0xC0 | (c >> 6)));
    out.append(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.append(static_cast<char>(0xE0 | (c >> 12)));
    out.append(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.append(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.append(static_cast<char>(0xF0 | (c >> 18)));
    out.append(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.append(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.append(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

namespace {

void appendEscaped(QByteArray& out, QStringView text, bool value) {
  const char16_t* p = text.utf16();
  const char16_t* end = p + text.size();
  while (p < end) {
    // Plain ASCII, the bulk of markup-heavy text, in one append.
    const char16_t* run = p;
    while (p < end && *p < 0x80 && *p >= 0x20 && *p != u'&' && *p != u'<' && *p != u'>' &&
           *p != u'"')
      ++p;
    if (p > run) {
      const qsizetype at = out.size();
      out.resize(at + (p - run));
      char* dst = out.data() + at;
      for (const char16_t* c = run; c < p; ++c) *dst++ = static_cast<char>(*c);
    }
    if (p == end) break;
    char32_t c = *p++;
    switch (c) {
      case u'&': out.append("&amp;"); continue;
      case u'<': out.append("&lt;"); continue;
      case u'>': out.append("&gt;"); continue;
      case u'"': out.append(value ? QByteArrayView("&quot;") : QByteArrayView("\"")); continue;
      // Line ends and, in values, tabs would be normalised away by a reader.
      case u'\r': out.append("&#13;"); continue;
      case u'\n': out.append(value ? QByteArrayView("&#10;") : QByteArrayView("\n")); continue;
      case u'\t': out.append(value ? QByteArrayView("&#9;") : QByteArrayView("\t")); continue;
      default: break;
    }
    if (QChar::isHighSurrogate(c)) {
      if (p == end || !QChar::isLowSurrogate(*p)) continue;  // half a pair is no character
      c = QChar::surrogateToUcs4(static_cast<char16_t>(c), *p++);
    } else if (QChar::isLowSurrogate(c)) {
      continue;
    }
    if (!isXmlChar(c)) continue;
    appendUtf8(out, c);
  }
}

}  // namespace

void appendText(QByteArray& out, QStringView text) { appendEscaped(out, text, false); }

void appendAttribute(QByteArray& out, QByteArrayView name, QStringView value) {
  out.append(' ').append(name).append("=\"");
  appendEscaped(out, value, true);
  out.append('"');
}

void appendAttribute(QByteArray& out, QByteArrayView name, qint64 value) {
  out.append(' ').append(name).append("=\"").append(QByteArray::number(value)).append('"');
}

}  // namespace tess::docx::xml

#pragma once
// Writing XML straight into the bytes of a part. Markup is appended as
// written; text and attribute values go through these, which escape them
// and leave out every character XML cannot hold.

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>

namespace tess::docx::xml {

// The declaration every part starts with.
inline constexpr char kDeclaration[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";

// Whether XML can hold the code point at all.
bool isXmlChar(char32_t c);
// One code point as UTF-8.
void appendUtf8(QByteArray& out, char32_t c);

// Text as UTF-8, with &, < and > escaped.
void appendText(QByteArray& out, QStringView text);
// ` name="value"`, the value escaped as text and quotes too.
void appendAttribute(QByteArray& out, QByteArrayView name, QStringView value);
void appendAttribute(QByteArray& out, QByteArrayView name, qint64 value);

}  // namespace tess::docx::xml

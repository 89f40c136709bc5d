#pragma once
// Qt texts as readable UTF-8 in failure messages.

#include <QString>
#include <QStringList>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList& texts, std::ostream* os) {
  *os << "[\"" << texts.join(QStringLiteral("\", \"")).toStdString() << "\"]";
}

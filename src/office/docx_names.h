#pragma once
// Namespace, content-type and relationship names of word-processing packages.

#include <QString>

namespace tess::office {

namespace ns {
inline const QString w = QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main");
inline const QString r = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
inline const QString wp = QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing");
inline const QString a = QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/main");
inline const QString pic = QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/picture");
inline const QString mc = QStringLiteral("http://schemas.openxmlformats.org/markup-compatibility/2006");
inline const QString vml = QStringLiteral("urn:schemas-microsoft-com:vml");
inline const QString contentTypes = QStringLiteral("http://schemas.openxmlformats.org/package/2006/content-types");
inline const QString packageRels = QStringLiteral("http://schemas.openxmlformats.org/package/2006/relationships");
}  // namespace ns

namespace ct {
inline const QString mainDocument =
    QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml");
inline const QString styles = QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml");
inline const QString settings =
    QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml");
}  // namespace ct

namespace rel {
inline const QString base = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/");
inline const QString officeDocument = base + QStringLiteral("officeDocument");
inline const QString styles = base + QStringLiteral("styles");
inline const QString settings = base + QStringLiteral("settings");
inline const QString image = base + QStringLiteral("image");
}  // namespace rel

// An A4 page with the margins a new Chinese Word document has.
inline constexpr int kPageWidthTwips = 11906;
inline constexpr int kPageMarginTwips = 1800;
inline constexpr qint64 kEmuPerTwip = 635;

}  // namespace tess::office

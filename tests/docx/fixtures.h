#pragma once
// Documents the office tests work on, made with the engine itself.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <ostream>
#include <vector>

#include "docx/document_model.h"
#include "docx/reading.h"

namespace tess::testing {

// A small PNG of one colour.
QByteArray pngPicture(QColor colour, int width = 60, int height = 30);

// A PNG of one-pixel black and white columns, one bit a pixel: small to
// make and to store at any size, and it loses its strokes when scaled down
// without smoothing.
QByteArray stripedPicture(int width, int height);

// A progressive JPEG of one grey, with empty scans (a scan's header and no
// data) after its own until it has `scans` of them.
QByteArray jpegWithScans(int width, int height, int scans);

// A picture of `png` (or of a JPEG) drawn at `width` × `height` pixels at 96 dpi.
std::shared_ptr<docx::Picture> pictureOf(const QByteArray& png, int width, int height);

// A question bank: 单选题第1题 spans two paragraphs, 单选题第2题 holds a red
// picture between two texts, 多选题第1题 is one paragraph in 黑体 12; each
// bookmark stops before its last paragraph end. Text outside the bookmarks
// ("题库说明") is never inserted.
docx::DocumentModel bankDocument();

// Writes bytes to a file; returns false if it could not.
bool writeFile(const QString& path, const QByteArray& bytes);

// A zip of the given parts, for packages the engine would never write.
QByteArray zipOf(const std::vector<std::pair<QString, QByteArray>>& parts);

// A package with the given main part and the usual parts around it.
QByteArray packageWithBody(const QByteArray& documentXml, const QByteArray& extraRels = {},
                           std::vector<std::pair<QString, QByteArray>> extraParts = {});

}  // namespace tess::testing

namespace tess::docx {
// Failures by name in test output.
void PrintTo(ReadError error, std::ostream* out);
}  // namespace tess::docx

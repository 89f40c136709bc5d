#pragma once
// Question banks for the tests, written by the engine: every question names
// its key, so that a document shows which question stands where.

#include <QString>
#include <QStringList>

#include "docx/document_model.h"

namespace tess::testing {

// The first, the second and the last question of each kind.
QStringList fewKeys();
// All 152 keys in the order of the full list.
QStringList everyKey();

// A bank with the questions `keys`. 单选题第1题 spans two paragraphs (stem and
// choices), 简答题第1题 is in 黑体 12, 实验题第15题 holds a picture taller than
// the preview box in a paragraph between two texts; every other question is one line in
// 宋体 10.5. Each bookmark stops before its question's paragraph end, and a
// heading outside the bookmarks is never used.
docx::DocumentModel fixtureBank(const QStringList& keys);

// The text of the question `key` as its bookmark covers it (paragraph ends
// as "\r", the picture as U+FFFC).
QString questionText(const QString& key);

}  // namespace tess::testing

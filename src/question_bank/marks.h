#pragma once
// The marks of the bank's texts: ^{…} raises and _{…} lowers its letters
// (X^{B}X^{b}, F_{1}, ^{32}P); a lone "_" is the blank of a genotype (A_B_).

#include <QString>
#include <optional>
#include <vector>

#include "docx/document_model.h"

namespace tess::question_bank {

// A piece of marked text with the way its letters stand.
struct Run {
  QString text;
  docx::VerticalAlign vertical = docx::VerticalAlign::Baseline;
  bool operator==(const Run&) const = default;
};

// Runs of marked text; none when the marks are malformed (an unclosed or
// empty brace, a stray brace, ^ without its brace, _ before a digit without
// its brace, a mark inside a mark).
std::optional<std::vector<Run>> SplitMarks(const QString& marked);

// The text as it reads, marks removed.
QString PlainText(const QString& marked);

}  // namespace tess::question_bank

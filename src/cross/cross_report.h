#pragma once
// The report of a cross typed into a new Word document: its texts, and the
// Word calls that type them.

#include <QDate>
#include <QString>
#include <QTime>

namespace tess::office {
class WordSession;
}

namespace tess::cross {

// What the report reads of the form after the analyses are refreshed.
struct CrossReportSource {
  QString text1;    // the father's genotype
  QString qbbx;     // his phenotype words
  QString text2;    // the mother's genotype
  QString mbbx;     // her phenotype words
  QString label1;   // the gametes of both parents
  QString label10;  // the report copy of the offspring genotypes
  QString label7;   // the offspring phenotypes
};

struct CrossReport {
  QString ReportTitle;
  QString ReportBody;
  QString ReportFooter;
};

QString ParentsSentence(const CrossReportSource& source);
CrossReport MakeCrossReport(const CrossReportSource& source, const QDate& date, const QTime& time);

// Types the report at the selection of a session with a new document.
void TypeCrossReport(office::WordSession& word, const CrossReport& report);

}  // namespace tess::cross

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "fixtures.h"
#include "office/docx.h"
#include "office/word_session.h"
#include "office_fakes.h"

namespace tess::office {
namespace {

using testing::packageWithBody;
using testing::zipOf;

const QByteArray kBodyOpen =
    "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>";
const QByteArray kBodyClose = "</w:body></w:document>";

QByteArray goodDocx() { return *writeDocx(testing::bankDocument()); }

struct BadInput {
  const char* what;
  std::function<QByteArray()> bytes;
};

const BadInput kBadInputs[] = {
    {"empty file", [] { return QByteArray(); }},
    {"not a zip", [] { return QByteArray("<w:document/>"); }},
    {"truncated zip", [] { return goodDocx().left(goodDocx().size() / 2); }},
    {"zip cut before its directory", [] { return goodDocx().chopped(30); }},
    {"damaged compressed data",
     [] {
       QByteArray b = goodDocx();
       const auto at = b.indexOf("word/document.xml") + 40;
       for (int i = 0; i < 40; ++i) b[at + i] = static_cast<char>(b[at + i] ^ 0x5A);
       return b;
     }},
    {"malformed XML", [] { return packageWithBody(kBodyOpen + "<w:p><w:r><w:t>断</w:r></w:p>" + kBodyClose); }},
    {"unclosed XML", [] { return packageWithBody(kBodyOpen + "<w:p><w:r><w:t>断"); }},
    {"undeclared prefix", [] { return packageWithBody(kBodyOpen + "<x:p/>" + kBodyClose); }},
    {"entity declarations",
     [] {
       return packageWithBody("<?xml version=\"1.0\"?><!DOCTYPE d [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b "
                              "\"&a;&a;&a;&a;&a;&a;&a;&a;\">]>" +
                              kBodyOpen + "<w:p><w:r><w:t>&b;&b;&b;</w:t></w:r></w:p>" + kBodyClose);
     }},
    {"another root element", [] { return packageWithBody("<html><body>x</body></html>"); }},
    {"missing main part",
     [] {
       return zipOf({{QStringLiteral("[Content_Types].xml"), "<Types/>"},
                     {QStringLiteral("_rels/.rels"),
                      "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                      "<Relationship Id=\"r\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                      "relationships/officeDocument\" Target=\"word/document.xml\"/></Relationships>"}});
     }},
    {"missing relationships",
     [] {
       return zipOf({{QStringLiteral("[Content_Types].xml"), "<Types/>"},
                     {QStringLiteral("word/document.xml"), kBodyOpen + kBodyClose}});
     }},
    {"main part outside the package",
     [] {
       return zipOf({{QStringLiteral("[Content_Types].xml"), "<Types/>"},
                     {QStringLiteral("_rels/.rels"),
                      "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                      "<Relationship Id=\"r\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                      "relationships/officeDocument\" Target=\"../../etc/passwd\"/></Relationships>"}});
     }},
    {"deep nesting",
     [] {
       QByteArray deep = kBodyOpen + "<w:p>";
       for (int i = 0; i < 5000; ++i) deep += "<w:hyperlink>";
       for (int i = 0; i < 5000; ++i) deep += "</w:hyperlink>";
       return packageWithBody(deep + "</w:p>" + kBodyClose);
     }},
    {"zip bomb",
     [] {
       // 40 MiB of blanks inflate from a few tens of kilobytes.
       QByteArray body = kBodyOpen + "<w:p><w:r><w:t>";
       body += QByteArray(40 << 20, ' ');
       return packageWithBody(body + "</w:t></w:r></w:p>" + kBodyClose);
     }},
    {"too many entries",
     [] {
       std::vector<std::pair<QString, QByteArray>> parts;
       for (int i = 0; i < 3000; ++i) parts.emplace_back(QStringLiteral("junk/%1").arg(i), QByteArray());
       return packageWithBody(kBodyOpen + kBodyClose, {}, std::move(parts));
     }},
};

class BadInputTest : public ::testing::TestWithParam<BadInput> {};

TEST_P(BadInputTest, OpenFailsCleanly) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("bad.docx"));
  ASSERT_TRUE(testing::writeFile(path, GetParam().bytes()));
  testing::FakeServices fakes;
  testing::FakeOffice office(fakes, dir.filePath(QStringLiteral("docs")));
  auto word = office.word.start();
  EXPECT_FALSE(word->Documents().Open(path, false).valid());
  EXPECT_FALSE(word->Documents().Item(QStringLiteral("bad.docx")).valid());
  word->Documents().Add();
  EXPECT_FALSE(word->Selection().InsertFile(path, QStringLiteral("单选题第1题")));
}

INSTANTIATE_TEST_SUITE_P(Docx, BadInputTest, ::testing::ValuesIn(kBadInputs),
                         [](const ::testing::TestParamInfo<BadInput>& info) {
                           std::string name = info.param.what;
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

TEST(BadInput, AHugeFileIsRefusedBeforeItIsRead) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("huge.docx"));
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(goodDocx());
  ASSERT_TRUE(f.resize(4LL << 30));  // sparse: takes no room on disk
  f.close();
  testing::FakeServices fakes;
  testing::FakeOffice office(fakes, dir.filePath(QStringLiteral("docs")));
  auto word = office.word.start();
  EXPECT_FALSE(word->Documents().Open(path, false).valid());
}

TEST(BadInput, TheSameDocumentStillOpensWhenSound) {
  EXPECT_TRUE(readDocx(goodDocx()));
}

}  // namespace
}  // namespace tess::office

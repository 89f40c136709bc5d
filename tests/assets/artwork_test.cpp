// The artwork program draws nothing in a stand-in face. With faces hidden
// from fontconfig (the system's own configuration, less their files) it
// names each missing face and its package and leaves its folder unmade; with
// every face there it draws exactly the pictures the build embeds.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <map>
#include <vector>

namespace {

struct HiddenFaces {
  const char* name;
  std::vector<const char*> globs;               // the font files fontconfig rejects
  std::vector<std::vector<const char*>> lines;  // the words of each missing face's line
};

const HiddenFaces kCases[] = {
    {"None", {}, {}},
    {"PlateLettering",
     {"*/DejaVuSansCondensed*"},
     {{"\"DejaVu Sans Condensed\"", "fonts-dejavu-extra"}}},
    // Zen Hei, the next substitute, would letter 微软雅黑 in another face.
    {"FirstSubstitute",
     {"*/wqy-microhei.ttc"},
     {{"\"WenQuanYi Micro Hei\"", "微软雅黑", "fonts-wqy-microhei"}}},
    {"TwoFaces",
     {"*/ukai.ttc", "*/DejaVuSansCondensed*"},
     {{"\"AR PL UKai CN\"", "fonts-arphic-ukai"},
      {"\"DejaVu Sans Condensed\"", "fonts-dejavu-extra"}}},
};

class HidingFaces : public ::testing::TestWithParam<HiddenFaces> {};

// The relative path and bytes of every file under `folder`.
std::map<QString, QByteArray> filesUnder(const QString& folder) {
  std::map<QString, QByteArray> files;
  QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    QFile file(it.next());
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    files[QDir(folder).relativeFilePath(file.fileName())] = file.readAll();
  }
  return files;
}

TEST_P(HidingFaces, NamesEachMissingFaceAndDrawsNothingWithout) {
  const HiddenFaces& c = GetParam();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QFile config(dir.filePath(QStringLiteral("fonts.conf")));
  ASSERT_TRUE(config.open(QIODevice::WriteOnly));
  {
    QTextStream s(&config);
    s << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
         "<fontconfig>\n  <include ignore_missing=\"no\">/etc/fonts/fonts.conf</include>\n"
         "  <selectfont><rejectfont>";
    for (const char* glob : c.globs) s << "<glob>" << glob << "</glob>";
    s << "</rejectfont></selectfont>\n</fontconfig>\n";
  }
  config.close();

  QProcess artwork;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("FONTCONFIG_FILE"), config.fileName());
  artwork.setProcessEnvironment(env);
  // A folder named relative to where the program runs.
  artwork.setWorkingDirectory(dir.path());
  artwork.start(QStringLiteral(TESS_ARTWORK),
                QStringList{QStringLiteral("art")} + QStringLiteral(TESS_ART_NAMES).split(u' '));
  const QString out = dir.filePath(QStringLiteral("art"));
  ASSERT_TRUE(artwork.waitForFinished(300'000));
  const QString errors = QString::fromUtf8(artwork.readAllStandardError());

  QStringList faceLines;
  for (const QString& line : errors.split(u'\n'))
    if (line.startsWith(QStringLiteral("the face "))) faceLines << line;
  ASSERT_EQ(faceLines.size(), qsizetype(c.lines.size())) << errors.toStdString();
  for (size_t i = 0; i < c.lines.size(); ++i)
    for (const char* word : c.lines[i])
      EXPECT_TRUE(faceLines[qsizetype(i)].contains(QString::fromUtf8(word)))
          << faceLines[qsizetype(i)].toStdString() << " lacks " << word;

  if (c.lines.empty()) {
    EXPECT_EQ(artwork.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(artwork.exitCode(), 0) << errors.toStdString();
    const auto drawn = filesUnder(out);
    const auto built = filesUnder(QStringLiteral(TESS_ART_DIR));
    ASSERT_FALSE(built.empty());
    EXPECT_EQ(drawn.size(), built.size());
    for (const auto& [name, bytes] : built) {
      const auto it = drawn.find(name);
      EXPECT_TRUE(it != drawn.end() && it->second == bytes)
          << name.toStdString() << " is not drawn as the build drew it";
    }
  } else {
    EXPECT_NE(artwork.exitCode(), 0);
    EXPECT_FALSE(QFileInfo::exists(out)) << "drawn without the face";
  }
}

INSTANTIATE_TEST_SUITE_P(Artwork, HidingFaces, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

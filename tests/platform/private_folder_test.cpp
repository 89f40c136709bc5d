// Folders of this user alone, where the single-instance link listens and the
// documents shown are written.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/private_folder.h"
#include "private_folders.h"

namespace tess::platform {
namespace {

using testing::NoRuntimeFolder;
using testing::ScopedEnv;
using testing::TakenFolder;

TEST_F(NoRuntimeFolder, TheUsersOwnFolderIsMadePrivateAndHoldsSocketAndDocuments) {
  // The folder is named after this user's numeric id, inside the temporary folder the fixture sets
  // up.
  EXPECT_EQ(own(), temp.path() + QStringLiteral("/tessaline-") + QString::number(getuid()));
  EXPECT_EQ(privateTempFolder(), own()) << "the documents go there";
  EXPECT_EQ(privateRuntimeFolder(), own()) << "the first copy listens there";
  // lstat rather than stat, so a link at this path would be reported as itself and not as its
  // target.
  struct stat st {};
  ASSERT_EQ(::lstat(QFile::encodeName(own()).constData(), &st), 0);
  // Only the permission bits are compared: read, write and search for the owner alone.
  EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST_P(TakenFolder, AFreshFolderOfOurOwnStandsInAndLaterCopiesFindIt) {
  // The fixture's parameter leaves own() in a state that ensurePrivateFolder refuses.
  EXPECT_FALSE(ensurePrivateFolder(own()));
  const QString fallback = privateTempFolder();
  ASSERT_FALSE(fallback.isEmpty()) << "the documents and the single-instance rule go on";
  EXPECT_NE(fallback, own());
  // The fallback is own() followed by a dash and a suffix, so it sits beside the refused folder.
  EXPECT_TRUE(fallback.startsWith(own() + QLatin1Char('-')));
  EXPECT_TRUE(ensurePrivateFolder(fallback));
  EXPECT_EQ(privateRuntimeFolder(), fallback);
  EXPECT_EQ(privateTempFolder(), fallback) << "a later copy finds the same folder";
  // The refused folder must stay empty after the fallback has been made and used.
  EXPECT_EQ(entries(own()), QStringList()) << "nothing goes into the folder that is not ours";
}

// An empty prefix; takenCaseName names each instance after its case.
INSTANTIATE_TEST_SUITE_P(, TakenFolder, ::testing::ValuesIn(testing::kTakenCases),
                         testing::takenCaseName);

TEST_F(NoRuntimeFolder, EveryFolderOnTheWayMustBeSafe) {
  const QString open = temp.filePath(QStringLiteral("open"));
  ASSERT_TRUE(QDir().mkdir(open));
  ::chmod(QFile::encodeName(open).constData(), 0777);  // writable by all, not sticky
  // A folder that anyone can write to and that lacks the sticky bit spoils every path below it.
  EXPECT_FALSE(ensurePrivateFolder(open + QStringLiteral("/mine")));
  ::chmod(QFile::encodeName(open).constData(), 01777);
  EXPECT_TRUE(ensurePrivateFolder(open + QStringLiteral("/mine")));
  const QString link = temp.filePath(QStringLiteral("link"));
  ASSERT_TRUE(QFile::link(open + QStringLiteral("/mine"), link));
  // The link points to the folder just accepted, yet a link at the path itself is refused.
  EXPECT_FALSE(ensurePrivateFolder(link)) << "a link is not a folder of ours";
}

TEST(UserTempFolder, OnlyAnExistingAbsoluteFolderOtherThanTheRoot) {
  QTemporaryDir temp;
  const struct {
    QByteArray tmpdir;
    QString expected;
  } cases[] = {{temp.path().toLocal8Bit(), temp.path()},
               {"/no/such/folder", QStringLiteral("/tmp")},
               {"relative", QStringLiteral("/tmp")},
               {"/", QStringLiteral("/tmp")},
               {"", QStringLiteral("/tmp")},
               {QByteArray(), QStringLiteral("/tmp")}};
  for (const auto& c : cases) {
    ScopedEnv env{"TMPDIR", c.tmpdir};
    // A relative path, the root, an empty value or a folder that does not exist all fall back to
    // /tmp.
    EXPECT_EQ(userTempFolder(), c.expected) << c.tmpdir.toStdString();
  }
}

}  // namespace
}  // namespace tess::platform

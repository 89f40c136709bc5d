#pragma once
// The private folders as the platform, the single-instance link and the
// document viewer each find them: an environment of the test's own, and the
// ways the folder's name may be taken by a folder that is not ours.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <ostream>
#include <string>

#include "platform/private_folder.h"
#include "scoped_env.h"

namespace tess::testing {

// A temporary folder with no runtime folder, as on a machine without a
// session manager: everything falls back to the temporary folder.
struct NoRuntimeFolder : ::testing::Test {
  QTemporaryDir temp;
  ScopedEnv tmpdir{"TMPDIR", temp.path().toLocal8Bit()};
  ScopedEnv runtime{"XDG_RUNTIME_DIR", QByteArray()};
  QString own() const { return platform::userPrivateFolder(); }
  // Whatever stands in the folder, hidden or not.
  static QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden |
                                  QDir::System);
  }
};

// Ways the named folder may stand there without being ours alone.
enum class Taken { ByAnotherUser, OpenToAll, OpenToOthers, AsALink, AsAFile };

struct TakenCase {
  const char* name;
  Taken taken;
};

inline void PrintTo(const TakenCase& c, std::ostream* os) { *os << c.name; }

inline constexpr TakenCase kTakenCases[] = {{"ByAnotherUser", Taken::ByAnotherUser},
                                            {"OpenToAll", Taken::OpenToAll},
                                            {"OpenToOthers", Taken::OpenToOthers},
                                            {"AsALink", Taken::AsALink},
                                            {"AsAFile", Taken::AsAFile}};

inline std::string takenCaseName(const ::testing::TestParamInfo<TakenCase>& info) {
  return info.param.name;
}

// The folder's name taken when the test calls take(): a folder of ours that
// stands there already, documents and all, is changed or put aside.
class FolderToTake : public NoRuntimeFolder, public ::testing::WithParamInterface<TakenCase> {
 protected:
  void SetUp() override {
    if (GetParam().taken == Taken::ByAnotherUser && getuid() != 0) {
      GTEST_SKIP() << "needs root to play the other user";
    }
  }

  void take() {
    const QByteArray path = QFile::encodeName(own());
    const QString elsewhere = temp.filePath(QStringLiteral("elsewhere"));
    switch (GetParam().taken) {
      case Taken::ByAnotherUser:
        // Closed to others, so that only the owner is wrong.
        ASSERT_TRUE(QDir().mkpath(own()));
        ASSERT_EQ(::chmod(path.constData(), 0700), 0);
        ASSERT_EQ(::chown(path.constData(), 4242, 4242), 0);
        return;
      case Taken::OpenToAll:
      case Taken::OpenToOthers: {
        const mode_t mode = GetParam().taken == Taken::OpenToAll ? 0777 : 0755;
        ASSERT_TRUE(QDir().mkpath(own()));
        ASSERT_EQ(::chmod(path.constData(), mode), 0);
        return;
      }
      case Taken::AsALink:
        // To a private folder of ours, so that only the link is wrong.
        ASSERT_TRUE(QFileInfo::exists(own()) ? QDir().rename(own(), elsewhere)
                                             : QDir().mkdir(elsewhere));
        ASSERT_EQ(::chmod(QFile::encodeName(elsewhere).constData(), 0700), 0);
        ASSERT_TRUE(QFile::link(elsewhere, own()));
        return;
      case Taken::AsAFile:
        ASSERT_TRUE(!QFileInfo::exists(own()) || QDir(own()).removeRecursively());
        ASSERT_TRUE(QFile(own()).open(QIODevice::WriteOnly));
        return;
    }
  }
};

// The folder's name taken before the test begins.
class TakenFolder : public FolderToTake {
 protected:
  void SetUp() override {
    FolderToTake::SetUp();
    if (!IsSkipped()) take();
  }
};

}  // namespace tess::testing

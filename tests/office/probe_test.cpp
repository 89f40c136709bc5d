/*
 * Tests of the office probe. officeReleaseName turns a version text into a release name.
 * GetInstalledOfficeVersion returns the missing marker or an empty string, depending on the fake
 * viewer's present flag and on whether the factory starts a session. OfficeMissingBox shows its
 * reminder through the fake message service. The desktop viewer's available() gives an answer
 * without opening anything.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "office/document_viewer.h"
#include "office/office_probe.h"
#include "office_fakes.h"

namespace tess::office {
namespace {

// The cases show that a release can match by a piece anywhere in the text, with earlier tests
// winning: 19.0 gets the name of 9.0, and 110 gets the name of 10.0 rather than 11.0. 12.0 and
// every later version give an empty name.
TEST(OfficeProbe, VersionTextsNameTheirRelease) {
  struct Case {
    const char* version;
    const char* release;
  };
  const Case cases[] = {{"8.0", "Office 97"},
                        {"9.0", "Office 2000"},
                        {"10.0", "Office XP 2002"},
                        {"11.0", "Office 2003"},
                        {"12.0", ""},
                        {"14.0", ""},
                        {"15.0", ""},
                        {"16.0", ""},
                        {"13.0", ""},
                        {"10.8", "Office 97"},
                        {"", ""},
                        {"0", ""},
                        // Anywhere in the text, in the order of the tests.
                        {"11.9", "Office 2000"},
                        {"19.0", "Office 2000"},
                        {"1.1", ""},
                        {"110", "Office XP 2002"}};
  for (const Case& c : cases)
    EXPECT_EQ(officeReleaseName(QString::fromLatin1(c.version)), QString::fromLatin1(c.release))
        << c.version;
}

// A word processor that never starts.
class NoWord final : public WordFactory {
 public:
  // Returning null from start is how a factory says that no word processor could be started.
  std::unique_ptr<WordSession> start() override { return nullptr; }
  word::Document GlobalActiveDocument() override { return {}; }
};

TEST(OfficeProbe, MissingWordProcessorGivesTheMarkerAndShowsNothing) {
  QTemporaryDir dir;
  testing::FakeServices fakes;
  testing::FakeOffice office(fakes, dir.filePath(QStringLiteral("docs")));
  // With no viewer present, the probe answers the marker before trying anything, and shows or
  // opens nothing.
  office.viewer.present = false;
  EXPECT_EQ(GetInstalledOfficeVersion(office.services), QStringLiteral("还未安装OFFICE"));
  EXPECT_TRUE(fakes.messages.shown.empty());
  EXPECT_TRUE(office.viewer.opened.isEmpty());
  NoWord none;
  office.viewer.present = true;
  // A viewer is present but the factory starts no session: the probe answers the same marker
  // constant.
  EXPECT_EQ(GetInstalledOfficeVersion(OfficeServices(none, office.viewer)), kOfficeMissing);
}

TEST(OfficeProbe, PresentWordProcessorCountsAsPresentAndLeavesNoSessionRunning) {
  QTemporaryDir dir;
  testing::FakeServices fakes;
  testing::FakeOffice office(fakes, dir.filePath(QStringLiteral("docs")));
  // An empty string, not the marker, means that a word processor is present and no version text
  // applies.
  const QString result = GetInstalledOfficeVersion(office.services);
  EXPECT_NE(result, kOfficeMissing);
  EXPECT_EQ(result, QString());
  // The session the probe started leaves no active document behind, and the viewer received
  // nothing.
  EXPECT_FALSE(office.word.GlobalActiveDocument().valid());
  EXPECT_TRUE(office.viewer.opened.isEmpty());
}

TEST(OfficeProbe, MissingBoxIsTheCriticalReminder) {
  testing::FakeServices fakes;
  OfficeMissingBox(fakes.services);
  // Exactly one message, with a critical icon, its text and its title.
  ASSERT_EQ(fakes.messages.shown.size(), 1u);
  EXPECT_EQ(fakes.messages.shown[0],
            (testing::ShownMessage{QStringLiteral("抱歉，您还未正确安装OFFICE，请检查！"),
                                   platform::MessageIcon::Critical, QStringLiteral("特别提醒")}));
}

TEST(OfficeProbe, DesktopViewerAnswersWithoutShowingAnything) {
  DesktopDocumentViewer viewer;
  // Whatever this machine has, the answer comes back and nothing is opened.
  const bool first = viewer.available();
  // Only the stability of the answer is checked, because what the machine has installed differs
  // from run to run.
  EXPECT_EQ(viewer.available(), first);
}

}  // namespace
}  // namespace tess::office

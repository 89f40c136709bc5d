#include "office/office_probe.h"

#include "office/document_viewer.h"
#include "office/word_session.h"
#include "platform/services.h"

namespace tess::office {

QString officeReleaseName(const QString& versionText) {
  static const std::pair<const char*, const char*> rules[] = {
      {"8", "Office 97"}, {"9", "Office 2000"}, {"10", "Office XP 2002"}, {"11", "Office 2003"}};
  for (const auto& [needle, release] : rules)
    if (versionText.contains(QLatin1String(needle))) return QString::fromLatin1(release);
  return {};
}

QString GetInstalledOfficeVersion(const OfficeServices& office) {
  if (!office.viewer->available()) return kOfficeMissing;
  std::unique_ptr<WordSession> word = office.word->start();
  if (!word) return kOfficeMissing;
  const QString version = word->Version();
  word->Quit();
  return officeReleaseName(version);
}

void OfficeMissingBox(const platform::Services& services) {
  services.messages->show(QStringLiteral("抱歉，您还未正确安装OFFICE，请检查！"),
                          platform::MessageIcon::Critical, QStringLiteral("特别提醒"));
}

}  // namespace tess::office

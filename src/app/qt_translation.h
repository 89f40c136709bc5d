#pragma once
// Qt's own texts in Chinese: the context menu of every text box (撤消, 复制,
// 粘贴, 全选...) and whatever else Qt itself draws, like every caption of the
// program.

#include <QLibraryInfo>
#include <QString>

class QCoreApplication;

namespace tess::app {

// The file of Qt's Chinese translation, from Debian's qt6-translations-l10n.
inline const QString kQtChineseTranslation = QStringLiteral("qtbase_zh_CN.qm");

// Installs Qt's Chinese translation from `folder` into `app`, whatever the
// user's locale; call it before any window exists. The file is mapped, not
// read. Without the file (or with a file that is no translation) nothing is
// installed, nothing is said, Qt's texts stay English, and false comes back.
bool installQtChineseTranslation(QCoreApplication& app, const QString& folder = QLibraryInfo::path(
                                                            QLibraryInfo::TranslationsPath));

}  // namespace tess::app

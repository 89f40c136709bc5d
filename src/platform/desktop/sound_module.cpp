#include "platform/desktop/sound_module.h"

#include <elf.h>
#include <link.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QFile>
#include <QLibrary>
#include <cstring>

#include "platform/program_folder.h"

namespace tess::platform {

QString soundModuleFile() { return programFolder() + QStringLiteral("/tessaline-sound.so"); }

namespace {

// A module cut short is mapped all the same, and the first touch of its
// missing part kills the program (SIGBUS): every segment must lie within the
// file. Anything that is no shared object of this machine's kind is refused.
bool wholeModule(const QString& file, quint64 size) {
  QFile module(file);
  const auto readInto = [&module](auto& value) {
    return module.read(reinterpret_cast<char*>(&value), sizeof value) == qint64(sizeof value);
  };
  constexpr unsigned char kClass = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;
  ElfW(Ehdr) header{};
  if (!module.open(QIODevice::ReadOnly) || !readInto(header) ||
      std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != kClass ||
      header.e_type != ET_DYN || header.e_phentsize != sizeof(ElfW(Phdr)) ||
      !module.seek(qint64(header.e_phoff)))
    return false;
  for (int i = 0; i < header.e_phnum; ++i) {
    ElfW(Phdr) segment{};
    if (!readInto(segment) || segment.p_filesz > size || segment.p_offset > size - segment.p_filesz)
      return false;
  }
  return true;
}

// Only a regular file of whoever owns the program is loaded: opening a FIFO
// would wait forever, and another user's file is not ours to run.
bool trustedModule(const QString& file) {
  struct stat module {};
  struct stat program {};
  return ::stat(QFile::encodeName(file).constData(), &module) == 0 && S_ISREG(module.st_mode) &&
         ::stat(QFile::encodeName(QCoreApplication::applicationFilePath()).constData(), &program) ==
             0 &&
         module.st_uid == program.st_uid && wholeModule(file, module.st_size);
}

}  // namespace

const SoundModule* loadSoundModule(const QString& file) {
  if (!trustedModule(file)) return nullptr;
  // An absolute path, so that no library search path is consulted. The
  // library is never unloaded: made objects run code from it until the end.
  QLibrary library(file);
  const auto entry = reinterpret_cast<SoundModuleEntry>(library.resolve(kSoundModuleEntry));
  return entry ? entry() : nullptr;
}

}  // namespace tess::platform

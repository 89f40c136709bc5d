#include "app/application.h"

#include <QApplication>
#include <QIcon>

#include "cross_lab/cross_form.h"
#include "demos/colour_vision/form/colour_vision_form.h"
#include "demos/phage/phage_form.h"
#include "demos/protein/protein_form.h"
#include "demos/segregation/form/segregation_form.h"
#include "office/document_viewer.h"
#include "office/word_session.h"
#include "platform/desktop.h"
#include "platform/instance_link.h"
#include "platform/midi_sequencer.h"
#include "platform/random.h"
#include "platform/timer.h"
#include "platform/wave_player.h"
#include "question_bank/form/question_bank_form.h"
#include "self_cross_lab/self_cross_form.h"
#include "shell/info_form.h"
#include "shell/main_menu.h"
#include "shell/navigation.h"
#include "test_cross_lab/test_cross_form.h"
#include "ui/fonts.h"

namespace tess::app {

int run(int argc, char** argv, const std::function<void(QApplication&)>& beforeStart) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("tessaline"));
  // Forms come and go; the program ends when its last form unloads.
  QApplication::setQuitOnLastWindowClosed(false);
  QIcon icon;
  for (int size : {16, 32, 48}) icon.addFile(QStringLiteral(":/art/icon/%1.png").arg(size));
  QApplication::setWindowIcon(icon);
  ui::installFontSubstitutions();
  ui::setDefaultFormFont();

  platform::InstanceLink instances(QStringLiteral("tessaline"));
  platform::QtMessageBoxes messages;
  platform::SystemClock clock;
  platform::Random random(clock);
  platform::SystemClipboard clipboard;
  platform::QtWavePlayer wave;
  platform::FluidSequencer midi;
  platform::QtTimerFactory timers;
  office::DesktopDocumentViewer viewer;
  office::EngineWordFactory word(clipboard, viewer, office::defaultDocumentFolder());
  word.setWriteFailed([&messages] {
    messages.show(office::kDocumentNotWritten, platform::MessageIcon::Information, QString());
  });
  platform::Services services;
  services.messages = &messages;
  services.wave = &wave;
  services.midi = &midi;
  services.clock = &clock;
  services.random = &random;
  services.clipboard = &clipboard;
  services.timers = &timers;
  const office::OfficeServices office{&word, &viewer};
  services.programFolder = platform::programFolder();

  ui::FormHost host([](int code) { QCoreApplication::exit(code); });
  shell::Navigator navigator(services);
  shell::MainMenu menu(host, services, navigator, instances);
  shell::InfoForm info(host, services, navigator);
  self_cross_lab::SelfCrossForm selfCross(host, services, navigator);
  cross_lab::CrossForm cross(host, services, office, navigator);
  test_cross_lab::TestCrossForm testCross(host, services, navigator);
  phage::PhageForm phage(host, services, navigator);
  protein::ProteinForm protein(host, services, navigator);
  segregation::SegregationForm segregation(host, services, navigator);
  colour_vision::ColourVisionForm colourVision(host, services, office, navigator);
  question_bank::QuestionBankForm questionBank(host, services, office, navigator);
  navigator.setMenu(&menu);
  navigator.setForm(shell::Destination::Information, &info);
  navigator.setForm(shell::Destination::Cross, &cross);
  navigator.setForm(shell::Destination::SelfCross, &selfCross);
  navigator.setForm(shell::Destination::TestCross, &testCross);
  navigator.setForm(shell::Destination::Phage, &phage);
  navigator.setForm(shell::Destination::Protein, &protein);
  navigator.setForm(shell::Destination::Segregation, &segregation);
  navigator.setForm(shell::Destination::ColourVision, &colourVision);
  navigator.setForm(shell::Destination::QuestionBank, &questionBank);

  if (beforeStart) beforeStart(app);
  menu.show();
  // A second instance has ended inside the menu's load, before the loop.
  if (host.ending()) return 0;
  return QApplication::exec();
}

}  // namespace tess::app

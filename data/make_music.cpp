// Writes the seven background tunes as Standard MIDI Files and synthesises
// the click sound, into the folder named by the argument:
//   make_music <folder>   ->  <folder>/1.mid ... 7.mid, <folder>/9.wav
// The tunes are old public-domain melodies with a simple accompaniment.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <numbers>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kTicksPerEighth = 240;  // 480 per quarter note

// General MIDI programs used below.
enum Program : int {
  kPiano = 0,
  kHarpsichord = 6,
  kCelesta = 8,
  kMusicBox = 10,
  kNylonGuitar = 24,
  kHarp = 46,
  kStrings = 48,
  kBassoon = 70,
  kClarinet = 71,
  kFlute = 73,
  kRecorder = 74,
  kKoto = 107,
};

struct Event {
  long tick;
  int order;  // note-offs before note-ons at the same tick
  std::vector<std::uint8_t> bytes;
};

int pitchOf(const std::string& name) {
  static const int steps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.empty() || name[0] < 'A' || name[0] > 'G') throw std::runtime_error("bad note " + name);
  int pitch = steps[name[0] - 'A'];
  std::size_t i = 1;
  for (; i < name.size() && (name[i] == '#' || name[i] == 'b'); ++i)
    pitch += name[i] == '#' ? 1 : -1;
  if (i >= name.size()) throw std::runtime_error("bad note " + name);
  const int octave = std::stoi(name.substr(i));
  return 12 * (octave + 1) + pitch;  // C4 = 60
}

class Song {
 public:
  Song(int quartersPerMinute, int beatsPerBar) : tempo_(quartersPerMinute), beats_(beatsPerBar) {}

  void program(int channel, int program, int volume) {
    add(0, 1, {std::uint8_t(0xC0 | channel), std::uint8_t(program)});
    add(0, 1, {std::uint8_t(0xB0 | channel), 7, std::uint8_t(volume)});
    add(0, 1, {std::uint8_t(0xB0 | channel), 91, 40});  // a little reverb
  }

  // Notes as "E4:2" (pitch and length in eighths), chords as "C3+E3+G3:6",
  // rests as "R:2". Returns the tick after the last note.
  long voice(int channel, long startEighth, int velocity, const std::string& notes,
             int transpose = 0) {
    std::istringstream in(notes);
    std::string token;
    long tick = startEighth * kTicksPerEighth;
    while (in >> token) {
      const auto colon = token.find(':');
      if (colon == std::string::npos) throw std::runtime_error("bad token " + token);
      const long length = std::stol(token.substr(colon + 1)) * kTicksPerEighth;
      const std::string pitches = token.substr(0, colon);
      if (pitches != "R") {
        std::size_t from = 0;
        while (from <= pitches.size()) {
          const auto plus = std::min(pitches.find('+', from), pitches.size());
          const int pitch = pitchOf(pitches.substr(from, plus - from)) + transpose;
          // A short gap keeps repeated notes apart.
          const long off = tick + length - std::min<long>(length / 10, 40);
          add(tick, 1, {std::uint8_t(0x90 | channel), std::uint8_t(pitch), std::uint8_t(velocity)});
          add(off, 0, {std::uint8_t(0x80 | channel), std::uint8_t(pitch), 64});
          from = plus + 1;
        }
      }
      tick += length;
    }
    end_ = std::max(end_, tick);
    return tick;
  }

  std::vector<std::uint8_t> smf() const {
    std::vector<Event> events = events_;
    const long micros = 60000000L / tempo_;
    events.push_back({0,
                      -1,
                      {0xFF, 0x51, 3, std::uint8_t(micros >> 16), std::uint8_t(micros >> 8),
                       std::uint8_t(micros)}});
    events.push_back({0, -1, {0xFF, 0x58, 4, std::uint8_t(beats_), 2, 24, 8}});
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
      return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    std::vector<std::uint8_t> track;
    long last = 0;
    for (const Event& e : events) {
      writeVarLen(track, e.tick - last);
      last = e.tick;
      track.insert(track.end(), e.bytes.begin(), e.bytes.end());
    }
    // Let the last chord ring before the end.
    writeVarLen(track, std::max(0L, end_ + 2 * kTicksPerEighth - last));
    track.insert(track.end(), {0xFF, 0x2F, 0x00});

    std::vector<std::uint8_t> file = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1};
    file.push_back(std::uint8_t(2 * kTicksPerEighth >> 8));
    file.push_back(std::uint8_t(2 * kTicksPerEighth & 0xFF));
    file.insert(file.end(), {'M', 'T', 'r', 'k'});
    const auto size = static_cast<std::uint32_t>(track.size());
    for (int shift = 24; shift >= 0; shift -= 8) file.push_back(std::uint8_t(size >> shift));
    file.insert(file.end(), track.begin(), track.end());
    return file;
  }

 private:
  void add(long tick, int order, std::vector<std::uint8_t> bytes) {
    events_.push_back({tick, order, std::move(bytes)});
  }
  static void writeVarLen(std::vector<std::uint8_t>& out, long value) {
    std::uint8_t buffer[5];
    int n = 0;
    buffer[n++] = static_cast<std::uint8_t>(value & 0x7F);
    while ((value >>= 7) > 0) buffer[n++] = static_cast<std::uint8_t>(0x80 | (value & 0x7F));
    while (n > 0) out.push_back(buffer[--n]);
  }

  int tempo_;
  int beats_;
  long end_ = 0;
  std::vector<Event> events_;
};

std::string repeat(const std::string& notes, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += notes + ' ';
  return out;
}

// Beethoven, the joy theme of the Ninth Symphony.
Song odeToJoy() {
  const std::string a1 = "E4:2 E4:2 F4:2 G4:2 G4:2 F4:2 E4:2 D4:2 C4:2 C4:2 D4:2 E4:2 ";
  const std::string phraseA = a1 + "E4:3 D4:1 D4:4 ";
  const std::string phraseA2 = a1 + "D4:3 C4:1 C4:4 ";
  const std::string phraseB =
      "D4:2 D4:2 E4:2 C4:2 D4:2 E4:1 F4:1 E4:2 C4:2 "
      "D4:2 E4:1 F4:1 E4:2 D4:2 C4:2 D4:2 G3:4 ";
  const std::string melody = phraseA + phraseA2 + phraseB + phraseA2;
  const std::string bassA = "C3:4 G3:4 G2:4 D3:4 C3:4 G3:4 G2:4 D3:4 ";
  const std::string bassA2 = "C3:4 G3:4 G2:4 D3:4 C3:4 G3:4 G2:4 C3:4 ";
  const std::string bassB = "G2:4 D3:4 C3:4 G3:4 G2:4 D3:4 C3:4 G2:4 ";
  const std::string bass = bassA + bassA2 + bassB + bassA2;
  Song song(104, 4);
  song.program(0, kPiano, 110);
  song.program(1, kStrings, 80);
  song.voice(0, 0, 90, repeat(melody, 2));
  const long end = song.voice(1, 0, 60, repeat(bass, 2)) / kTicksPerEighth;
  song.voice(1, end, 60, "C3+G3+E4:8");
  return song;
}

// The French folk song "Ah ! vous dirai-je, maman".
Song twinkle() {
  const std::string lineA =
      "C5:2 C5:2 G5:2 G5:2 A5:2 A5:2 G5:4 F5:2 F5:2 E5:2 E5:2 D5:2 D5:2 C5:4 ";
  const std::string lineB = "G5:2 G5:2 F5:2 F5:2 E5:2 E5:2 D5:4 ";
  const std::string melody = lineA + lineB + lineB + lineA;
  const std::string accA = "C3:4 C4+E4:4 F3:4 C4+E4:4 F3:4 C4+E4:4 G3:4 C4+E4:4 ";
  const std::string accB = "C3:4 F3+A3:4 C3:4 G3+B3:4 ";
  const std::string acc = accA + accB + accB + accA;
  Song song(112, 4);
  song.program(0, kMusicBox, 110);
  song.program(1, kNylonGuitar, 85);
  song.voice(0, 0, 90, repeat(melody, 2));
  const long end = song.voice(1, 0, 65, repeat(acc, 2)) / kTicksPerEighth;
  song.voice(1, end, 65, "C3+G3+C4+E4:8");
  return song;
}

// "Frère Jacques", sung as a round by three woodwinds.
Song frereJacques() {
  const std::string melody =
      "C4:2 D4:2 E4:2 C4:2 C4:2 D4:2 E4:2 C4:2 E4:2 F4:2 G4:4 E4:2 F4:2 G4:4 "
      "G4:1 A4:1 G4:1 F4:1 E4:2 C4:2 G4:1 A4:1 G4:1 F4:1 E4:2 C4:2 "
      "C4:2 G3:2 C4:4 C4:2 G3:2 C4:4 ";
  Song song(120, 4);
  song.program(0, kFlute, 105);
  song.program(1, kClarinet, 95);
  song.program(2, kBassoon, 95);
  // Each voice sings the tune twice and holds its note of the last chord.
  song.voice(0, 0, 85, repeat(melody, 2) + "C4:40", 12);
  song.voice(1, 16, 80, repeat(melody, 2) + "E4:24");
  song.voice(2, 32, 80, repeat(melody, 2) + "C4:8", -12);
  return song;
}

// Christian Petzold, the Minuet in G from the Notebook for Anna Magdalena Bach.
Song minuetInG() {
  const std::string opening =
      "D5:2 G4:1 A4:1 B4:1 C5:1 D5:2 G4:2 G4:2 E5:2 C5:1 D5:1 E5:1 F#5:1 G5:2 G4:2 G4:2 "
      "C5:2 D5:1 C5:1 B4:1 A4:1 B4:2 C5:1 B4:1 A4:1 G4:1 ";
  const std::string melody =
      opening + "F#4:2 G4:1 A4:1 B4:1 G4:1 A4:6 " + opening + "A4:2 B4:1 A4:1 G4:1 F#4:1 G4:6 ";
  const std::string bass =
      "G3+B3:6 B3:6 C4:6 B3:6 A3:6 G3:6 D3:6 D3+F#3:6 "
      "G3+B3:6 B3:6 C4:6 B3:6 A3:6 B3:6 D3:6 G2+G3:6 ";
  Song song(126, 3);
  song.program(0, kHarpsichord, 110);
  song.program(1, kHarpsichord, 90);
  song.voice(0, 0, 90, repeat(melody, 2));
  song.voice(1, 0, 70, repeat(bass, 2));
  return song;
}

// The Chinese folk song 茉莉花 (Jasmine Flower), pentatonic on F.
Song jasmine() {
  const std::string line1 = "A4:2 A4:1 C5:1 D5:1 F5:1 F5:1 D5:1 C5:2 C5:1 D5:1 C5:4 ";
  const std::string melody = line1 + line1 +
                             "C5:2 C5:2 C5:2 A4:1 C5:1 D5:2 D5:2 C5:4 "
                             "A4:2 G4:1 A4:1 C5:2 A4:1 G4:1 F4:2 F4:1 G4:1 F4:4 "
                             "A4:1 G4:1 F4:1 A4:1 G4:3 A4:1 C5:2 D5:1 F5:1 C5:4 "
                             "G4:2 A4:1 C5:1 G4:1 A4:1 F4:1 D4:1 C4:4 R:4 "
                             "D4:1 F4:1 G4:2 A4:1 F4:1 G4:1 F4:1 D4:1 C4:7 R:4 ";
  // One chord for each of the thirteen bars and a half above.
  const std::string drone = repeat("F2+C3:8", 10) + repeat("C3+G3:8", 3) + "C3+G3:4 ";
  Song song(76, 4);
  song.program(0, kFlute, 110);
  song.program(1, kKoto, 90);
  song.program(2, kStrings, 60);
  song.voice(0, 0, 90, repeat(melody, 2));
  song.voice(1, 0, 70, repeat(melody, 2), -12);
  const long end = song.voice(2, 0, 55, repeat(drone, 2)) / kTicksPerEighth;
  song.voice(2, end, 55, "C3+G3+C4:8");
  return song;
}

// Johannes Brahms, the Lullaby ("Wiegenlied", op. 49 no. 4).
Song lullaby() {
  const std::string melody =
      "E4:1 E4:1 G4:4 E4:1 E4:1 G4:4 E4:1 G4:1 C5:2 B4:3 A4:1 A4:2 G4:2 D4:1 E4:1 "
      "F4:2 D4:2 D4:1 E4:1 F4:4 D4:1 F4:1 B4:1 A4:1 G4:2 B4:2 C5:4 C4:1 C4:1 "
      "C5:4 A4:1 F4:1 G4:4 E4:1 C4:1 F4:2 G4:2 A4:2 G4:4 C4:1 C4:1 "
      "C5:4 A4:1 F4:1 G4:4 E4:1 C4:1 F4:2 E4:2 D4:2 C4:4 ";
  // Oom-pah-pah under each bar, from the first downbeat after the pickup.
  auto bar = [](const char* root, const char* chord) {
    return std::string(root) + ":2 " + chord + ":2 " + chord + ":2 ";
  };
  const std::string C = bar("C3", "E3+G3"), G = bar("G2", "F3+B3"), F = bar("F2", "A3+C4");
  const std::string acc = C + C + G + C + G + G + G + C + F + C + F + C + F + C + G + "C3+G3+E4:4 ";
  Song song(84, 3);
  song.program(0, kCelesta, 110);
  song.program(1, kHarp, 85);
  song.voice(0, 0, 85, repeat(melody, 2));
  song.voice(1, 2, 55, acc);
  song.voice(1, 2 + 16 * 6, 55, acc);
  return song;
}

// "Greensleeves", an English folk tune.
Song greensleeves() {
  const std::string verseHead = "C5:4 D5:2 E5:3 F5:1 E5:2 D5:4 B4:2 G4:3 A4:1 B4:2 ";
  const std::string verse = verseHead + "C5:4 A4:2 A4:3 G#4:1 A4:2 B4:4 G#4:2 E4:4 A4:2 " +
                            verseHead + "C5:3 B4:1 A4:2 G#4:3 F#4:1 G#4:2 A4:12 ";
  const std::string refrainHead = "G5:6 G5:3 F#5:1 E5:2 D5:4 B4:2 G4:3 A4:1 B4:2 ";
  const std::string refrain = refrainHead + "C5:4 A4:2 A4:3 G#4:1 A4:2 B4:4 G#4:2 E4:6 " +
                              refrainHead + "C5:3 B4:1 A4:2 G#4:3 F#4:1 G#4:2 A4:12 ";
  auto bar = [](const char* root, const char* chord) {
    return std::string(root) + ":2 " + chord + ":2 " + chord + ":2 ";
  };
  const std::string Am = bar("A2", "E3+A3+C4"), C = bar("C3", "E3+G3+C4"),
                    G = bar("G2", "D3+G3+B3"), Em = bar("E2", "E3+G3+B3"),
                    E = bar("E2", "E3+G#3+B3");
  const std::string verseAcc =
      Am + C + G + Em + Am + Am + E + E + Am + C + G + Em + Am + E + Am + Am;
  const std::string refrainAcc =
      C + C + G + Em + Am + Am + E + E + C + C + G + Em + Am + E + Am + Am;
  Song song(138, 3);
  song.program(0, kRecorder, 110);
  song.program(1, kNylonGuitar, 90);
  song.voice(0, 0, 90, "A4:2 " + verse + refrain);
  const long end = song.voice(1, 2, 65, verseAcc + refrainAcc) / kTicksPerEighth;
  song.voice(1, end, 65, "A2+E3+A3+C4:6");
  return song;
}

// A short wooden click: a noise burst over a high tone, dying away quickly.
// Some sound systems stop a stream as soon as it has been handed over, before
// its end is heard, so the click is followed by silence.
std::vector<std::uint8_t> clickWave() {
  constexpr int kRate = 22050;
  constexpr int kSamples = kRate * 150 / 1000;
  constexpr int kSounding = kRate * 45 / 1000;
  std::vector<std::int16_t> samples(kSamples, 0);
  std::uint32_t noise = 12345;
  for (int i = 0; i < kSounding; ++i) {
    const double t = double(i) / kRate;
    noise = noise * 1103515245u + 12345u;
    const double white = double((noise >> 16) & 0x7FFF) / 16384.0 - 1.0;
    const double value =
        std::exp(-t * 160.0) * (0.55 * std::sin(2 * std::numbers::pi * 1900 * t) + 0.35 * white);
    samples[i] = static_cast<std::int16_t>(std::clamp(value, -1.0, 1.0) * 32000);
  }
  auto le = [](std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int b = 0; b < bytes; ++b) out.push_back(std::uint8_t(value >> (8 * b)));
  };
  const std::uint32_t dataSize = kSamples * 2;
  std::vector<std::uint8_t> out = {'R', 'I', 'F', 'F'};
  le(out, 36 + dataSize, 4);
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  le(out, 16, 4);
  le(out, 1, 2);  // PCM
  le(out, 1, 2);  // mono
  le(out, kRate, 4);
  le(out, kRate * 2, 4);
  le(out, 2, 2);
  le(out, 16, 2);
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  le(out, dataSize, 4);
  for (std::int16_t s : samples) le(out, std::uint16_t(s), 2);
  return out;
}

bool write(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  return bool(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_music <folder>\n";
    return 2;
  }
  const std::string folder = argv[1];
  try {
    const Song songs[] = {odeToJoy(), twinkle(), frereJacques(), minuetInG(),
                          jasmine(),  lullaby(), greensleeves()};
    int n = 1;
    for (const Song& song : songs) {
      const std::string path = folder + "/" + std::to_string(n++) + ".mid";
      if (!write(path, song.smf())) throw std::runtime_error("cannot write " + path);
    }
    if (!write(folder + "/9.wav", clickWave())) throw std::runtime_error("cannot write 9.wav");
  } catch (const std::exception& e) {
    std::cerr << "make_music: " << e.what() << '\n';
    return 1;
  }
  return 0;
}

#pragma once
// The reader under fuzzing: whatever the bytes, reading returns, and what it
// returns can be cut, pasted, written and read back.

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tess::testing {

// A zip is read as a package; anything else as the main part of one.
void fuzzDocx(const std::uint8_t* data, std::size_t size);

// Packages to start from: what the engine writes and Word-style markup.
std::vector<QByteArray> fuzzSeeds();

// The main part of a seed package, and a package around a changed one.
QByteArray mainPartOf(const QByteArray& package);
QByteArray withMainPart(const QByteArray& package, const QByteArray& documentXml);

}  // namespace tess::testing

// Byte pieces the puzzle formats share: the size bytes and the 18 stored palette slots.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "formats/file_bytes.h"
#include "model/puzzle_model.h"

namespace qz {

// Bytes taken by palette slots 0..17, three (red, green, blue) a slot.
constexpr std::size_t PaletteBytes = 3 * ColorSlots;

// A size byte as the files define it: signed 8-bit.
constexpr int sizeFromByte(std::uint8_t byte) { return std::int8_t(byte); }

// A puzzle holds 1..127 columns and rows (isPictureSide); a size byte outside that range is refused,
// never loaded.

// REQUIRES: at least PaletteBytes bytes remain in `in`.
void readPaletteSlots(ByteReader& in, PuzzleModel& model);
// Appends each slot's low, middle and high byte; the top byte is not stored.
void appendPaletteSlots(Bytes& out, const PuzzleModel& model);

// The refusals Qz's own formats share: a size byte outside 1..127, and a file that ends before its last
// field. `kind` names the format for the user (".qzc").
FileStatus refusedSize(const char* kind, int width, int height);
FileStatus refusedShortFile(const char* kind);

// Reads the whole file, shown to `observe` as it is read, and hands it to `parse`; the reader's cause
// or the parser's refusal on failure.
FileStatus parseFile(const std::string& path, PuzzleModel& model, FileStatus (*parse)(const Bytes&, PuzzleModel&),
                     const ReadObserver& observe = {});

}  // namespace qz

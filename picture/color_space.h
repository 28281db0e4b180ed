// Colours for picture import: 8-bit sRGB, linear light (where pixels are averaged) and OKLab
// (where colours are compared, since its distances follow what the eye sees).
#pragma once

#include <cstdint>

#include "model/puzzle_model.h"

namespace qz {

// Red, green and blue of linear light, each 0..1.
struct LinearColor {
  float red = 0;
  float green = 0;
  float blue = 0;
};

// Lightness 0..1 and the two opponent axes of the OKLab space.
struct LabColor {
  float lightness = 0;
  float a = 0;
  float b = 0;
};

// The linear light of every 8-bit sRGB component, 256 entries.
const float* linearComponents();
inline float linearOfComponent(std::uint8_t component) { return linearComponents()[component]; }
// The nearest 8-bit sRGB component of a linear one (clamped to 0..1 first).
std::uint8_t componentOfLinear(float linear);

LabColor labOfLinear(const LinearColor& color);
LinearColor linearOfLab(const LabColor& color);

LinearColor linearOfValue(ColorValue value);
ColorValue valueOfLinear(const LinearColor& color);

float squaredDistance(const LabColor& first, const LabColor& second);

}  // namespace qz

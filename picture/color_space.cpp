// sRGB transfer by table, and OKLab by Björn Ottosson's published matrices.
#include "picture/color_space.h"

#include <array>
#include <cmath>

namespace qz {

namespace {

float linearOfSrgb(float srgb) { return srgb <= 0.04045F ? srgb / 12.92F : std::pow((srgb + 0.055F) / 1.055F, 2.4F); }

float srgbOfLinear(float linear) {
  return linear <= 0.0031308F ? linear * 12.92F : 1.055F * std::pow(linear, 1.0F / 2.4F) - 0.055F;
}

const std::array<float, 256>& linearTable() {
  static const std::array<float, 256> table = [] {
    std::array<float, 256> values{};
    for (int i = 0; i < 256; ++i) values[std::size_t(i)] = linearOfSrgb(float(i) / 255.0F);
    return values;
  }();
  return table;
}

}  // namespace

const float* linearComponents() { return linearTable().data(); }

std::uint8_t componentOfLinear(float linear) {
  const float clamped = linear < 0 ? 0 : linear > 1 ? 1 : linear;
  return std::uint8_t(std::lround(srgbOfLinear(clamped) * 255.0F));
}

LabColor labOfLinear(const LinearColor& c) {
  const float l = std::cbrt(0.4122214708F * c.red + 0.5363325363F * c.green + 0.0514459929F * c.blue);
  const float m = std::cbrt(0.2119034982F * c.red + 0.6806995451F * c.green + 0.1073969566F * c.blue);
  const float s = std::cbrt(0.0883024619F * c.red + 0.2817188376F * c.green + 0.6299787005F * c.blue);
  return {0.2104542553F * l + 0.7936177850F * m - 0.0040720468F * s,
          1.9779984951F * l - 2.4285922050F * m + 0.4505937099F * s,
          0.0259040371F * l + 0.7827717662F * m - 0.8086757660F * s};
}

LinearColor linearOfLab(const LabColor& c) {
  const float l = c.lightness + 0.3963377774F * c.a + 0.2158037573F * c.b;
  const float m = c.lightness - 0.1055613458F * c.a - 0.0638541728F * c.b;
  const float s = c.lightness - 0.0894841775F * c.a - 1.2914855480F * c.b;
  const float l3 = l * l * l;
  const float m3 = m * m * m;
  const float s3 = s * s * s;
  return {4.0767416621F * l3 - 3.3077115913F * m3 + 0.2309699292F * s3,
          -1.2684380046F * l3 + 2.6097574011F * m3 - 0.3413193965F * s3,
          -0.0041960863F * l3 - 0.7034186147F * m3 + 1.7076147010F * s3};
}

LinearColor linearOfValue(ColorValue value) {
  return {linearOfComponent(std::uint8_t(redOf(value))), linearOfComponent(std::uint8_t(greenOf(value))),
          linearOfComponent(std::uint8_t(blueOf(value)))};
}

ColorValue valueOfLinear(const LinearColor& c) {
  return rgb(componentOfLinear(c.red), componentOfLinear(c.green), componentOfLinear(c.blue));
}

float squaredDistance(const LabColor& first, const LabColor& second) {
  const float dl = first.lightness - second.lightness;
  const float da = first.a - second.a;
  const float db = first.b - second.b;
  return dl * dl + da * da + db * db;
}

}  // namespace qz

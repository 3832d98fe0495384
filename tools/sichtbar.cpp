// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/sichtbar.h"

#include <cstdint>

namespace {

constexpr char Ziffern[] = "0123456789abcdef";

std::string Hex(unsigned Wert, int Stellen) {
  std::string s;
  for (int i = Stellen - 1; i >= 0; --i) s += Ziffern[(Wert >> (4 * i)) & 0xFU];
  return s;
}

bool Folgebyte(unsigned char c) {
  return (c & 0xC0U) == 0x80U;
}

// The length of the well-formed UTF-8 character at the start of Text and its code point,
// or 0 where the bytes form none (a stray continuation, a cut or overlong sequence).
std::size_t Zeichenlaenge(std::string_view Text, std::uint32_t& Code) {
  const auto b = static_cast<unsigned char>(Text[0]);
  std::size_t n = 0;
  std::uint32_t Kleinster = 0;
  if (b < 0x80U) {
    Code = b;
    return 1;
  }
  if (b >= 0xC2U && b < 0xE0U) {
    n = 2;
    Code = b & 0x1FU;
    Kleinster = 0x80;
  } else if (b >= 0xE0U && b < 0xF0U) {
    n = 3;
    Code = b & 0x0FU;
    Kleinster = 0x800;
  } else if (b >= 0xF0U && b < 0xF5U) {
    n = 4;
    Code = b & 0x07U;
    Kleinster = 0x10000;
  } else {
    return 0;
  }
  if (Text.size() < n) return 0;
  for (std::size_t i = 1; i < n; ++i) {
    const auto c = static_cast<unsigned char>(Text[i]);
    if (!Folgebyte(c)) return 0;
    Code = Code << 6 | (c & 0x3FU);
  }
  if (Code < Kleinster || Code > 0x10FFFF || (Code >= 0xD800 && Code < 0xE000)) return 0;
  return n;
}

}  // namespace

std::string Sichtbar(std::string_view Text) {
  std::string Aus;
  while (!Text.empty()) {
    std::uint32_t Code = 0;
    const std::size_t n = Zeichenlaenge(Text, Code);
    if (n == 0) {
      Aus += "\\x" + Hex(static_cast<unsigned char>(Text[0]), 2);
      Text.remove_prefix(1);
      continue;
    }
    if (Code == '\\')
      Aus += "\\\\";
    else if (Code == '\n')
      Aus += "\\n";
    else if (Code == '\t')
      Aus += "\\t";
    else if (Code == '\r')
      Aus += "\\r";
    else if (Code < 0x20 || Code == 0x7F)
      Aus += "\\x" + Hex(Code, 2);
    else if (Code >= 0x80 && Code < 0xA0)
      Aus += "\\u" + Hex(Code, 4);
    else
      Aus += Text.substr(0, n);
    Text.remove_prefix(n);
  }
  return Aus;
}

std::string Zitiert(std::string_view Text) {
  std::string Zitat(1, '\'');
  Zitat.append(Sichtbar(Text)).push_back('\'');
  return Zitat;
}

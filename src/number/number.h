// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// Number: one integer held as a decimal value, a pure binary string and a
// two's-complement string of a given width, with the width and a type code
// saying which string it was built from.
//
// The class is also the home of everything Velmora computes on such values:
// the step-by-step conversions that print their procedure (conversions.cpp),
// their silent twins (silent_conversions.cpp), the column adder
// (addition.cpp), subtraction and the overflow tests (subtraction.cpp) and
// the random operand draws (random_operands.cpp). Every routine that walks a
// bit string takes its bound from `bit`, never from the string's length.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

class Number {
 public:
  // Type codes: which of the two strings a three-argument construction fills.
  static constexpr int kPureBinary = 1;
  static constexpr int kTwosComplement = 2;

  Number() = default;
  explicit Number(int dec);
  // Owes the generator a reseed from the clock, then stores `s` in `bin`
  // (type 1) or `ca2` (any other type) normalised to `bit` characters.
  // Copies and moves are the implicit member-wise ones: a Number is a value.
  Number(int bit, int type, std::string s);

  void setBin(std::string s) { bin = std::move(s); }
  void setCa2(std::string s) { ca2 = std::move(s); }
  void setDec(std::int64_t value) { dec = value; }
  void setBit(int width) { bit = width; }
  void setType(int code) { type = code; }
  std::string getBin() const { return bin; }
  std::string getCa2() const { return ca2; }
  std::int64_t getDec() const { return dec; }
  int getBit() const { return bit; }
  int getType() const { return type; }

  // Cut to the leftmost `bit` characters, or extend on the left: `bin` with
  // zeros, `ca2` with copies of its sign.
  void parseBin();
  void parseCa2();

  // Step-by-step conversions: each prints its procedure as it computes.
  // Values are exact for strings of up to 64 bits.
  std::string dec_bin(int value) const;
  std::uint64_t bin_dec(std::string s) const;
  std::string dec_ca2(int value);
  std::int64_t ca2_dec(std::string s);
  std::string bin_ca2(std::string s, bool quiet) const;
  std::string ca2_bin(std::string s) const;

  // Silent twins: the same results without the procedure. dec_ca2_noTxt
  // still prints its closing result line; dec_bin_noTxt zero-extends.
  std::string dec_bin_noTxt(int value) const;
  std::uint64_t bin_dec_noTxt(std::string s) const;
  std::string dec_ca2_noTxt(int value);
  std::int64_t ca2_dec_noTxt(std::string s);
  std::string bin_ca2_noTxt(std::string s) const;
  std::string ca2_bin_noTxt(std::string s) const;

  // Column adder. The carry row holds '1' above each column that receives a
  // carry and '*' elsewhere.
  std::string BuildStr() const;
  static void BuildRiporto(std::string& carries, int column);
  static void FixPrintOutput(std::string first, std::string second, std::string carries,
                             std::string result);
  // Silent sum over the argument's width.
  Number add(const Number& other) const;

  // Subtraction as the addition of the sign-changed subtrahend.
  std::string Complemento() const;
  // Silent difference *this - subtrahend, over the subtrahend's width.
  Number sub(const Number& subtrahend) const;
  static void PrintSub(std::string minuend, std::string subtrahend, std::string result);
  // Asked of a sum or difference, with its two operands in order.
  bool isOverflowAdd(const Number& first, const Number& second) const;
  bool isOverflowSub(const Number& minuend, const Number& subtrahend) const;

  // Random draws from Velmora's generator: n bits, leftmost first (n draws),
  // and one value of an n-bit range (one draw; n in 1..30).
  std::string buildOp(int n) const;
  int buildOpDec(int n, int type) const;

 private:
  friend Number operator+(const Number& first, const Number& second);

  // Adds x and y over this Number's width; fills `carries` with the carry row.
  std::string addColumns(const std::string& x, const std::string& y, std::string& carries) const;
  std::string fittedToWidth(std::string s, char fill) const;

  std::string bin;
  std::string ca2;
  std::int64_t dec = 0;
  int bit = 0;
  int type = 0;
};

// Printed sum over the first operand's width: the column-addition block.
Number operator+(const Number& first, const Number& second);
// Printed difference over the minuend's width: sign change, column addition
// and the recap line.
Number operator-(const Number& minuend, const Number& subtrahend);

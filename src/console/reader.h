// The one place Velmora reads the keyboard. Every answer is the next
// whitespace-delimited word, so several answers may share a line; a prompt
// that finds no word left ends the whole dialogue by throwing InputEnded.
#pragma once

#include <iostream>
#include <optional>
#include <string>

// Thrown when a prompt meets the end of input (or a read error); only the
// dialogue's entry point catches it.
struct InputEnded {};

// Reads an optional sign and the digits after it, leaving whatever follows
// for the next read ("12abc" gives 12, then the word "abc"). Gives nothing
// when the word does not start with a number, which is then discarded up to
// the next white space, or when the number does not fit in 32 bits.
std::optional<int> readInt(std::istream& in = std::cin);

// Reads the next word, whatever characters it holds.
std::string readWord(std::istream& in = std::cin);

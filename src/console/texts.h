// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// Dialogue texts that several menus, screens and exercises share word for
// word. A refusal includes the line ends printed after it.
#pragma once

#include <string_view>

namespace texts {

inline constexpr std::string_view kBackHint = "\n\t[Inserisci -1 per tornare indietro]\n\n";
inline constexpr std::string_view kChoicePrompt =
    "Inserisci il numero corrispondente alla tua scelta --> ";
inline constexpr std::string_view kConversionKinds =
    "1) Decimale (intero) - Compl. a 2 (binario intero);\n"
    "2) Compl. a 2 (binario intero) - Decimale (intero);\n";
inline constexpr std::string_view kConversionChoicePrompt = "Conversione n. ";
inline constexpr std::string_view kOperationPrompt = "Operazione: ";
inline constexpr std::string_view kNoSuchChoice =
    "\nERRORE! Il numero inserito non corrisponde a nessuna scelta.\n\n";
inline constexpr std::string_view kWrongWidth =
    "\nERRORE! Il numero di bit non rientra nel range consentito, inserisci un valore "
    "corretto.\n\n\n";
inline constexpr std::string_view kWrongNumber = "\nNumero errato. Reinseriscilo.";
inline constexpr std::string_view kWrongChoice = "\nScelta errata! Reinseriscila.\n\n";
inline constexpr std::string_view kOverflowNone = "Overflow assente";
inline constexpr std::string_view kAdditionOverflow =
    "Overflow presente: il risultato ha segno discorde con gli operandi concordi";
inline constexpr std::string_view kSubtractionOverflow =
    "Overflow presente: il risultato ha segno discorde con il primo operando";

}  // namespace texts

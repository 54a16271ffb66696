// Dialogue texts that several screens and exercises share word for word.
#pragma once

namespace texts {

inline constexpr const char* kBackHint = "\n\t[Inserisci -1 per tornare indietro]\n";
inline constexpr const char* kChoicePrompt =
    "Inserisci il numero corrispondente alla tua scelta --> ";
inline constexpr const char* kNoSuchChoice =
    "\nERRORE! Il numero inserito non corrisponde a nessuna scelta.";
inline constexpr const char* kWrongWidth =
    "\nERRORE! Il numero di bit non rientra nel range consentito, inserisci un valore corretto.";
inline constexpr const char* kWrongNumber = "\nNumero errato. Reinseriscilo.";
inline constexpr const char* kOverflowNone = "Overflow assente";
inline constexpr const char* kAdditionOverflow =
    "Overflow presente: il risultato ha segno discorde con gli operandi concordi";
inline constexpr const char* kSubtractionOverflow =
    "Overflow presente: il risultato ha segno discorde con il primo operando";

}  // namespace texts

// Verdict texts that the conversion and operation exercises share.
#pragma once

namespace texts {

inline constexpr const char* kRightAnswer =
    "\nRisposta corretta. Esercitazione completata con successo!";
inline constexpr const char* kWrongAnswer = "\nRisultato errato! Ecco il procedimento corretto:";
inline constexpr const char* kAnswerPrompt = "Inserire la risposta:";

}  // namespace texts

#pragma once

#include <QString>
#include <cstdint>

// Key filter of the numeric text boxes. CodiceTasto is the character code of the key pressed
// (8 for Backspace); it is set to 0 when the key must be discarded.
//   11: digits and Backspace
//   12: as 11, plus the decimal separator when the box holds none yet
//  -12: as 12, plus "-" when the box, trimmed of blanks, is empty
// Caratteri lists further characters to accept.
void FiltraTasto(const QString& TestoCasella, int16_t& CodiceTasto, int16_t Modalita,
                 const QString& Caratteri = {});

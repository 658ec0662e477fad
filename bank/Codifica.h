#pragma once

#include "bank/ParametriCodifica.h"

#include <QByteArray>
#include <cstdint>
#include <optional>
#include <random>

// A whole number drawn uniformly from Min..Max (Min <= Max).
int16_t NumCasuale(std::mt19937& casuale, int16_t Min, int16_t Max);

// Scrambles a line of single-byte codes. The salted variant (Salato != 0) puts a random salt
// character in front and shifts every character by a further amount that depends on its position.
// Chiave must lie in 0..NumCod / 2 and Passo be 0 (every position, as 1) or more: other values
// give an empty line.
QByteArray CodificaTesto(const QByteArray& Testo, int16_t Chiave, int16_t Salato, int16_t Passo,
                         std::mt19937& casuale);

// The inverse of CodificaTesto with the same parameters. Empty when a salted line holds nothing
// but its salt character, or when the parameters are refused as by CodificaTesto.
std::optional<QByteArray> DecodificaTesto(const QByteArray& Riga, int16_t Chiave, int16_t Salato,
                                          int16_t Passo);
